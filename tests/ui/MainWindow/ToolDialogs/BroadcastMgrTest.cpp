// The broadcast queue over the site's voice broadcast: which entries match,
// which leave through their handle, and what is left afterwards.
#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimulatedSite/Site.h"
#include "MainWindow/ToolDialogs/BroadcastTarget.h"
#include "logical/RunningLoops.h"

namespace broadcast_mgr_test {

using corvane::test::CBroadcastTarget;
using corvane::test::CRunningLoops;

class BroadcastMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite::Instance()->Reset();
        CBroadcastMgr::ReleaseInstance();
    }
    void TearDown() override
    {
        CBroadcastMgr::ReleaseInstance();
        simsite::CSite::Instance()->Reset();
    }

    static CBroadcastMgr& Queue() { return *CBroadcastMgr::Instance(); }

    static QVector<CBroadcastDevice> Entries()
    {
        QVector<CBroadcastDevice> entries;
        Queue().GetBroadcastedDevices(entries);
        return entries;
    }

    // The handles the queue asked the device SDK to take out of the broadcast.
    static std::vector<std::string> Left()
    {
        CRunningLoops::Flush();
        std::vector<std::string> handles;
        for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetCalls("NVX_DelDVR_V30"))
            handles.push_back(call.arguments.at(0));
        return handles;
    }

    CRunningLoops m_loops;
    CBroadcastTarget m_lobby{"Lobby", "10.0.0.1", corvane::Device::EncodeDevice, 11};
};

TEST_F(BroadcastMgrTest, AnEntryMatchesTheSameAddressCategoryAndChannel)
{
    Queue().AddtoBroadcastQueue(&m_lobby, 1, false, -1);
    const struct
    {
        const char* name;
        CBroadcastTarget device;
        int channel;
        bool sameDevice;
        bool matches;
    } cases[] = {
        {"another object of the device", {"Renamed", "10.0.0.1", corvane::Device::EncodeDevice, 99}, 1, true, true},
        {"another channel", {"Lobby", "10.0.0.1", corvane::Device::EncodeDevice, 11}, 2, true, false},
        {"another address", {"Lobby", "10.0.0.2", corvane::Device::EncodeDevice, 11}, 1, false, false},
        {"another category", {"Lobby", "10.0.0.1", corvane::Device::AlarmHost, 11}, 1, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Queue().QueryIsExist(&c.device, c.channel), c.matches) << c.name;
        EXPECT_EQ(IsSameBroadcastDevice(&c.device, &m_lobby), c.sameDevice) << c.name;
    }
    EXPECT_FALSE(IsSameBroadcastDevice(nullptr, &m_lobby));
    EXPECT_FALSE(Queue().QueryIsExist(nullptr, 1));
}

TEST_F(BroadcastMgrTest, AddingAgainReplacesTheEntryAtTheEnd)
{
    CBroadcastTarget yard{"Yard", "10.0.0.2", corvane::Device::DecodeDevice, 12};
    CBroadcastTarget lobbyAgain{"Lobby", "10.0.0.1", corvane::Device::EncodeDevice, 11};
    Queue().AddtoBroadcastQueue(&m_lobby, 1, false, -1);
    Queue().AddtoBroadcastQueue(&yard, 1, true, 4);
    Queue().AddtoBroadcastQueue(&lobbyAgain, 1, true, 7);

    const QVector<CBroadcastDevice> entries = Entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].pDevice, &yard);
    EXPECT_EQ(entries[1].pDevice, &lobbyAgain);
    EXPECT_TRUE(entries[1].bBroadcasting);
    EXPECT_EQ(entries[1].iHandle, 7);
    EXPECT_FALSE(Queue().NoDeviceIsBrocatcasting());
    EXPECT_TRUE(Left().empty()) << "replacing makes nothing leave";
}

TEST_F(BroadcastMgrTest, RemovingMakesAJoinedDeviceLeaveAndKeepsItsNameForTheAnswer)
{
    CBroadcastTarget yard{"Yard", "10.0.0.2", corvane::Device::DecodeDevice, 12};
    Queue().AddtoBroadcastQueue(&m_lobby, 1, true, 3);
    Queue().AddtoBroadcastQueue(&m_lobby, 2, false, -1);
    Queue().AddtoBroadcastQueue(&yard, 1, false, -1);

    const CBroadcastTarget sameLobby{"Lobby", "10.0.0.1", corvane::Device::EncodeDevice, 11};
    Queue().RemoveFromBroadcastQueue(&sameLobby, 1);
    Queue().RemoveFromBroadcastQueue(&yard, 1);
    EXPECT_EQ(Left(), std::vector<std::string>{"3"}) << "an entry without a handle has nothing to leave";
    const QVector<CBroadcastDevice> entries = Entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].iChannel, 2);
    EXPECT_EQ(Queue().TakeLeavingDeviceName(3), "Lobby");
    EXPECT_EQ(Queue().TakeLeavingDeviceName(3), "") << "told once";
    EXPECT_EQ(Queue().TakeLeavingDeviceName(4), "");
}

TEST_F(BroadcastMgrTest, ResettingMakesOnlyLoggedInJoinedDevicesLeaveAndEmptiesTheQueue)
{
    CBroadcastTarget loggedOut{"Roof", "10.0.0.3", corvane::Device::EncodeDevice, -1};
    CBroadcastTarget failed{"Yard", "10.0.0.2", corvane::Device::DecodeDevice, 12};
    Queue().AddtoBroadcastQueue(&m_lobby, 1, true, 5);
    Queue().AddtoBroadcastQueue(&loggedOut, 1, true, 6);
    Queue().AddtoBroadcastQueue(&failed, 1, false, -1);

    Queue().ReSetQueue();
    EXPECT_EQ(Left(), std::vector<std::string>{"5"});
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_TRUE(Queue().NoDeviceIsBrocatcasting());
}

}  // namespace broadcast_mgr_test
