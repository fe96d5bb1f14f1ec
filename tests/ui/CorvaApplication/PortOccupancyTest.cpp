#include "ui/CorvaApplication/PortOccupancy.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include "support/LogCapture.h"

namespace corvane::test {
namespace port_occupancy_test {

using Corvane::PortOccupancy;

QString OwnName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

// A port nothing listens on a moment ago.
quint16 FreePort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::AnyIPv4, 0));
    return probe.serverPort();
}

TEST(PortOccupancyTest, AFreePortIsReportedFreeAndTheOwnerLeftAsItWas)
{
    const quint16 port = FreePort();
    EXPECT_EQ(Corvane::CheckPortOccupancy(port).state, PortOccupancy::State::Free);
    QString owner = QStringLiteral("unchanged");
    EXPECT_FALSE(Corvane::IsPortUsed(port, owner));
    EXPECT_EQ(owner, QStringLiteral("unchanged"));
}

TEST(PortOccupancyTest, APortThisProcessListensOnNamesThisProcess)
{
    struct Case
    {
        const char* what;
        QHostAddress address;
    };
    const Case cases[] = {
        {"all IPv4 addresses", QHostAddress(QHostAddress::AnyIPv4)},
        {"the loopback address only", QHostAddress(QHostAddress::LocalHost)},
        {"IPv4 and IPv6 together", QHostAddress(QHostAddress::Any)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTcpServer holder;
        ASSERT_TRUE(holder.listen(c.address, 0));

        const PortOccupancy occupancy = Corvane::CheckPortOccupancy(holder.serverPort());
        EXPECT_EQ(occupancy.state, PortOccupancy::State::Used);
        EXPECT_EQ(occupancy.owner, OwnName());
        EXPECT_EQ(occupancy.ownerPid, ::getpid());

        QString owner;
        EXPECT_TRUE(Corvane::IsPortUsed(holder.serverPort(), owner));
        EXPECT_EQ(owner, OwnName());
    }
}

TEST(PortOccupancyTest, AHeldPortWhoseOwnerCannotBeReadIsUsedWithAnUnknownOwner)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, 0));
    QTemporaryDir emptyProc;
    LogCapture log;
    const PortOccupancy occupancy = Corvane::CheckPortOccupancy(holder.serverPort(), emptyProc.path());
    EXPECT_EQ(occupancy.state, PortOccupancy::State::Used);
    EXPECT_TRUE(occupancy.owner.isEmpty());
    EXPECT_TRUE(log.Contains("its owner is unknown: the socket tables cannot be read"));
}

TEST(PortOccupancyTest, WhatIsNoPortIsNeverReportedFree)
{
    for (unsigned int port : {0u, 65536u, 65536u + 80u}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(Corvane::CheckPortOccupancy(port).state, PortOccupancy::State::Unknown);
        QString owner = QStringLiteral("before");
        EXPECT_TRUE(Corvane::IsPortUsed(port, owner));
        EXPECT_TRUE(owner.isEmpty());
    }
}

// A system table line for a socket bound to a port: local address, state, inode.
QByteArray TableLine(quint16 port, const char* state, quint64 inode)
{
    return QStringLiteral(
               "   0: 00000000:%1 00000000:0000 %2 00000000:00000000 00:00000000 00000000  1000        0 %3 1 "
               "0000000000000000 100 0 0 10 0\n")
        .arg(port, 4, 16, QLatin1Char('0'))
        .toUpper()
        .arg(QLatin1String(state))
        .arg(inode)
        .toLatin1();
}

class FakeProc
{
public:
    void Table(const char* name, const QByteArray& lines)
    {
        Write(QStringLiteral("net/") + QLatin1String(name),
              "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n" +
                  lines);
    }

    void Process(qint64 pid, const char* name, std::initializer_list<quint64> socketInodes)
    {
        Write(QStringLiteral("%1/comm").arg(pid), QByteArray(name) + "\n");
        QDir().mkpath(m_dir.filePath(QStringLiteral("%1/fd").arg(pid)));
        int descriptor = 3;
        for (quint64 inode : socketInodes)
            QFile::link(QStringLiteral("socket:[%1]").arg(inode),
                        m_dir.filePath(QStringLiteral("%1/fd/%2").arg(pid).arg(descriptor++)));
        QFile::link(QStringLiteral("/dev/null"), m_dir.filePath(QStringLiteral("%1/fd/0").arg(pid)));
    }

    QString Root() const { return m_dir.path(); }

private:
    void Write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_dir;
};

TEST(PortOccupancyTest, TheOwnerIsReadFromTheSocketTablesAndTheProcessesFiles)
{
    constexpr quint16 kPort = 8080;
    struct Case
    {
        const char* what;
        std::function<void(FakeProc&)> arrange;
        bool tablesRead;
        QString owner;
        qint64 pid;
    };
    const Case cases[] = {
        {"no tables", [](FakeProc&) {}, false, QString(), 0},
        {"a listener in the IPv4 table",
         [](FakeProc& proc) {
             proc.Table("tcp", TableLine(22, "0A", 100) + TableLine(kPort, "0A", 4242));
             proc.Process(17, "sshd", {100});
             proc.Process(321, "webserver", {4242});
         },
         true, "webserver", 321},
        {"a listener in the IPv6 table only",
         [](FakeProc& proc) {
             proc.Table("tcp6", TableLine(kPort, "0A", 77));
             proc.Process(9, "dualstack", {77});
         },
         true, "dualstack", 9},
        {"a listener wins over a bound socket",
         [](FakeProc& proc) {
             proc.Table("tcp", TableLine(kPort, "07", 5) + TableLine(kPort, "0A", 6));
             proc.Process(40, "bound", {5});
             proc.Process(41, "listener", {6});
         },
         true, "listener", 41},
        {"a bound socket when nothing listens",
         [](FakeProc& proc) {
             proc.Table("tcp", TableLine(kPort, "07", 5));
             proc.Process(40, "bound", {5});
         },
         true, "bound", 40},
        {"closing connections have no owner",
         [](FakeProc& proc) {
             proc.Table("tcp", TableLine(kPort, "06", 0));
             proc.Process(40, "gone", {0});
         },
         true, QString(), 0},
        {"a socket no visible process has open", [](FakeProc& proc) { proc.Table("tcp", TableLine(kPort, "0A", 999)); },
         true, QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeProc proc;
        c.arrange(proc);
        const Corvane::PortOwner owner = Corvane::FindPortOwner(kPort, proc.Root());
        EXPECT_EQ(owner.tablesRead, c.tablesRead);
        EXPECT_EQ(owner.name, c.owner);
        EXPECT_EQ(owner.pid, c.pid);
    }
}

TEST(PortOccupancyTest, TheAsynchronousFormAnswersOnTheCallersThreadWhileItsContextLives)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, 0));
    QObject context;
    std::optional<PortOccupancy> result;
    Corvane::CheckPortOccupancyAsync(holder.serverPort(), &context, [&result](const PortOccupancy& occupancy) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        result = occupancy;
    });
    EXPECT_FALSE(result.has_value()) << "the check runs off the calling thread";
    ASSERT_TRUE(QTest::qWaitFor([&result] { return result.has_value(); }, 10000));
    EXPECT_EQ(result->state, PortOccupancy::State::Used);
    EXPECT_EQ(result->owner, OwnName());

    bool called = false;
    auto* gone = new QObject;
    Corvane::CheckPortOccupancyAsync(holder.serverPort(), gone, [&called](const PortOccupancy&) { called = true; });
    delete gone;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

}  // namespace port_occupancy_test
}  // namespace corvane::test
