#include "Dataloom/EmailManager.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/EmailMessage.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexUtils/SmtpTransfer.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/EmailParamStruct.h"
#include "logical/PublicInterface/IEmailConfig.h"

using Dataloom::kDataloomLogger;

namespace {

// How long the worker waits for the server to answer, and for a whole mail.
constexpr long kConnectSeconds = 15;
constexpr long kTotalSeconds = 120;

corvane::EmailParamStruct ReadSettings(const corvane::IEmailConfig& config)
{
    corvane::EmailParamStruct settings;
    settings.SMTPAddress = config.GetSMTPAddress();
    settings.SMTPPort = config.GetSMTPPort();
    settings.SMTPUserName = config.GetSMTPUserName();
    settings.SMTPPassword = config.GetSMTPPassowrd();
    settings.EmailFrom = config.GetEmailFrom();
    settings.EmailTo = config.GetEmialTo();
    settings.EnableSSL = config.IsEnableSSL();
    settings.EnableSTARTTLS = config.IsEnableSTARTTLS();
    settings.EnableSmtpServerVerify = config.IsEnableSmtpServerVerify();
    return settings;
}

// Without a sender of its own a mail goes out in the name of the login.
QString Sender(const corvane::EmailParamStruct& settings)
{
    return QString::fromStdString(settings.EmailFrom.empty() ? settings.SMTPUserName : settings.EmailFrom);
}

QStringList Recipients(const corvane::EmailParamStruct& settings)
{
    return Dataloom::CEmailMessage::SplitAddressList(QString::fromStdString(settings.EmailTo));
}

// Where and how the mail goes; the transfer verifies the server's certificate.
NuvexUtils::SmtpSession SessionOf(const corvane::EmailParamStruct& settings, const std::atomic<bool>& stopping)
{
    NuvexUtils::SmtpSession session;
    session.host = QString::fromStdString(settings.SMTPAddress).trimmed().toStdString();
    session.port = settings.SMTPPort;
    session.security = settings.EnableSSL        ? NuvexUtils::SmtpSecurity::kImplicit
                       : settings.EnableSTARTTLS ? NuvexUtils::SmtpSecurity::kStartTls
                                                 : NuvexUtils::SmtpSecurity::kNone;
    session.userName = settings.SMTPUserName;
    session.password = settings.SMTPPassword;
    session.sender = Dataloom::CEmailMessage::AddressOf(Sender(settings)).toStdString();
    for (const QString& entry : Recipients(settings))
        session.recipients.push_back(Dataloom::CEmailMessage::AddressOf(entry).toStdString());
    session.connectTimeoutMs = kConnectSeconds * 1000;
    session.totalTimeoutMs = kTotalSeconds * 1000;
    session.abort = &stopping;
    return session;
}

CEmailManager::Failure FailureOf(CURLcode code)
{
    using NuvexUtils::SmtpFailure;
    switch (NuvexUtils::FailureOf(code)) {
        case SmtpFailure::kNone:
            return CEmailManager::kSent;
        case SmtpFailure::kUnreachable:
        case SmtpFailure::kTimeout:
            return CEmailManager::kUnreachable;
        case SmtpFailure::kSecure:
            return CEmailManager::kSecureFailed;
        case SmtpFailure::kLogin:
            return CEmailManager::kLoginRefused;
        case SmtpFailure::kAborted:
            return CEmailManager::kNoLongerSent;
        default:
            return CEmailManager::kRefused;
    }
}

// The message's bytes as libcurl reads them for the DATA command.
struct Upload
{
    const QByteArray& data;
    qint64 offset = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const qint64 length = qMin<qint64>(static_cast<qint64>(size * count), upload->data.size() - upload->offset);
    std::copy_n(upload->data.constData() + upload->offset, length, buffer);
    upload->offset += length;
    return static_cast<size_t>(length);
}

// The composed message, read by libcurl for the DATA command.
NuvexUtils::SmtpBody UploadOf(const QByteArray& message)
{
    return [message](CURL* easy) -> std::shared_ptr<void> {
        auto upload = std::make_shared<Upload>(Upload{message});
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadUpload);
        curl_easy_setopt(easy, CURLOPT_READDATA, upload.get());
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
        return upload;
    };
}

// What the operator is told of a mail that was not sent; nothing once the
// client is closing.
const char* NoticeOf(int failure)
{
    switch (failure) {
        case CEmailManager::kNoSettings:
            return QT_TRANSLATE_NOOP("CEmailManager", "The e-mail was not sent: no e-mail server or recipient is set.");
        case CEmailManager::kUnreachable:
            return QT_TRANSLATE_NOOP("CEmailManager", "The e-mail was not sent: the e-mail server cannot be reached.");
        case CEmailManager::kSecureFailed:
            return QT_TRANSLATE_NOOP("CEmailManager",
                                     "The e-mail was not sent: the secure connection to the e-mail server failed.");
        case CEmailManager::kLoginRefused:
            return QT_TRANSLATE_NOOP("CEmailManager",
                                     "The e-mail was not sent: the e-mail server refused the user name or password.");
        case CEmailManager::kRefused:
            return QT_TRANSLATE_NOOP("CEmailManager", "The e-mail was not sent: the e-mail server refused it.");
        case CEmailManager::kQueueFull:
            return QT_TRANSLATE_NOOP("CEmailManager",
                                     "The e-mail was not sent: too many e-mails are waiting to be sent.");
        default:
            return nullptr;
    }
}

// What makes two mails' failures the same to the operator: where they went.
std::string SettingsKey(const corvane::EmailParamStruct& settings)
{
    return settings.SMTPAddress + '|' + std::to_string(settings.SMTPPort) + '|' + settings.SMTPUserName + '|' +
           Recipients(settings).join(QLatin1Char(';')).toStdString();
}

}  // namespace

struct CEmailManager::Mail
{
    corvane::EmailParamStruct settings;
    QString subject;
    QString body;
    QStringList attachments;
    int sendType = 0;
    int operationType = 0;
};

// One thread sends the queued mails in turn.
class CEmailManager::CWorker
{
public:
    using Done = std::function<void(int failure)>;
    using Started = std::function<void()>;

    CWorker() : m_thread(&CWorker::Loop, this) {}
    ~CWorker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStopping = true;  // also breaks off the mail on its way
        }
        m_wake.notify_all();
        m_thread.join();
        for (const Job& job : m_queue)
            LogResult(job.mail, kNoLongerSent, "the client closed first");
    }
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;

    void Post(Mail mail, Started started, Done done)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back({std::move(mail), std::move(started), std::move(done)});
        }
        m_wake.notify_one();
    }

    static void LogResult(const Mail& mail, int failure, const std::string& reason)
    {
        const corvane::EmailParamStruct& settings = mail.settings;
        const std::string recipients = Recipients(settings).join(QStringLiteral(", ")).toStdString();
        if (failure == kSent) {
            FOUNDRY_LOG_INFO(kDataloomLogger, "E-mail (send type %d, operation type %d) sent to %s through %s:%u.",
                             mail.sendType, mail.operationType, recipients.c_str(), settings.SMTPAddress.c_str(),
                             static_cast<unsigned>(settings.SMTPPort));
            return;
        }
        if (failure == kNoSettings) {
            FOUNDRY_LOG_ERROR(kDataloomLogger, "E-mail (send type %d, operation type %d) not sent: %s", mail.sendType,
                              mail.operationType, reason.c_str());
            return;
        }
        FOUNDRY_LOG_ERROR(kDataloomLogger,
                          "E-mail (send type %d, operation type %d) to %s through %s:%u as \"%s\" not sent: %s",
                          mail.sendType, mail.operationType, recipients.c_str(), settings.SMTPAddress.c_str(),
                          static_cast<unsigned>(settings.SMTPPort), settings.SMTPUserName.c_str(), reason.c_str());
    }

private:
    void Loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_bStopping || !m_queue.empty(); });
            if (m_bStopping)
                return;
            Job job = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            job.started();
            job.done(Send(job.mail));
            lock.lock();
        }
    }

    int Send(const Mail& mail)
    {
        std::string reason;
        const int failure = Transfer(mail, Compose(mail), reason);
        LogResult(mail, failure, reason);
        return failure;
    }

    // A file that cannot be read is left out of the mail, with a log line.
    static QByteArray Compose(const Mail& mail)
    {
        Dataloom::CEmailMessage message(Sender(mail.settings), Recipients(mail.settings), mail.subject, mail.body);
        for (const QString& path : mail.attachments) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                FOUNDRY_LOG_ERROR(kDataloomLogger, "E-mail attachment %s cannot be read (%s); it is left out.",
                                  qUtf8Printable(path), qUtf8Printable(file.errorString()));
                continue;
            }
            message.AddAttachment(QFileInfo(path).fileName(), file.readAll());
        }
        return message.ToBytes(QDateTime::currentDateTime(), message.NewMessageId());
    }

    int Transfer(const Mail& mail, const QByteArray& message, std::string& reason)
    {
        return FailureOf(NuvexUtils::SendSmtp(SessionOf(mail.settings, m_bStopping), UploadOf(message), reason));
    }

    struct Job
    {
        Mail mail;
        Started started;
        Done done;
    };

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    std::atomic<bool> m_bStopping{false};
    std::thread m_thread;  // last: it starts once everything it reads is there
};

CEmailManager::CEmailManager() : m_pWorker(std::make_unique<CWorker>())
{
    // Results come back as queued signals, handled where the widgets live.
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
    connect(this, &CEmailManager::SignalMailStarted, this, &CEmailManager::MarkSending, Qt::QueuedConnection);
    connect(this, &CEmailManager::SignalMailDone, this, &CEmailManager::Finish, Qt::QueuedConnection);
}

CEmailManager::~CEmailManager() = default;

void CEmailManager::SetEmailConfig(const corvane::IEmailConfig* config)
{
    m_pEmailConfig = config;
}

void CEmailManager::CreateEmail(QWidget* parent, const QString& subject, const QString& body,
                                const QStringList& attachments, int sendType, int operationType)
{
    Mail mail{m_pEmailConfig ? ReadSettings(*m_pEmailConfig) : corvane::EmailParamStruct(),
              subject,
              body,
              attachments,
              sendType,
              operationType};
    if (mail.settings.SMTPAddress.empty() || Recipients(mail.settings).isEmpty()) {
        RefuseNotSetUp(mail, parent);
        return;
    }
    m_bNotSetUpTold = false;
    const quint64 id = m_nNextID++;
    m_mapPending.emplace(id, Pending{SettingsKey(mail.settings), parent});
    const auto finish = [this, id](int failure) { emit SignalMailDone(id, failure, QPrivateSignal()); };
    if (QueueFull()) {
        CWorker::LogResult(mail, kQueueFull, "too many e-mails are waiting to be sent");
        finish(kQueueFull);
        return;
    }
    m_vecQueue.push_back({id, subject, Recipients(mail.settings), QDateTime::currentDateTime(), kWaiting, 0, kSent});
    emit SignalQueueChanged();
    const auto started = [this, id] { emit SignalMailStarted(id, QPrivateSignal()); };
    m_pWorker->Post(std::move(mail), started, finish);
}

QString CEmailManager::FailureText(int failure)
{
    const char* notice = NoticeOf(failure);
    return notice ? tr(notice) : QString();
}

CEmailManager::QueuedMail* CEmailManager::FindQueued(quint64 id)
{
    const auto found =
        std::find_if(m_vecQueue.begin(), m_vecQueue.end(), [id](const QueuedMail& mail) { return mail.id == id; });
    return found == m_vecQueue.end() ? nullptr : &*found;
}

void CEmailManager::MarkSending(quint64 id)
{
    if (QueuedMail* mail = FindQueued(id)) {
        mail->state = kSending;
        ++mail->attempts;
        emit SignalQueueChanged();
    }
}

// Failed mails stay to be seen, the oldest going first past the limit.
void CEmailManager::DropOldNotSent()
{
    const auto notSent = [](const QueuedMail& mail) { return mail.state == kNotSent; };
    auto excess = std::count_if(m_vecQueue.begin(), m_vecQueue.end(), notSent) - kKeptNotSent;
    for (auto mail = m_vecQueue.begin(); excess > 0 && mail != m_vecQueue.end();) {
        if (notSent(*mail)) {
            mail = m_vecQueue.erase(mail);
            --excess;
        } else {
            ++mail;
        }
    }
}

bool CEmailManager::QueueFull() const
{
    return std::count_if(m_vecQueue.begin(), m_vecQueue.end(),
                         [](const QueuedMail& mail) { return mail.state != kNotSent; }) >= kMostQueued;
}

// Every alarm may ask for a mail: while mail is not set up, that is logged and
// told once, and again only after a mail was made with a server and recipient.
void CEmailManager::RefuseNotSetUp(const Mail& mail, QWidget* parent)
{
    const bool tell = !m_bNotSetUpTold;
    m_bNotSetUpTold = true;
    if (tell)
        CWorker::LogResult(mail, kNoSettings, "no e-mail server or recipient is set");
    const QPointer<QWidget> noticeParent(parent);
    QMetaObject::invokeMethod(
        this,
        [this, noticeParent, tell] {
            if (tell)
                CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
                    tr(NoticeOf(kNoSettings)), noticeParent.data());
            m_strLastTold.clear();
            emit SignalEmailFinished(kNoSettings);
        },
        Qt::QueuedConnection);
}

void CEmailManager::Finish(quint64 id, int failure)
{
    Pending pending;
    if (const auto found = m_mapPending.find(id); found != m_mapPending.end()) {
        pending = std::move(found->second);
        m_mapPending.erase(found);
    }
    // A mail refused before it was queued leaves the queue as it is.
    if (QueuedMail* mail = FindQueued(id)) {
        if (failure == kSent) {
            m_vecQueue.erase(m_vecQueue.begin() + (mail - m_vecQueue.data()));
        } else {
            mail->state = kNotSent;
            mail->failure = failure;
            DropOldNotSent();
        }
        emit SignalQueueChanged();
    }
    // Every alarm may send a mail: the same failure with the same settings is
    // told once, not once per alarm (each stays in the log).
    const std::string told = std::to_string(failure) + '|' + pending.settingsKey;
    const char* notice = NoticeOf(failure);
    if (notice && told != m_strLastTold)
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr(notice), pending.noticeParent.data());
    m_strLastTold = notice ? told : std::string();
    emit SignalEmailFinished(failure);
}
