#include "support/LocalServerProcess.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace corvane::test {

bool MakeLoopbackCertificate(const QString& certificate, const QString& key, QString& error)
{
    QProcess openssl;
    // An EC P-256 key takes a few milliseconds to make, an RSA-2048 one a
    // quarter of a second of CPU and more: the tests make one per server.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), certificate});
    if (openssl.waitForFinished(kHelperProcessMs) && openssl.exitStatus() == QProcess::NormalExit &&
        openssl.exitCode() == 0)
        return true;
    error = QStringLiteral("openssl (Debian openssl) made no certificate: ") +
            QString::fromLocal8Bit(openssl.readAllStandardError()) + openssl.errorString();
    return false;
}

std::optional<QString> FindPython(const QString& import)
{
    for (const QString& candidate :
         {QStandardPaths::findExecutable(QStringLiteral("python3")), QStringLiteral("/usr/bin/python3")}) {
        if (candidate.isEmpty() || !QFile::exists(candidate))
            continue;
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), import});
        if (probe.waitForFinished(kHelperProcessMs) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return candidate;
    }
    return std::nullopt;
}

bool StartPortServer(QProcess& server, const QString& program, const QStringList& arguments, std::uint16_t& port,
                     QString& error)
{
    server.start(program, arguments);
    if (!server.waitForStarted(kHelperProcessMs)) {
        error = server.errorString();
        return false;
    }
    while (!server.canReadLine()) {
        if (!server.waitForReadyRead(kHelperProcessMs)) {
            error = QString::fromLocal8Bit(server.readAllStandardError());
            return false;
        }
    }
    port = server.readLine().trimmed().toUShort();
    if (port == 0)
        error = QStringLiteral("the server told no port");
    return port != 0;
}

}  // namespace corvane::test
