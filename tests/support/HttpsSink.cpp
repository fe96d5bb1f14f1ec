#include "support/HttpsSink.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include "support/BuildPaths.h"
#include "support/LocalServerProcess.h"

namespace corvane::test {

CHttpsSink::~CHttpsSink()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(kHelperProcessMs);
    }
}

bool CHttpsSink::Start(QString& error)
{
    static const std::optional<QString> python = FindPython(QStringLiteral("import http.server, ssl"));
    if (!python) {
        error = QStringLiteral("python3 with its ssl module (Debian python3) is missing");
        return false;
    }
    if (!m_folder.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    m_strCertificate = m_folder.filePath(QStringLiteral("server.pem"));
    const QString key = m_folder.filePath(QStringLiteral("server.key"));
    if (!MakeLoopbackCertificate(m_strCertificate, key, error))
        return false;
    return StartPortServer(m_server, *python,
                           {SourcePath(QStringLiteral("tests/support/HttpsSink.py")), m_folder.path(),
                            m_strCertificate, key},
                           m_port, error);
}

std::string CHttpsSink::Address() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

// Written whole before it replaces the last one: a request never reads half a reply.
void CHttpsSink::Reply(int status, const QByteArray& body)
{
    QSaveFile reply(m_folder.filePath(QStringLiteral("reply")));
    if (reply.open(QIODevice::WriteOnly)) {
        reply.write(QByteArray::number(status) + '\n' + body);
        reply.commit();
    }
}

QStringList CHttpsSink::Requests() const
{
    QFile log(m_folder.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace corvane::test
