#pragma once

// Sends the client's e-mails (alarm e-mails among them) through the SMTP
// account of the stored e-mail settings. Sending never holds up the GUI: mails
// go out one after the other on the manager's own worker thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "CorvaGUIToolkit/UiSingleton.h"

class QWidget;

namespace corvane {
class IEmailConfig;
}

// Reached through CorvaGUIToolkit::CUiSingleton<CEmailManager>::Instance().
// GUI thread, except where said otherwise.
class CEmailManager : public QObject, public CorvaGUIToolkit::CUiSingleton<CEmailManager>
{
    Q_OBJECT

public:
    // Why a mail was not sent.
    enum Failure : int
    {
        kSent = 0,
        kNoSettings,    // no server or no recipient configured
        kUnreachable,   // the server could not be reached (name, connection, time-out)
        kSecureFailed,  // the SSL/TLS connection or the server's certificate failed
        kLoginRefused,  // the server refused the login
        kRefused,       // the server refused the mail or broke off
        kNoLongerSent,  // the manager went away before the mail was sent
        kQueueFull,     // kMostQueued mails were already waiting or on their way
    };
    Q_ENUM(Failure)

    // Where a mail of the queue stands.
    enum MailState : int
    {
        kWaiting = 0,  // behind the mail on its way
        kSending,      // on its way to the server
        kNotSent,      // failed; the failure says why
    };

    // One mail of the queue as the operator sees it.
    struct QueuedMail
    {
        quint64 id = 0;
        QString subject;
        QStringList recipients;
        QDateTime created;
        MailState state = kWaiting;
        // Times the manager began to send it: 0 while waiting, or when it
        // could not be sent at all for want of settings.
        int attempts = 0;
        int failure = kSent;
    };

    // The most mails not sent that the queue keeps to be seen.
    static constexpr int kKeptNotSent = 50;
    // The most mails waiting or on their way: alarms come faster than a
    // server that does not answer lets mails go.
    static constexpr int kMostQueued = 100;

    CEmailManager();
    // A mail on its way is broken off; those still waiting are logged as not sent.
    ~CEmailManager() override;

    // Where the stored settings are read, once per mail when it is created.
    // Null (the start) makes every mail fail with kNoSettings. The settings
    // object must outlive the manager or be replaced first.
    void SetEmailConfig(const corvane::IEmailConfig* config);

    // Queues one mail and returns at once. The settings are taken now; the
    // files are read when the mail is sent and go as base64 attachments. The
    // send type and operation type go with the mail into the log. A failure
    // is told at the lower right of parent's screen (also listed among the
    // events) unless it repeats the last failure told with the same settings,
    // and logged in one line that holds no password. Mail without a server or
    // recipient is told and logged once while it stays so: again only after a
    // mail was made with both. Such a mail, and one beyond kMostQueued, is
    // never queued.
    void CreateEmail(QWidget* parent, const QString& subject, const QString& body, const QStringList& attachments,
                     int sendType, int operationType);

    // The mails created and not sent, oldest first: those waiting, the one on
    // its way and the last kKeptNotSent that failed. A mail leaves it once sent.
    const std::vector<QueuedMail>& GetQueue() const { return m_vecQueue; }
    // What the operator is told of a failure; empty for kSent and kNoLongerSent.
    static QString FailureText(int failure);

signals:
    // After each CreateEmail, once the mail is sent or has failed.
    void SignalEmailFinished(int failure);
    // The queue changed: a mail came, went on its way, was sent or failed.
    void SignalQueueChanged();
    // The worker's steps, queued to the manager's thread. They carry plain
    // values, which Qt copies into the queued call itself: nothing the
    // worker builds is read on the other thread.
    void SignalMailStarted(quint64 id, QPrivateSignal);
    void SignalMailDone(quint64 id, int failure, QPrivateSignal);

private:
    struct Mail;
    class CWorker;

    void RefuseNotSetUp(const Mail& mail, QWidget* parent);
    void Finish(quint64 id, int failure);
    void MarkSending(quint64 id);
    QueuedMail* FindQueued(quint64 id);
    void DropOldNotSent();
    bool QueueFull() const;

    const corvane::IEmailConfig* m_pEmailConfig = nullptr;
    std::unique_ptr<CWorker> m_pWorker;
    // The failure last told with the settings it had; empty after a mail went
    // or was refused for want of settings.
    std::string m_strLastTold;
    // Mail not set up was told, and no mail was made with settings since.
    bool m_bNotSetUpTold = false;
    // Kept on the GUI thread; the worker's steps reach it as queued calls.
    std::vector<QueuedMail> m_vecQueue;
    // Each mail not finished yet, by ID: where it goes, and where its
    // failure is told.
    struct Pending
    {
        std::string settingsKey;
        QPointer<QWidget> noticeParent;
    };
    std::map<quint64, Pending> m_mapPending;
    quint64 m_nNextID = 1;
};
