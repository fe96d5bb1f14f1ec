#include "logical/ACCEventManage/CrossDeviceAlarmTriggerTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrossDeviceLinkSite.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace cross_device_alarm_trigger_task_test {

using CORVANE::CCrossDeviceAlarmTriggerTask;
using CORVANE::CrossDeviceLinkCfgTargetList;
using CORVANE::CrossDeviceLinkCfgTargetStruct;
using Controls = std::vector<LinkControl>;

std::shared_ptr<const CrossDeviceLinkCfgTargetStruct> Target(const std::string& host, std::vector<int> outputs,
                                                             std::vector<int> open, std::vector<int> close = {},
                                                             std::vector<int> openAlways = {},
                                                             std::vector<int> closeAlways = {})
{
    auto target = std::make_shared<CrossDeviceLinkCfgTargetStruct>();
    target->IdTargetHost = host;
    target->LinkAlarmOut = std::move(outputs);
    target->LinkDoorOpen = std::move(open);
    target->LinkDoorClose = std::move(close);
    target->LinkDoorOpenAlways = std::move(openAlways);
    target->LinkDoorCloseAlways = std::move(closeAlways);
    return target;
}

class CrossDeviceAlarmTriggerTaskTest : public ::testing::Test
{
protected:
    static Controls Run(CrossDeviceLinkCfgTargetList targets)
    {
        CrossDeviceLinkSite::Site().ClearJournal();
        CCrossDeviceAlarmTriggerTask(std::move(targets)).Exec();
        return CrossDeviceLinkSite::Controls();
    }

    CrossDeviceLinkSite m_site;
};

TEST_F(CrossDeviceAlarmTriggerTaskTest, TargetsAreCarriedOutListByListInOrder)
{
    const std::string T = kLinkTargetHost;
    const std::string O = kLinkOtherHost;
    struct Case
    {
        const char* name;
        CrossDeviceLinkCfgTargetList targets;
        Controls expected;
    };
    const Case cases[] = {
        {"empty lists make no call", {Target(T, {}, {})}, {}},
        {"null entries are skipped", {nullptr, Target(T, {2}, {}), nullptr}, {OutputOn(T, 2)}},
        {"outputs first, then doors",
         {Target(T, {1, 3}, {2})},
         {OutputOn(T, 1), OutputOn(T, 3), DoorCommand(T, 2, Portico::kDoorOpen)}},
        {"door lists in their fixed order",
         {Target(T, {}, {1}, {2}, {3}, {4})},
         {DoorCommand(T, 1, Portico::kDoorOpen), DoorCommand(T, 2, Portico::kDoorClose),
          DoorCommand(T, 3, Portico::kDoorNormallyOpen), DoorCommand(T, 4, Portico::kDoorNormallyClose)}},
        {"opened, then held closed",
         {Target(T, {}, {2}, {}, {}, {2})},
         {DoorCommand(T, 2, Portico::kDoorOpen), DoorCommand(T, 2, Portico::kDoorNormallyClose)}},
        {"each target completely before the next",
         {Target(O, {4}, {1}), Target(T, {1}, {})},
         {OutputOn(O, 4), DoorCommand(O, 1, Portico::kDoorOpen), OutputOn(T, 1)}},
        {"duplicates kept", {Target(T, {3, 3}, {})}, {OutputOn(T, 3), OutputOn(T, 3)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.targets), c.expected) << c.name;
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkTargetHost, 2), simsite::DoorState::NormallyClosed);
    EXPECT_EQ(CrossDeviceLinkSite::OutputOpened(kLinkTargetHost, 3), true);
}

// A refused action is logged and the task goes on with the next action and
// the next target; nothing is undone.
TEST_F(CrossDeviceAlarmTriggerTaskTest, AFailedActionIsLoggedAndTheRestStillRun)
{
    CrossDeviceLinkSite::Hosts().SetObjectFailure(kLinkTargetHost, simsite::ElementKind::AlarmOutput, 1,
                                                  Portico::kPorticoErrNotSupport);
    CrossDeviceLinkSite::Hosts().SetHostFailure(kLinkOtherHost, Portico::kPorticoErrNotLoggedIn);
    LogCapture log;
    const Controls controls = Run({Target(kLinkTargetHost, {1, 3}, {2}), Target(kLinkOtherHost, {}, {1}),
                                   Target(kLinkTargetHost, {}, {}, {}, {4})});

    EXPECT_EQ(controls, (Controls{OutputOn(kLinkTargetHost, 1), OutputOn(kLinkTargetHost, 3),
                                  DoorCommand(kLinkTargetHost, 2, Portico::kDoorOpen),
                                  DoorCommand(kLinkOtherHost, 1, Portico::kDoorOpen),
                                  DoorCommand(kLinkTargetHost, 4, Portico::kDoorNormallyOpen)}));
    EXPECT_EQ(CrossDeviceLinkSite::OutputOpened(kLinkTargetHost, 1), false);
    EXPECT_EQ(CrossDeviceLinkSite::OutputOpened(kLinkTargetHost, 3), true);
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkTargetHost, 2), simsite::DoorState::Open);
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkOtherHost, 1), simsite::DoorState::Closed);
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkTargetHost, 4), simsite::DoorState::NormallyOpen);
    EXPECT_TRUE(log.Contains("Device [XDL-TARGET], alarm output [1], command [0], ErrorCode [1-23]")) << log.Text();
    EXPECT_TRUE(log.Contains("Device [XDL-OTHER], door [1], command [2], ErrorCode [1-2]")) << log.Text();
    EXPECT_FALSE(log.Contains("alarm output [3]")) << "only failures are logged";
}

// A device that does not answer holds the task no longer than the gateway's
// call time-out; the targets after it are still served.
TEST_F(CrossDeviceAlarmTriggerTaskTest, ADeadTargetDelaysTheRestAtMostTheCallTimeout)
{
    std::vector<int> waited;
    CrossDeviceLinkSite::Hosts().SetPause([&waited](int milliseconds) { waited.push_back(milliseconds); });
    CrossDeviceLinkSite::Hosts().SetLatency(kLinkOtherHost, {600000, false});
    Portico::Portico_SetCallTimeout(250);
    LogCapture log;
    Run({Target(kLinkOtherHost, {2}, {}), Target(kLinkTargetHost, {}, {3})});

    EXPECT_EQ(waited, std::vector<int>{250});
    EXPECT_TRUE(log.Contains("Device [XDL-OTHER], alarm output [2], command [0], ErrorCode [1-13]")) << log.Text();
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkTargetHost, 3), simsite::DoorState::Open);
}

}  // namespace cross_device_alarm_trigger_task_test
}  // namespace corvane::test
