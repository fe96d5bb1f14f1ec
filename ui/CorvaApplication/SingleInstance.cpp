#include "ui/CorvaApplication/SingleInstance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

using corvane::loggers::kApplication;
constexpr int kProbeTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;

}  // namespace

CSingleInstance::CSingleInstance(const QString& id, const QString& dataDirectory, QObject* parent)
    : QObject(parent), m_strServerName(ServerName(id, dataDirectory))
{
}

CSingleInstance::~CSingleInstance() = default;

QString CSingleInstance::ServerName(const QString& id, const QString& dataDirectory)
{
    const QFileInfo directory(dataDirectory);
    const QString canonical = directory.exists() ? directory.canonicalFilePath() : directory.absoluteFilePath();
    const QByteArray key = id.toUtf8() + '\n' + QByteArray::number(qulonglong(::getuid())) + '\n' + canonical.toUtf8();
    return QStringLiteral("corvane-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

bool CSingleInstance::IsListening() const
{
    return m_pServer && m_pServer->isListening();
}

bool CSingleInstance::IsRunning()
{
    if (IsListening())
        return false;
    // Serialises the test of clients starting together, so that two of them
    // never both take a stale socket over.
    QLockFile lock(QDir::temp().filePath(m_strServerName + QStringLiteral(".lock")));
    if (!lock.tryLock(kLockTimeoutMs))
        FOUNDRY_LOG_WARN(kApplication, "Single-instance lock %s not taken (error %d); testing without it.",
                         qPrintable(m_strServerName), int(lock.error()));
    if (AnotherListens())
        return true;
    if (QFileInfo::exists(QDir::temp().filePath(m_strServerName))) {
        // Nobody answered on it: a client that crashed left it behind.
        FOUNDRY_LOG_WARN(kApplication, "Removing the stale single-instance socket %s.", qPrintable(m_strServerName));
        QLocalServer::removeServer(m_strServerName);
    }
    Listen();
    return false;
}

bool CSingleInstance::AnotherListens() const
{
    QLocalSocket probe;
    probe.connectToServer(m_strServerName);
    if (probe.waitForConnected(kProbeTimeoutMs)) {
        probe.abort();
        return true;
    }
    return false;
}

void CSingleInstance::Listen()
{
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_pServer->nextPendingConnection())
            socket->deleteLater();
    });
    if (!m_pServer->listen(m_strServerName))
        FOUNDRY_LOG_ERROR(kApplication, "Single-instance socket %s cannot be made: %s. Starting without it.",
                          qPrintable(m_strServerName), qPrintable(m_pServer->errorString()));
}

}  // namespace Corvane
