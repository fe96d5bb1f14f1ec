#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/CorvaApplication/SingleInstance.h"

namespace single_instance_test {

using Corvane::CSingleInstance;

const QString kId = QStringLiteral("Corvane Application Test");

// What a client killed while running leaves: the socket file, nobody behind it.
bool LeaveStaleSocket(const QString& serverName)
{
    const QByteArray path = QFile::encodeName(QDir::temp().filePath(serverName));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(QString::fromLocal8Bit(path));
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dataDir.isValid());
        ASSERT_TRUE(m_otherDataDir.isValid());
    }

    QTemporaryDir m_dataDir;
    QTemporaryDir m_otherDataDir;
};

TEST_F(SingleInstanceTest, SecondClientOfTheSameDataDirectorySeesTheFirstUntilItGoes)
{
    auto first = std::make_unique<CSingleInstance>(kId, m_dataDir.path());
    EXPECT_FALSE(first->IsRunning());
    EXPECT_TRUE(first->IsListening());
    // Asking again keeps the first one's claim.
    EXPECT_FALSE(first->IsRunning());

    CSingleInstance second(kId, m_dataDir.path());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_FALSE(second.IsListening());

    first.reset();
    CSingleInstance third(kId, m_dataDir.path());
    EXPECT_FALSE(third.IsRunning());
    EXPECT_TRUE(third.IsListening());
}

TEST_F(SingleInstanceTest, OtherDataDirectoriesAndIdsDoNotCollide)
{
    CSingleInstance first(kId, m_dataDir.path());
    ASSERT_FALSE(first.IsRunning());

    CSingleInstance otherDirectory(kId, m_otherDataDir.path());
    EXPECT_FALSE(otherDirectory.IsRunning());
    CSingleInstance otherId(kId + QStringLiteral(" 2"), m_dataDir.path());
    EXPECT_FALSE(otherId.IsRunning());
}

TEST_F(SingleInstanceTest, OneDirectoryReachedByTwoPathsIsOneName)
{
    const QString link = m_otherDataDir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(m_dataDir.path(), link));
    const QString name = CSingleInstance::ServerName(kId, m_dataDir.path());
    EXPECT_EQ(CSingleInstance::ServerName(kId, m_dataDir.path() + QStringLiteral("/./")), name);
    EXPECT_EQ(CSingleInstance::ServerName(kId, link), name);
    EXPECT_NE(CSingleInstance::ServerName(kId, m_otherDataDir.path()), name);
}

TEST_F(SingleInstanceTest, SocketLeftByACrashedClientIsTakenOver)
{
    const QString name = CSingleInstance::ServerName(kId, m_dataDir.path());
    ASSERT_TRUE(LeaveStaleSocket(name));

    CSingleInstance client(kId, m_dataDir.path());
    EXPECT_FALSE(client.IsRunning());
    EXPECT_TRUE(client.IsListening());
    CSingleInstance second(kId, m_dataDir.path());
    EXPECT_TRUE(second.IsRunning());
}

}  // namespace single_instance_test
