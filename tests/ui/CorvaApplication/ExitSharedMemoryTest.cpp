#include "ui/CorvaApplication/ExitSharedMemory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QSharedMemory>

#include "support/LogCapture.h"
#include "support/SegmentProbe.h"

namespace corvane::test {
namespace exit_shared_memory_test {

using Corvane::CExitSharedMemory;

const char kFailure[] = "ERROR Corvane Failed to create ExitSharedMemory.";

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ExitSharedMemoryTest : public ::testing::Test
{
protected:
    // A key of the test's own, so that it never meets a running client or a
    // test running beside it.
    const QString m_strKey =
        QStringLiteral("ipc_Corvane_exitsm_test_%1_%2")
            .arg(::getpid())
            .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(ExitSharedMemoryTest, TheClientsKeyIsFixed)
{
    EXPECT_EQ(CExitSharedMemory::DefaultKey(),
              QStringLiteral("ipc_Corvane_exitsm_681F6062-93D7-420A-B4A4-C7BB697236D3"));
}

TEST_F(ExitSharedMemoryTest, SegmentExistsFromCreateToDestory)
{
    LogCapture log;
    CExitSharedMemory exitMemory(m_strKey);
    EXPECT_FALSE(exitMemory.IsHeld());
    exitMemory.Destory();

    exitMemory.Create();
    exitMemory.Create();
    EXPECT_TRUE(exitMemory.IsHeld());
    EXPECT_TRUE(SegmentExists(m_strKey));
    EXPECT_EQ(Occurrences(log.Text(), kFailure), 0) << "the second Create asked for nothing";

    exitMemory.Destory();
    EXPECT_FALSE(exitMemory.IsHeld());
    EXPECT_FALSE(SegmentExists(m_strKey));
    exitMemory.Destory();

    exitMemory.Create();
    EXPECT_TRUE(SegmentExists(m_strKey));
    exitMemory.Destory();
    EXPECT_FALSE(SegmentExists(m_strKey));
}

TEST_F(ExitSharedMemoryTest, ASegmentHeldElsewhereIsLoggedOnceAndLeftAlone)
{
    QSharedMemory otherClient(m_strKey);
    ASSERT_TRUE(otherClient.create(64));
    LogCapture log;
    {
        CExitSharedMemory exitMemory(m_strKey);
        exitMemory.Create();
        EXPECT_TRUE(exitMemory.IsHeld());
        exitMemory.Create();
        EXPECT_EQ(Occurrences(log.Text(), kFailure), 1);
        exitMemory.Destory();
    }
    EXPECT_TRUE(SegmentExists(m_strKey)) << "the other holder's segment stays";
}

TEST_F(ExitSharedMemoryTest, NoSegmentOutlivesTheObject)
{
    {
        CExitSharedMemory exitMemory(m_strKey);
        exitMemory.Create();
        ASSERT_TRUE(SegmentExists(m_strKey));
    }
    EXPECT_FALSE(SegmentExists(m_strKey));
}

TEST_F(ExitSharedMemoryTest, ASegmentLeftByAClientThatDiedIsReplaced)
{
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A client that ends without detaching, as a crash does.
        auto* abandoned = new QSharedMemory(m_strKey);
        ::_exit(abandoned->create(64) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Not probed here: a probe's detach would remove the leftover itself.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    LogCapture log;
    CExitSharedMemory exitMemory(m_strKey);
    exitMemory.Create();
    EXPECT_EQ(Occurrences(log.Text(), kFailure), 0);
    EXPECT_TRUE(log.Contains("left behind"));
    exitMemory.Destory();
    EXPECT_FALSE(SegmentExists(m_strKey));
}

}  // namespace exit_shared_memory_test
}  // namespace corvane::test
