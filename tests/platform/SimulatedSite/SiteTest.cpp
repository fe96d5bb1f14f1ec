#include "SimulatedSite/Site.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;
using simsite::SdkCall;

class SiteTest : public ::testing::Test
{
protected:
    CSite m_site;
};

TEST_F(SiteTest, DevicesAreKeyedByLoginID)
{
    const DeviceInfo recorder{"GUID-1", "Lobby recorder", "10.0.0.5", 8000, 16};
    EXPECT_TRUE(m_site.AddDevice(3, recorder));
    EXPECT_FALSE(m_site.AddDevice(3, DeviceInfo{"GUID-2", "Other", "10.0.0.6", 8000, 4})) << "login ID taken";
    EXPECT_FALSE(m_site.AddDevice(-1, recorder)) << "no device logs in under a negative ID";

    const auto found = m_site.FindDevice(3);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->guid, "GUID-1");
    EXPECT_EQ(found->channelCount, 16);
    EXPECT_FALSE(m_site.FindDevice(4).has_value());

    EXPECT_TRUE(m_site.RemoveDevice(3));
    EXPECT_FALSE(m_site.RemoveDevice(3));
    EXPECT_FALSE(m_site.FindDevice(3).has_value());
}

TEST_F(SiteTest, CallsAreJournalledInOrderAndScriptsAreConsumedOnePerCall)
{
    m_site.ScriptOutcome("Open", Outcome::Failure(7));
    m_site.ScriptOutcome("Open", Outcome::Success());
    m_site.ScriptOutcome("Open", Outcome::Failure(9));

    const std::vector<Outcome> outcomes = {
        m_site.Call("Open", {"a"}), m_site.Call("Close", {}), m_site.Call("Open", {"b"}),
        m_site.Call("Open", {"c"}), m_site.Call("Open", {"d"}),
    };
    const std::vector<std::pair<bool, std::uint32_t>> expected = {{false, 7}, {true, 0}, {true, 0}, {false, 9}, {true, 0}};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].succeed, expected[i].first) << "call " << i;
        EXPECT_EQ(outcomes[i].errorCode, expected[i].second) << "call " << i;
    }

    const std::vector<SdkCall> journal = m_site.GetJournal();
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0], (SdkCall{"Open", {"a"}}));
    EXPECT_EQ(journal[1], (SdkCall{"Close", {}}));
    EXPECT_EQ(journal[4], (SdkCall{"Open", {"d"}}));
    EXPECT_EQ(m_site.GetCalls("Open").size(), 4u);

    m_site.ClearJournal();
    EXPECT_TRUE(m_site.GetJournal().empty());
}

TEST_F(SiteTest, ResetForgetsTheSiteStateButKeepsTheListeners)
{
    int raised = 0;
    m_site.AddExceptionListener([&raised](const simsite::ExceptionEvent&) { ++raised; });
    m_site.AddDevice(1, DeviceInfo{"GUID-1", "Recorder", "10.0.0.5", 8000, 4});
    m_site.ScriptOutcome("Open", Outcome::Failure(7));
    m_site.Call("Close", {});
    m_site.SetLocalConfig(10, {1, 2, 3});
    m_site.StartAudioCapture();
    m_site.AddBroadcastMember(1, 1);

    m_site.Reset();

    EXPECT_FALSE(m_site.FindDevice(1).has_value());
    EXPECT_TRUE(m_site.GetJournal().empty());
    EXPECT_TRUE(m_site.Call("Open", {}).succeed) << "the script is gone";
    EXPECT_FALSE(m_site.GetLocalConfig(10).has_value());
    EXPECT_FALSE(m_site.IsAudioCaptureRunning());
    EXPECT_TRUE(m_site.GetBroadcastMembers().empty());
    m_site.RaiseException({0, 0x8000, 1, -1});
    EXPECT_EQ(raised, 1);
}

TEST_F(SiteTest, BroadcastMembersNeedALoggedInDevice)
{
    m_site.AddDevice(5, DeviceInfo{"GUID-5", "Gate", "10.0.0.9", 8000, 2});
    EXPECT_EQ(m_site.AddBroadcastMember(6, 1), -1);
    const int first = m_site.AddBroadcastMember(5, 1);
    const int second = m_site.AddBroadcastMember(5, 2);
    EXPECT_GE(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(m_site.GetBroadcastMembers().at(second), std::make_pair(5, 2));
    EXPECT_TRUE(m_site.RemoveBroadcastMember(first));
    EXPECT_FALSE(m_site.RemoveBroadcastMember(first));

    EXPECT_TRUE(m_site.StartAudioCapture());
    EXPECT_FALSE(m_site.StartAudioCapture());
    EXPECT_TRUE(m_site.StopAudioCapture());
    EXPECT_FALSE(m_site.StopAudioCapture());
}

TEST_F(SiteTest, JournalKeepsEveryCallOfConcurrentThreads)
{
    constexpr int kThreads = 4;
    constexpr int kCalls = 200;
    m_site.ScriptOutcome("Work", Outcome::Failure(1));
    std::vector<std::thread> threads;
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t, &failures] {
            for (int i = 0; i < kCalls; ++i) {
                if (!m_site.Call("Work", {std::to_string(t)}).succeed)
                    ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(m_site.GetCalls("Work").size(), static_cast<std::size_t>(kThreads * kCalls));
    int total = 0;
    for (int count : failures)
        total += count;
    EXPECT_EQ(total, 1) << "a scripted outcome is taken by exactly one call";
}

}  // namespace
