#include "libFoundry/MessagePipeLine.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/VideoWallPeer.h"

namespace corvane::test {
namespace message_pipe_line_test {

using Foundry::CMessagePipeLine;

const char kPipeName[] = "\\\\.\\pipe\\PipeLineTest";

// Collects what a pipe hands over.
class Collector : public CMessagePipeLine::CListener
{
public:
    void ReceiveMessage(const std::string& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back(message);
    }
    void PipeDisconnected() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nEnded;
    }
    std::vector<std::string> Messages() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }
    // How many times the receiving has ended.
    int Ended() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nEnded;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
    int m_nEnded = 0;
};

// A client and a server pipe connected to each other, the server receiving.
class MessagePipeLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Listen());
        ASSERT_TRUE(m_client.Connect());
        ASSERT_TRUE(m_server.Connect());
        ASSERT_TRUE(m_server.Read());
    }

    // Writes raw bytes to the server as a peer that does not frame its messages.
    static bool SendRaw(int fd, const std::string& bytes)
    {
        return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    static std::string Header(std::uint32_t size)
    {
        const char bytes[] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                              static_cast<char>(size >> 8), static_cast<char>(size)};
        return std::string(bytes, 4);
    }

    static int ConnectRaw()
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = CMessagePipeLine::SocketPath(kPipeName);
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        return fd;
    }

    PrivateRuntimeDir m_runtimeDir;
    Collector m_serverReceived;
    Collector m_clientReceived;
    CMessagePipeLine m_server{kPipeName, CMessagePipeLine::kServerMode, &m_serverReceived};
    CMessagePipeLine m_client{kPipeName, CMessagePipeLine::kClientMode, &m_clientReceived};
};

TEST_F(MessagePipeLineTest, MessagesArriveWholeAndInOrder)
{
    const std::vector<std::string> sent = {"<request/>", "", std::string(CMessagePipeLine::kMaxMessageSize, 'x'),
                                           std::string("with\0nul", 8)};
    for (const std::string& message : sent)
        ASSERT_TRUE(m_client.TransMessage(message));
    ASSERT_TRUE(EventuallyTrue([&] { return m_serverReceived.Messages().size() == sent.size(); }));
    EXPECT_EQ(m_serverReceived.Messages(), sent);

    ASSERT_TRUE(m_client.Read());
    ASSERT_TRUE(m_server.TransMessage("<reply/>"));
    ASSERT_TRUE(EventuallyTrue([&] { return !m_clientReceived.Messages().empty(); }));
    EXPECT_EQ(m_clientReceived.Messages(), std::vector<std::string>{"<reply/>"});
}

TEST_F(MessagePipeLineTest, ALongerMessageIsNotSent)
{
    LogCapture log;
    EXPECT_FALSE(m_client.TransMessage(std::string(CMessagePipeLine::kMaxMessageSize + 1, 'x')));
    EXPECT_TRUE(log.Contains("longer than the pipe")) << log.Text();
    EXPECT_TRUE(m_client.IsConnect()) << "the connection stays usable";
    ASSERT_TRUE(m_client.TransMessage("next"));
    ASSERT_TRUE(EventuallyTrue([&] { return !m_serverReceived.Messages().empty(); }));
    EXPECT_EQ(m_serverReceived.Messages(), std::vector<std::string>{"next"});
}

TEST_F(MessagePipeLineTest, AnOversizedFrameDropsTheConnectionUnread)
{
    // A second peer replaces the client, framing by hand; the first
    // connection's receiving ends with it.
    const int raw = ConnectRaw();
    LogCapture log;
    m_server.SetAcceptTimeout(2000);
    ASSERT_TRUE(m_server.Connect());
    ASSERT_TRUE(m_server.Read());
    const std::string frameAfter = Header(2) + "ok";
    ASSERT_TRUE(SendRaw(raw, Header(5) + "first" + Header(CMessagePipeLine::kMaxMessageSize + 1) +
                                 std::string(100, 'y') + frameAfter));
    ASSERT_TRUE(EventuallyTrue([&] { return m_serverReceived.Ended() == 2; }));
    EXPECT_EQ(m_serverReceived.Messages(), std::vector<std::string>{"first"}) << "nothing after the header is read";
    EXPECT_TRUE(log.Contains("the connection is dropped")) << log.Text();
    EXPECT_FALSE(m_server.IsConnect());
    char byte = 0;
    EXPECT_EQ(recv(raw, &byte, 1, 0), 0) << "the peer sees the end of the connection";
    close(raw);
}

TEST_F(MessagePipeLineTest, APeerThatGoesIsNoticed)
{
    EXPECT_TRUE(m_client.IsConnect());
    m_server.Close();
    EXPECT_TRUE(EventuallyTrue([&] { return !m_client.IsConnect(); }));
    EXPECT_FALSE(m_client.TransMessage("anyone?"));
    EXPECT_FALSE(m_client.Read());
    EXPECT_FALSE(m_client.Connect()) << "the server removed its socket";
}

TEST_F(MessagePipeLineTest, ATruncatedFrameEndsTheReceiving)
{
    const int raw = ConnectRaw();
    ASSERT_TRUE(m_server.Connect());
    ASSERT_TRUE(m_server.Read());
    ASSERT_TRUE(SendRaw(raw, Header(10) + "short"));
    close(raw);
    ASSERT_TRUE(EventuallyTrue([&] { return m_serverReceived.Ended() == 2; }));
    EXPECT_TRUE(m_serverReceived.Messages().empty());
    EXPECT_FALSE(m_server.IsConnect());
}

TEST(MessagePipeLinePathTest, TheSocketLiesInAPrivateFolderOfTheUser)
{
    {
        PrivateRuntimeDir runtime;
        EXPECT_EQ(CMessagePipeLine::SocketPath("\\\\.\\pipe\\VCToVWC"), runtime.Path().toStdString() + "/VCToVWC.sock");
        EXPECT_EQ(CMessagePipeLine::SocketPath("\\\\.\\pipe\\../x y"), runtime.Path().toStdString() + "/x_y.sock")
            << "the name cannot leave the folder";
        EXPECT_EQ(CMessagePipeLine::SocketPath(".."), runtime.Path().toStdString() + "/pipe.sock");
    }
    PrivateRuntimeDir shared;
    ASSERT_EQ(chmod(shared.Path().toLocal8Bit().constData(), 0755), 0);
    const std::string fallback = "/tmp/corvane-" + std::to_string(getuid());
    EXPECT_EQ(CMessagePipeLine::SocketPath("\\\\.\\pipe\\VCToVWC"), fallback + "/VCToVWC.sock")
        << "a runtime folder others can enter is not used";
    struct stat info {};
    ASSERT_EQ(lstat(fallback.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(MessagePipeLineModeTest, AClientCannotListenAndNothingIsSentUnconnected)
{
    PrivateRuntimeDir runtime;
    CMessagePipeLine client(kPipeName, CMessagePipeLine::kClientMode, nullptr);
    EXPECT_FALSE(client.Listen());
    EXPECT_FALSE(client.Connect()) << "no server";
    EXPECT_FALSE(client.IsConnect());
    EXPECT_FALSE(client.TransMessage("x"));
    EXPECT_FALSE(client.Read());
    CMessagePipeLine server(kPipeName, CMessagePipeLine::kServerMode, nullptr);
    server.SetAcceptTimeout(0);
    EXPECT_FALSE(server.Connect()) << "no peer waiting";
}

}  // namespace message_pipe_line_test
}  // namespace corvane::test
