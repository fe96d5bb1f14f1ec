#include "support/SmtpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

#include "support/BuildPaths.h"

namespace corvane::test {

namespace {

// A start-up under a loaded CI machine may take long; nothing waits this long otherwise.
constexpr int kGenerousMs = 60000;

std::optional<QString> FindPython()
{
    for (const QString& candidate :
         {QStandardPaths::findExecutable(QStringLiteral("python3")), QStringLiteral("/usr/bin/python3")}) {
        if (candidate.isEmpty() || !QFile::exists(candidate))
            continue;
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")});
        if (probe.waitForFinished(kGenerousMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

CSmtpSink::~CSmtpSink()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(kGenerousMs);
    }
}

const std::optional<QString>& CSmtpSink::Python()
{
    static const std::optional<QString> python = FindPython();
    return python;
}

std::uint16_t CSmtpSink::ClosedPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool CSmtpSink::MakeCertificate(QString& error)
{
    m_strCertificate = m_folder.filePath(QStringLiteral("server.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                   m_folder.filePath(QStringLiteral("server.key")), QStringLiteral("-out"), m_strCertificate});
    if (openssl.waitForFinished(kGenerousMs) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0)
        return true;
    error = QStringLiteral("openssl made no certificate: ") + QString::fromLocal8Bit(openssl.readAllStandardError()) +
            openssl.errorString();
    return false;
}

bool CSmtpSink::Start(Mode mode, QString& error)
{
    if (!Python()) {
        error = QStringLiteral("python3 with aiosmtpd (Debian python3-aiosmtpd) is missing");
        return false;
    }
    if (!m_folder.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    static const char* const kModes[] = {"plain", "starttls", "tls", "stall"};
    QStringList arguments{SourcePath(QStringLiteral("tests/platform/Dataloom/SmtpSink.py")), m_folder.path(),
                          QString::fromLatin1(kModes[mode])};
    if (mode == kStartTls || mode == kImplicitTls) {
        if (!MakeCertificate(error))
            return false;
        arguments << m_strCertificate << m_folder.filePath(QStringLiteral("server.key"));
    }
    m_server.start(*Python(), arguments);
    if (!m_server.waitForStarted(kGenerousMs)) {
        error = m_server.errorString();
        return false;
    }
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(kGenerousMs)) {
            error = QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
    }
    m_port = m_server.readLine().trimmed().toUShort();
    if (m_port == 0)
        error = QStringLiteral("the server told no port");
    return m_port != 0;
}

QJsonObject CSmtpSink::Received(int n) const
{
    QFile file(QDir(m_folder.path()).filePath(QStringLiteral("%1.json").arg(n)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace corvane::test
