#include "ui/CorvaApplication/PortOccupancy.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QSet>
#include <QTcpServer>
#include <QtConcurrent>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

using corvane::loggers::kApplication;
const QByteArray kListenState = QByteArrayLiteral("0A");

// Columns of a socket table line: "sl local rem st tx:rx tr:when retrnsmt uid timeout inode ...".
constexpr int kLocalColumn = 1;
constexpr int kStateColumn = 3;
constexpr int kInodeColumn = 9;

struct SocketInodes
{
    QSet<quint64> listening;
    QSet<quint64> bound;
};

void ReadSocketTable(const QByteArray& table, quint16 port, SocketInodes& inodes)
{
    const QList<QByteArray> lines = table.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines[i].simplified().split(' ');
        if (columns.size() <= kInodeColumn)
            continue;
        const QByteArray& local = columns[kLocalColumn];
        bool ok = false;
        const uint localPort = local.mid(local.lastIndexOf(':') + 1).toUInt(&ok, 16);
        const quint64 inode = columns[kInodeColumn].toULongLong();
        if (!ok || localPort != port || inode == 0)
            continue;
        (columns[kStateColumn] == kListenState ? inodes.listening : inodes.bound).insert(inode);
    }
}

QString ReadLink(const QString& path)
{
    char target[128];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof(target) - 1);
    return length > 0 ? QString::fromLatin1(target, static_cast<int>(length)) : QString();
}

// The first process with one of the sockets open, or 0.
qint64 FindSocketProcess(const QSet<quint64>& inodes, const QString& procRoot)
{
    const QDir root(procRoot);
    for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const qint64 pid = entry.toLongLong(&isProcess);
        if (!isProcess)
            continue;
        const QDir descriptors(root.filePath(entry + QStringLiteral("/fd")));
        for (const QString& descriptor :
             descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = ReadLink(descriptors.filePath(descriptor));
            if (!target.startsWith(QLatin1String("socket:[")))
                continue;
            if (inodes.contains(target.mid(8, target.size() - 9).toULongLong()))
                return pid;
        }
    }
    return 0;
}

PortOccupancy Used(const PortOwner& owner, unsigned int port)
{
    if (!owner.tablesRead)
        FOUNDRY_LOG_ERROR(kApplication, "Port %u is in use; its owner is unknown: the socket tables cannot be read",
                          port);
    else if (owner.pid == 0)
        FOUNDRY_LOG_WARN(kApplication, "Port %u is in use by a program this user cannot see", port);
    return {PortOccupancy::State::Used, owner.name, owner.pid};
}

}  // namespace

PortOwner FindPortOwner(quint16 port, const QString& procRoot)
{
    PortOwner owner;
    SocketInodes inodes;
    for (const QString& table : {QStringLiteral("/net/tcp"), QStringLiteral("/net/tcp6")}) {
        QFile file(procRoot + table);
        // Without IPv6 there is no tcp6 table; one table is enough.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        owner.tablesRead = true;
        ReadSocketTable(file.readAll(), port, inodes);
    }
    // A listening socket is what blocks a listen; others only when none listens.
    const QSet<quint64>& sockets = inodes.listening.isEmpty() ? inodes.bound : inodes.listening;
    if (sockets.isEmpty())
        return owner;
    owner.pid = FindSocketProcess(sockets, procRoot);
    if (owner.pid != 0) {
        QFile comm(procRoot + QStringLiteral("/%1/comm").arg(owner.pid));
        if (comm.open(QIODevice::ReadOnly))
            owner.name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    return owner;
}

PortOccupancy CheckPortOccupancy(unsigned int port, const QString& procRoot)
{
    if (port == 0 || port > 65535) {
        FOUNDRY_LOG_ERROR(kApplication, "%u is not a port", port);
        return {};
    }
    QTcpServer server;
    if (server.listen(QHostAddress::AnyIPv4, static_cast<quint16>(port))) {
        server.close();
        return {PortOccupancy::State::Free, QString(), 0};
    }
    if (server.serverError() != QAbstractSocket::AddressInUseError) {
        FOUNDRY_LOG_ERROR(kApplication, "Port %u cannot be listened on: %s", port,
                          qUtf8Printable(server.errorString()));
        return {};
    }
    return Used(FindPortOwner(static_cast<quint16>(port), procRoot), port);
}

void CheckPortOccupancyAsync(unsigned int port, QObject* context, std::function<void(const PortOccupancy&)> done)
{
    auto* watcher = new QFutureWatcher<PortOccupancy>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)]() {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([port]() { return CheckPortOccupancy(port); }));
}

bool IsPortUsed(unsigned int port, QString& owner)
{
    const PortOccupancy occupancy = CheckPortOccupancy(port);
    if (occupancy.state == PortOccupancy::State::Free)
        return false;
    owner = occupancy.owner;
    return true;
}

}  // namespace Corvane
