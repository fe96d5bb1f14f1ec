#include "logical/ACCEventManage/CrossDeviceLinkManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CrossDeviceLinkSite.h"
#include "libFoundry/Error.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace cross_device_link_manager_test {

using CORVANE::CCrossDeviceLinkManager;
using Operation = bool (CCrossDeviceLinkManager::*)(const std::string&, int);

class CrossDeviceLinkManagerTest : public ::testing::Test
{
protected:
    CrossDeviceLinkSite m_site;
    CCrossDeviceLinkManager m_manager;
};

TEST_F(CrossDeviceLinkManagerTest, EachOperationSendsItsKindAndCommandToTheTargetDevice)
{
    struct Case
    {
        const char* name;
        Operation operation;
        LinkControl expected;
    };
    const Case cases[] = {
        {"output on", &CCrossDeviceLinkManager::SetAlarmOutputOpen, OutputOn(kLinkTargetHost, 3)},
        {"output off",
         &CCrossDeviceLinkManager::SetAlarmOutputClose,
         {kLinkTargetHost, 3, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOff}},
        {"door normally open", &CCrossDeviceLinkManager::SetDoorNormallyOpen,
         DoorCommand(kLinkTargetHost, 3, Portico::kDoorNormallyOpen)},
        {"door close", &CCrossDeviceLinkManager::SetDoorClose, DoorCommand(kLinkTargetHost, 3, Portico::kDoorClose)},
        {"door open", &CCrossDeviceLinkManager::SetDoorOpen, DoorCommand(kLinkTargetHost, 3, Portico::kDoorOpen)},
        {"door normally closed", &CCrossDeviceLinkManager::SetDoorNormallyClose,
         DoorCommand(kLinkTargetHost, 3, Portico::kDoorNormallyClose)},
    };
    for (const Case& c : cases) {
        CrossDeviceLinkSite::Site().ClearJournal();
        EXPECT_TRUE((m_manager.*c.operation)(kLinkTargetHost, 3)) << c.name;
        EXPECT_EQ(CrossDeviceLinkSite::Controls(), std::vector<LinkControl>{c.expected}) << c.name;
    }
    EXPECT_EQ(CrossDeviceLinkSite::OutputOpened(kLinkTargetHost, 3), false) << "switched on, then off";
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkTargetHost, 3), simsite::DoorState::NormallyClosed);
}

TEST_F(CrossDeviceLinkManagerTest, AnyOtherControlPassesKindAndCommandUnchanged)
{
    EXPECT_TRUE(m_manager.SetDeviceControl(kLinkOtherHost, 2, Portico::kObjectDoor, Portico::kDoorOpen));
    EXPECT_FALSE(m_manager.SetDeviceControl(kLinkOtherHost, 2, 7, 9)) << "a kind the device does not know";
    EXPECT_EQ(
        CrossDeviceLinkSite::Controls(),
        (std::vector<LinkControl>{DoorCommand(kLinkOtherHost, 2, Portico::kDoorOpen), {kLinkOtherHost, 2, 7, 9}}));
}

TEST_F(CrossDeviceLinkManagerTest, ADeviceIdentifierIsCutTo255Characters)
{
    const std::string longId = std::string(255, 'x') + "TAIL";
    EXPECT_FALSE(m_manager.SetDoorOpen(longId, 1));
    const std::vector<LinkControl> controls = CrossDeviceLinkSite::Controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].device, std::string(255, 'x'));
}

// A refused action leaves the gateway's code as the last error and a log
// record naming the device and the number: the linkage runs unattended.
TEST_F(CrossDeviceLinkManagerTest, ARefusedActionIsLoggedWithDeviceAndNumberAndLeavesTheLastError)
{
    struct Case
    {
        const char* name;
        std::function<void()> script;
        std::function<bool(CCrossDeviceLinkManager&)> act;
        std::int32_t code;
        std::string logged;
    };
    const Case cases[] = {
        {"failing output",
         [] {
             CrossDeviceLinkSite::Hosts().SetObjectFailure(kLinkTargetHost, simsite::ElementKind::AlarmOutput, 2,
                                                           Portico::kPorticoErrNotSupport);
         },
         [](CCrossDeviceLinkManager& m) { return m.SetAlarmOutputOpen(kLinkTargetHost, 2); },
         Portico::kPorticoErrNotSupport,
         "ERROR ACC Cross-device action failed. Device [XDL-TARGET], alarm output [2], command [0], ErrorCode [1-23]."},
        {"door the device lacks", [] {}, [](CCrossDeviceLinkManager& m) { return m.SetDoorClose(kLinkTargetHost, 9); },
         Portico::kPorticoErrParameter,
         "ERROR ACC Cross-device action failed. Device [XDL-TARGET], door [9], command [1], ErrorCode [1-1]."},
        {"unknown device", [] {}, [](CCrossDeviceLinkManager& m) { return m.SetDoorOpen("NO-SUCH-HOST", 1); },
         Portico::kPorticoErrNotConnected,
         "ERROR ACC Cross-device action failed. Device [NO-SUCH-HOST], door [1], command [2], ErrorCode [1-7]."},
        {"offline device",
         [] { CrossDeviceLinkSite::Hosts().SetHostFailure(kLinkOtherHost, Portico::kPorticoErrNotLoggedIn); },
         [](CCrossDeviceLinkManager& m) { return m.SetDoorNormallyOpen(kLinkOtherHost, 4); },
         Portico::kPorticoErrNotLoggedIn,
         "ERROR ACC Cross-device action failed. Device [XDL-OTHER], door [4], command [0], ErrorCode [1-2]."},
        {"time refused", [] {},
         [](CCrossDeviceLinkManager& m) {
             Portico::struPorticoDevTime time;
             time.nYear = 2026;
             time.nMonth = 13;
             time.nDay = 1;
             return m.SynchronizeTime(kLinkTargetHost, time);
         },
         Portico::kPorticoErrParameter,
         "ERROR ACC Cross-device time setting failed. Device [XDL-TARGET], ErrorCode [1-1]."},
    };
    for (const Case& c : cases) {
        c.script();
        Foundry::Error::SetLastError({});
        LogCapture log;
        EXPECT_FALSE(c.act(m_manager)) << c.name;
        EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, c.code}))
            << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << "\n" << log.Text();
    }
}

TEST_F(CrossDeviceLinkManagerTest, TheDeviceTimeReachesTheDevice)
{
    Portico::struPorticoDevTime time;
    time.nYear = 2026;
    time.nMonth = 12;
    time.nDay = 18;
    time.nHour = 14;
    time.nMinute = 5;
    time.nSecond = 9;
    LogCapture log;
    EXPECT_TRUE(m_manager.SynchronizeTime(kLinkTargetHost, time));
    EXPECT_EQ(CrossDeviceLinkSite::Hosts().GetTime(kLinkTargetHost), (simsite::HostTime{2026, 12, 18, 14, 5, 9}));
    EXPECT_FALSE(log.Contains("ERROR")) << log.Text();
}

}  // namespace cross_device_link_manager_test
}  // namespace corvane::test
