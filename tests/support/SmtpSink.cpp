#include "support/SmtpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include "support/BuildPaths.h"
#include "support/LocalServerProcess.h"

namespace corvane::test {

CSmtpSink::~CSmtpSink()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(kHelperProcessMs);
    }
}

const std::optional<QString>& CSmtpSink::Python()
{
    static const std::optional<QString> python = FindPython(QStringLiteral("import aiosmtpd"));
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
    return MakeLoopbackCertificate(m_strCertificate, m_folder.filePath(QStringLiteral("server.key")), error);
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
    return StartPortServer(m_server, *Python(), arguments, m_port, error);
}

QJsonObject CSmtpSink::Received(int n) const
{
    QFile file(QDir(m_folder.path()).filePath(QStringLiteral("%1.json").arg(n)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace corvane::test
