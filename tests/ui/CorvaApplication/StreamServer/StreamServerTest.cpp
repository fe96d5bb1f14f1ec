#include "ui/CorvaApplication/StreamServer/StreamServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QHostAddress>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "support/SegmentProbe.h"
#include "support/VideoWallPeer.h"
#include "ui/CorvaApplication/ProgramProcess.h"
#include "ui/CorvaApplication/StreamServer/StreamServerSegment.h"

namespace corvane::test {
namespace stream_server_test {

namespace Segment = Corvane::StreamServerSegment;

const QByteArray kReady("StreamServerApp has Inited", 27);  // with its NUL
const QByteArray kExit("from-Corvane-shared-exit", 25);

QByteArray Bytes(const QByteArray& head, int size, quint32 port = 0)
{
    QByteArray bytes(size, '\0');
    std::memcpy(bytes.data(), head.constData(), std::min<std::size_t>(head.size(), bytes.size()));
    if (size >= 104)
        std::memcpy(bytes.data() + 100, &port, sizeof(port));
    return bytes;
}

TEST(StreamServerSegmentTest, ReadsOnlyWhatTheSegmentHolds)
{
    const struct
    {
        const char* what;
        QByteArray segment;
        bool ready;
        std::optional<quint32> port;
    } cases[] = {
        {"the ready text with its NUL and a port", Bytes(kReady, 1024, 20000), true, 20000},
        {"other characters in place of the NUL", Bytes(QByteArray("StreamServerApp has InitedX"), 1024, 30000), false,
         30000},
        {"the ready text and nothing more", kReady, true, std::nullopt},
        {"one byte short of the NUL", kReady.left(26), false, std::nullopt},
        {"one byte short of the port", Bytes(kReady, 103), true, std::nullopt},
        {"just long enough for the port", Bytes(kReady, 104, 20001), true, 20001},
        {"an empty segment", QByteArray(), false, std::nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Segment::IsReady(test.segment.constData(), test.segment.size()), test.ready) << test.what;
        EXPECT_EQ(Segment::ReadPort(test.segment.constData(), test.segment.size()), test.port) << test.what;
    }
    EXPECT_FALSE(Segment::IsReady(nullptr, 1024));
    EXPECT_EQ(Segment::UsablePort(19999), 0u);
    EXPECT_EQ(Segment::UsablePort(20000), 20000u);

    QByteArray small = kReady.left(24);
    EXPECT_FALSE(Segment::WriteExitRequest(small.data(), small.size())) << "no room for the request and its NUL";
    EXPECT_EQ(small, kReady.left(24));
    QByteArray room = Bytes(kReady, 25);
    EXPECT_TRUE(Segment::WriteExitRequest(room.data(), room.size()));
    EXPECT_EQ(room, kExit);
}

// A segment key and a temporary folder of the test's own, so that it never
// meets a running client or a test beside it, and polls that end as soon as
// what they wait for is there. Qt keeps the files behind a segment's key and
// its lock in the temporary folder: the test sees each file made there.
class StreamServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tempDir.isValid());
        m_savedTempDir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_tempDir.path()));
        m_strKey = QStringLiteral("Corvane-shared-test-%1-%2")
                       .arg(::getpid())
                       .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    void TearDown() override { qputenv("TMPDIR", m_savedTempDir); }

    StreamServer::Settings Settings(const QStringList& arguments = {}) const
    {
        StreamServer::Settings settings = StreamServer::DefaultSettings();
        settings.Key = m_strKey;
        settings.Arguments = arguments;
        settings.ReadyPolls = {2000, 5};
        settings.PortPolls = {5, 1};
        settings.QuitPolls = {2000, 5};
        settings.EndPolls = {2000, 5};
        return settings;
    }
    // The stand-in program on this test's key.
    StreamServer::Settings StandIn() const { return Settings({"--key", m_strKey, "--poll-ms", "2"}); }

    // A segment made by the test, as a program would make it.
    std::unique_ptr<QSharedMemory> MakeSegment(const QByteArray& content) const
    {
        auto memory = std::make_unique<QSharedMemory>(m_strKey);
        if (!memory->create(content.size()))
            return nullptr;
        std::memcpy(memory->data(), content.constData(), content.size());
        return memory;
    }
    bool SegmentExists() const { return corvane::test::SegmentExists(m_strKey); }
    static QString Program(const char* name) { return QStandardPaths::findExecutable(name); }

    // Each file of the temporary folder, by name, and the file it is.
    std::map<std::string, ino_t> Files() const
    {
        std::map<std::string, ino_t> files;
        for (const QFileInfo& file : QDir(m_tempDir.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            struct stat status = {};
            if (::stat(QFile::encodeName(file.filePath()).constData(), &status) == 0)
                files[file.fileName().toStdString()] = status.st_ino;
        }
        return files;
    }

    QTemporaryDir m_tempDir;
    QByteArray m_savedTempDir;
    QString m_strKey;
};

TEST_F(StreamServerTest, TheStandInIsReadyAndTellsAPortItAnswersOnUntilAskedToExit)
{
    StreamServer server(StandIn(), nullptr);
    ASSERT_TRUE(server.Start(StreamServerExecutable()));
    EXPECT_TRUE(server.IsStarted());
    EXPECT_TRUE(server.IsExist());
    const quint32 port = server.GetPort();
    ASSERT_GE(port, 20000u);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    ASSERT_TRUE(socket.waitForConnected(5000));
    ASSERT_TRUE(socket.waitForReadyRead(5000));
    EXPECT_EQ(socket.readAll(), "StreamServerApp\n");

    const qint64 pid = server.GetProcessId();
    EXPECT_FALSE(server.Start(StreamServerExecutable())) << "a second start launches nothing";
    EXPECT_EQ(server.GetProcessId(), pid);

    EXPECT_TRUE(server.Quit());
    EXPECT_FALSE(server.IsStarted());
    EXPECT_FALSE(SegmentExists()) << "the program removed its segment";
    EXPECT_FALSE(Corvane::IsRunningProgram(pid, StreamServerExecutable()));
    EXPECT_TRUE(server.Quit()) << "nothing left to quit";
}

// The program makes its segment and the lock the two share, and removes them
// as it leaves. A client that made the lock itself, asking before the program
// was there, would remove it under the program at its next look: the two
// would no longer keep each other out, and the client's look could remove a
// segment the program had made but not yet attached.
TEST_F(StreamServerTest, TheClientMakesNothingOfTheSegmentAndRemovesNothingOfTheProgramsWhileItRuns)
{
    StreamServer server(Settings(), nullptr);
    EXPECT_FALSE(server.IsExist());
    EXPECT_EQ(server.GetPort(), 0u);
    EXPECT_TRUE(Files().empty()) << "the client asked before the program made its segment";

    const auto segment = MakeSegment(Bytes(kReady, 1024, 20000));
    ASSERT_TRUE(segment);
    const std::map<std::string, ino_t> made = Files();
    EXPECT_FALSE(made.empty());
    EXPECT_TRUE(server.IsExist());
    EXPECT_EQ(server.GetPort(), 20000u);
    EXPECT_TRUE(server.IsExist());
    EXPECT_EQ(Files(), made) << "the program's files are the ones it made";
}

TEST_F(StreamServerTest, TheProgramLeavesWithTheObject)
{
    qint64 pid = 0;
    {
        StreamServer server(StandIn(), nullptr);
        ASSERT_TRUE(server.Start(StreamServerExecutable()));
        pid = server.GetProcessId();
        ASSERT_TRUE(Corvane::IsRunningProgram(pid, StreamServerExecutable()));
    }
    EXPECT_FALSE(Corvane::IsRunningProgram(pid, StreamServerExecutable()));
    EXPECT_FALSE(SegmentExists()) << "it was asked to exit, not killed";
}

TEST_F(StreamServerTest, AProgramThatNeverMakesItsSegmentIsStartedAndEndedAtQuit)
{
    const QString sleep = Program("sleep");
    ASSERT_FALSE(sleep.isEmpty());
    StreamServer::Settings settings = Settings({"1000"});
    settings.ReadyPolls = {3, 1};
    StreamServer server(settings, nullptr);
    LogCapture log;
    ASSERT_TRUE(server.Start(sleep));
    EXPECT_TRUE(log.Contains("has not said it is ready")) << log.Text();
    EXPECT_TRUE(server.IsStarted());
    EXPECT_EQ(server.GetPort(), 0u) << "no segment at all";
    EXPECT_FALSE(server.Quit()) << "the segment was gone before the request";
    EXPECT_FALSE(server.IsStarted());
    EXPECT_FALSE(Corvane::IsRunningProgram(server.GetProcessId(), sleep));
}

TEST_F(StreamServerTest, AProgramThatIgnoresTheExitRequestIsEnded)
{
    const QString sleep = Program("sleep");
    const auto segment = MakeSegment(Bytes(kReady, 1024, 20000));
    ASSERT_TRUE(segment);
    StreamServer::Settings settings = Settings({"1000"});
    settings.QuitPolls = {3, 1};
    // It is given little time to leave by itself before it is made to.
    settings.EndPolls = {3, 1};
    StreamServer server(settings, nullptr);
    LogCapture log;
    ASSERT_TRUE(server.Start(sleep));
    EXPECT_TRUE(server.Quit());
    EXPECT_TRUE(log.Contains("is still running after signal 0.")) << log.Text();
    // Signalled, it may take longer than those few polls to end on a busy machine.
    EXPECT_TRUE(EventuallyTrue([&] { return !Corvane::IsRunningProgram(server.GetProcessId(), sleep); }));
    EXPECT_EQ(QByteArray(static_cast<const char*>(segment->data()), kExit.size()), kExit);
}

TEST_F(StreamServerTest, ASegmentCountsAsReadyOnlyWithTheWholeReadyText)
{
    const QString program = Program("true");
    const struct
    {
        const char* what;
        QByteArray segment;
        bool ready;
    } cases[] = {
        {"the ready text and its NUL", Bytes(kReady, 1024), true},
        {"another character in place of the NUL", Bytes(QByteArray("StreamServerApp has InitedX"), 1024), false},
        {"too short for the NUL", kReady.left(26), false},
        {"an empty text", Bytes(QByteArray(), 1024), false},
    };
    for (const auto& test : cases) {
        const auto segment = MakeSegment(test.segment);
        ASSERT_TRUE(segment) << test.what;
        StreamServer::Settings settings = Settings();
        settings.ReadyPolls = {3, 1};
        StreamServer server(settings, nullptr);
        LogCapture log;
        ASSERT_TRUE(server.Start(program)) << test.what;
        EXPECT_EQ(!log.Contains("has not said it is ready"), test.ready) << test.what;
    }
}

TEST_F(StreamServerTest, ThePortIsReportedFrom20000Up)
{
    const struct
    {
        const char* what;
        QByteArray segment;
        quint32 port;
        const char* logged;
    } cases[] = {
        {"20000", Bytes(kReady, 1024, 20000), 20000, nullptr},
        {"65535", Bytes(kReady, 1024, 65535), 65535, nullptr},
        {"19999 is none", Bytes(kReady, 1024, 19999), 0, "below 20000"},
        {"0 after every poll", Bytes(kReady, 1024, 0), 0, nullptr},
        {"a segment too short for it", Bytes(kReady, 103), 0, "too short to hold its port"},
    };
    for (const auto& test : cases) {
        const auto segment = MakeSegment(test.segment);
        ASSERT_TRUE(segment) << test.what;
        StreamServer server(Settings(), nullptr);
        LogCapture log;
        EXPECT_EQ(server.GetPort(), test.port) << test.what;
        if (test.logged) {
            EXPECT_TRUE(log.Contains(test.logged)) << test.what << log.Text();
        }
    }
}

TEST_F(StreamServerTest, NoProgramNoStart)
{
    StreamServer server(Settings(), nullptr);
    EXPECT_FALSE(server.Start(QString()));
    LogCapture log;
    EXPECT_FALSE(server.Start(QStringLiteral("/nonexistent/StreamServerApp")));
    EXPECT_TRUE(log.Contains("cannot be started")) << log.Text();
    EXPECT_FALSE(server.IsStarted());
    EXPECT_TRUE(server.Quit());
}

}  // namespace stream_server_test
}  // namespace corvane::test
