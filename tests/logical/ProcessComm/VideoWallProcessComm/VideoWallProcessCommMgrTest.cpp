#include "logical/ProcessComm/VideoWallProcessComm/VideoWallProcessCommMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "libFoundry/Error.h"
#include "logical/ProcessComm/VideoWallProcessComm/SendMessageToVideoWall.h"
#include "support/LogCapture.h"
#include "support/VideoWallPeer.h"

namespace corvane::test {
namespace video_wall_process_comm_mgr_test {

using Corvane::CVideoWallProcessCommMgr;
using Corvane::VideoWallLinkTiming;
using Foundry::Error::_ErrorCode;

const char kPipeName[] = "\\\\.\\pipe\\VCToVWC";
constexpr unsigned int kHour = 3600 * 1000;

const std::string kHasRequest = "<request><event>is_has_surper_admin</event></request>";

// Replies as the video-wall client sends them.
std::string Reply(const std::string& event, bool yes)
{
    return VideoWallPeer::Reply(event, yes ? "1" : "0");
}

// A video-wall client in the test and a link connected to it. The link's
// watch sleeps an hour unless a test shortens it, so no test waits for it.
class VideoWallProcessCommMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_peer.Listen());
        m_pLink = std::make_unique<CVideoWallProcessCommMgr>(kPipeName);
        m_pLink->SetTiming(Timing(kHour));
        m_pLink->InitSendMessagePipe();
        ASSERT_TRUE(m_peer.Accept());
        ASSERT_TRUE(EventuallyTrue([this] { return m_pLink->IsConnected(); }));
    }

    static VideoWallLinkTiming Timing(unsigned int supervisionMs, unsigned int replyTimeoutMs = 60000)
    {
        VideoWallLinkTiming timing;
        timing.nReplyTimeoutMs = replyTimeoutMs;
        timing.nSupervisionIntervalMs = supervisionMs;
        return timing;
    }

    // Makes the stored answers of all three kinds known.
    void StoreAnswers(bool has, bool is, bool registered)
    {
        m_peer.SetReplies("is_has_surper_admin", {Reply("has_surper_admin", has)});
        m_peer.SetReplies("is_surper_admin", {Reply("is_surper_admin", is)});
        m_peer.SetReplies("register_surper_admin", {Reply("register_surper_admin", registered)});
        EXPECT_EQ(m_pLink->IsHasSurperAdmin(), has);
        EXPECT_EQ(m_pLink->IsSurperAdmin("u", "p"), is);
        EXPECT_EQ(m_pLink->RegisterSurperAdmin("u", "p"), registered);
    }

    PrivateRuntimeDir m_runtimeDir;
    VideoWallPeer m_peer{kPipeName};
    std::unique_ptr<CVideoWallProcessCommMgr> m_pLink;
};

TEST_F(VideoWallProcessCommMgrTest, EachQueryGetsTheAnswerOfItsKind)
{
    const struct
    {
        const char* name;
        std::function<bool(CVideoWallProcessCommMgr&)> query;
        const char* requestEvent;
        const char* replyEvent;
        std::string request;
    } cases[] = {
        {"has", [](CVideoWallProcessCommMgr& l) { return l.IsHasSurperAdmin(); }, "is_has_surper_admin",
         "has_surper_admin", kHasRequest},
        {"is", [](CVideoWallProcessCommMgr& l) { return l.IsSurperAdmin("wall", "secret"); }, "is_surper_admin",
         "is_surper_admin",
         "<request><event>is_surper_admin</event><username>wall</username><password>secret</password></request>"},
        {"register", [](CVideoWallProcessCommMgr& l) { return l.RegisterSurperAdmin("wall", "secret"); },
         "register_surper_admin", "register_surper_admin",
         "<request><event>register_surper_admin</event><username>wall</username><password>secret</password>"
         "</request>"},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        for (const bool yes : {true, false, true}) {
            m_peer.SetReplies(c.requestEvent, {Reply(c.replyEvent, yes)});
            EXPECT_EQ(c.query(*m_pLink), yes) << c.name << " " << yes;
            ASSERT_EQ(m_peer.Requests().size(), ++sent) << c.name;
            EXPECT_EQ(m_peer.Requests().back(), c.request) << c.name;
        }
    }
    // A refusal with an error is a no; the error is not passed on.
    m_peer.SetReplies("is_surper_admin", {VideoWallPeer::Reply("is_surper_admin", "0", 3, 42)});
    EXPECT_FALSE(m_pLink->IsSurperAdmin("wall", "wrong"));
    EXPECT_TRUE(m_pLink->TransferDataToVideoWall());
    EXPECT_EQ(m_peer.Requests().size(), sent + 1) << "a transfer sends nothing";
}

TEST_F(VideoWallProcessCommMgrTest, AReplyOfAnotherKindEndsTheWaitWithTheStoredAnswer)
{
    StoreAnswers(true, false, false);
    // The existence question answered as if it were the administrator check.
    m_peer.SetReplies("is_has_surper_admin", {Reply("is_surper_admin", true)});
    EXPECT_TRUE(m_pLink->IsHasSurperAdmin()) << "the existence answer stays as stored";
    m_peer.SetReplies("is_surper_admin", {Reply("get_acs_data", true)});
    EXPECT_TRUE(m_pLink->IsSurperAdmin("u", "p")) << "the administrator answer came with the reply before";

    m_peer.SetReplies("is_has_surper_admin", {Reply("has_surper_admin", false)});
    m_peer.SetReplies("register_surper_admin", {Reply("transfer_data_to_videowall", true)});
    EXPECT_FALSE(m_pLink->IsHasSurperAdmin());
    EXPECT_FALSE(m_pLink->RegisterSurperAdmin("u", "p"));
}

TEST_F(VideoWallProcessCommMgrTest, RepliesThatCannotBeReadAreIgnoredAndTheWaitGoesOn)
{
    StoreAnswers(false, false, false);
    m_peer.SetReplies("is_has_surper_admin",
                      {"not xml", "<reply><event>has_surper_admin</event><result_value>1</result_value></reply>",
                       "<reply><event>no_such_event</event></reply>", "<request><event>acs_heartbeat</event></request>",
                       Reply("has_surper_admin", true)});
    EXPECT_TRUE(m_pLink->IsHasSurperAdmin());
}

TEST_F(VideoWallProcessCommMgrTest, NoReplyWithinTheTimeOutIsAFailureAndDropsTheConnection)
{
    StoreAnswers(true, true, true);
    m_pLink->SetTiming(Timing(kHour, 0));
    m_peer.SetReplies("is_has_surper_admin", {});
    LogCapture log;
    Foundry::Error::SetLastError({});
    EXPECT_FALSE(m_pLink->IsHasSurperAdmin());
    EXPECT_EQ(Foundry::Error::GetLastError(), (_ErrorCode{Foundry::Error::kSourceClient, 530}));
    EXPECT_TRUE(log.Contains("[NoResponse]")) << log.Text();
    // A late reply cannot be taken for the answer to a later request.
    EXPECT_TRUE(EventuallyTrue([this] { return !m_peer.IsConnect(); }));
    Foundry::Error::SetLastError({});
    EXPECT_FALSE(m_pLink->IsSurperAdmin("u", "p"));
    EXPECT_EQ(Foundry::Error::GetLastError(), (_ErrorCode{Foundry::Error::kSourceClient, 6}))
        << "nothing can be sent until the watch reconnects";
}

TEST_F(VideoWallProcessCommMgrTest, APasswordIsNeitherTracedNorLogged)
{
    m_peer.SetReplies("is_surper_admin", {Reply("is_surper_admin", true)});
    m_peer.SetReplies("register_surper_admin", {Reply("register_surper_admin", true)});
    LogCapture log;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(m_pLink->IsSurperAdmin("wall-admin", "Pa55-secret"));
    EXPECT_TRUE(m_pLink->RegisterSurperAdmin("wall-admin", "Pa55-secret"));
    const std::string traced = testing::internal::GetCapturedStderr();
    EXPECT_NE(traced.find("[Dorn]---[<request><event>is_surper_admin</event><username>wall-admin</username>"),
              std::string::npos)
        << traced;
    EXPECT_NE(traced.find("register_surper_admin"), std::string::npos) << traced;
    EXPECT_EQ(traced.find("Pa55-secret"), std::string::npos) << traced;
    EXPECT_EQ(log.Text().find("Pa55-secret"), std::string::npos);
}

TEST_F(VideoWallProcessCommMgrTest, CredentialsTooLongForARequestAreRefusedUnsent)
{
    Foundry::Error::SetLastError({});
    EXPECT_FALSE(m_pLink->IsSurperAdmin(std::string(500, 'u'), "p"));
    EXPECT_EQ(Foundry::Error::GetLastError(), (_ErrorCode{Foundry::Error::kSourceClient, 3}));
    EXPECT_FALSE(m_pLink->RegisterSurperAdmin("u", std::string(500, 'p')));
    EXPECT_TRUE(m_peer.Requests().empty());
}

TEST_F(VideoWallProcessCommMgrTest, TheWatchReconnectsALostConnection)
{
    m_pLink->SetTiming(Timing(1));
    ASSERT_TRUE(m_peer.Accept()) << "the peer drops the connection and takes the next one";
    ASSERT_TRUE(EventuallyTrue([this] { return m_pLink->IsConnected(); }));
    m_peer.SetReplies("is_has_surper_admin", {Reply("has_surper_admin", true)});
    EXPECT_TRUE(m_pLink->IsHasSurperAdmin());

    m_peer.Close();
    ASSERT_TRUE(EventuallyTrue([this] { return !m_pLink->IsConnected(); }));
    EXPECT_FALSE(m_pLink->IsHasSurperAdmin()) << "not connected: false at once";
}

TEST_F(VideoWallProcessCommMgrTest, TheManagerEndsItsWatchAtOnce)
{
    const auto start = std::chrono::steady_clock::now();
    m_pLink.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10))
        << "the hour-long watch interval is not waited out";
}

TEST(VideoWallProcessCommMgrUnconnectedTest, QueriesFailAtOnceAndSendNothing)
{
    PrivateRuntimeDir runtime;
    VideoWallPeer peer(kPipeName);
    ASSERT_TRUE(peer.Listen());
    CVideoWallProcessCommMgr link(kPipeName);
    EXPECT_FALSE(link.IsConnected());
    EXPECT_FALSE(link.IsHasSurperAdmin());
    EXPECT_FALSE(link.IsSurperAdmin("u", "p"));
    EXPECT_FALSE(link.RegisterSurperAdmin("u", "p"));
    EXPECT_FALSE(link.TransferDataToVideoWall());
    EXPECT_FALSE(peer.IsConnect()) << "nothing connected";

    EXPECT_FALSE(link.HasVideoWallProcess());
    EXPECT_TRUE(link.CreateVideoWallProcess());
    EXPECT_TRUE(link.CreateVideoWallProcess());
    EXPECT_TRUE(link.HasVideoWallProcess());
}

TEST(VideoWallProcessCommMgrUnconnectedTest, AFailedFirstConnectionIsNotRetried)
{
    PrivateRuntimeDir runtime;
    CVideoWallProcessCommMgr link(kPipeName);
    VideoWallLinkTiming timing;
    timing.nSupervisionIntervalMs = 1;
    link.SetTiming(timing);
    link.InitSendMessagePipe();  // no video-wall client yet
    VideoWallPeer peer(kPipeName);
    ASSERT_TRUE(peer.Listen());
    peer.Close();
    // A second attempt connects once a peer is there.
    VideoWallPeer later(kPipeName);
    ASSERT_TRUE(later.Listen());
    ASSERT_TRUE(EventuallyTrue([&] {
        link.InitSendMessagePipe();
        return later.Accept();
    }));
    EXPECT_TRUE(EventuallyTrue([&] { return link.IsConnected(); }));
}

}  // namespace video_wall_process_comm_mgr_test
}  // namespace corvane::test
