// The help-call commands to a station of the simulated site: volumes,
// outputs, times and call control, the answers the station may not give,
// and the voice-broadcast queue.
#include "ui/AlarmEvent/AlarmForHelpDlg.h"

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "MainWindow/ToolDialogs/BroadcastTarget.h"
#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"

namespace alarm_for_help_mgr_test {

using Corvane::AlarmForHelpMgr;
using corvane::test::CBroadcastTarget;
constexpr int kStationLogin = 149;
constexpr char kStation[] = "STATION-1";
const Foundry::Error::_ErrorCode kUntouched{Foundry::Error::kSourceClient, 4242};

class AlarmForHelpMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site().Reset();
        simsite::DeviceInfo station;
        station.guid = kStation;
        station.name = "Lobby Call Point";
        station.deviceType = 149;
        station.loginID = kStationLogin;
        ASSERT_TRUE(Site().AddDevice(station));
        // A station's lock stays open for its open duration: the site's clock holds still.
        Site().Media().SetClock([] { return std::int64_t(1'800'000'000'000); });
        Foundry::Error::SetLastError(kUntouched);
    }
    void TearDown() override { Site().Reset(); }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static AlarmForHelpMgr& Mgr() { return *AlarmForHelpMgr::Instance(); }
    static std::vector<std::uint8_t> Block(std::uint32_t command, int channel)
    {
        return *Site().Config().Read(kStation, command, channel);
    }
    static void SetOutputByte(std::size_t place, std::uint8_t value)
    {
        std::vector<std::uint8_t> outputs = Block(simsite::kStationOutputsBlock, -1);
        outputs[place] = value;
        ASSERT_TRUE(Site().Config().Write(kStation, simsite::kStationOutputsBlock, -1, outputs));
    }
};

TEST_F(AlarmForHelpMgrTest, ASetVolumeWritesBackEveryByteButTheVolume)
{
    const struct
    {
        const char* name;
        std::uint32_t block;
        bool (AlarmForHelpMgr::*get)(int, unsigned short&) const;
        bool (AlarmForHelpMgr::*set)(int, unsigned short);
    } cases[] = {
        {"microphone", simsite::kStationVolumeInBlock, &AlarmForHelpMgr::GetVolumnIn, &AlarmForHelpMgr::SetVolumnIn},
        {"loudspeaker", simsite::kStationVolumeOutBlock, &AlarmForHelpMgr::GetVolumnOut,
         &AlarmForHelpMgr::SetVolumnOut},
    };
    for (const auto& c : cases) {
        unsigned short volume = 0;
        ASSERT_TRUE((Mgr().*c.get)(kStationLogin, volume)) << c.name;
        EXPECT_EQ(volume, 6) << c.name;
        std::vector<std::uint8_t> expected = Block(c.block, 1);
        ASSERT_TRUE((Mgr().*c.set)(kStationLogin, 9)) << c.name;
        expected[4] = 9;
        expected[5] = 0;
        EXPECT_EQ(Block(c.block, 1), expected) << c.name;
        ASSERT_TRUE((Mgr().*c.get)(kStationLogin, volume)) << c.name;
        EXPECT_EQ(volume, 9) << c.name;
    }
    // A read that fails writes nothing.
    Site().Config().SetFault(kStation, simsite::kStationVolumeInBlock, {23, 0});
    const std::vector<std::uint8_t> before = Block(simsite::kStationVolumeInBlock, 1);
    EXPECT_FALSE(Mgr().SetVolumnIn(kStationLogin, 2));
    EXPECT_EQ(Block(simsite::kStationVolumeInBlock, 1), before);
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, 23}));
}

TEST_F(AlarmForHelpMgrTest, TheThreeOutputsSwitchAndReadBack)
{
    const struct
    {
        AlarmForHelpMgr::EnumAssistantControl control;
        AlarmForHelpMgr::EnumOtherStatus status;
    } outputs[] = {
        {AlarmForHelpMgr::AssistantAlarmLamp, AlarmForHelpMgr::StatusAlarmLamp},
        {AlarmForHelpMgr::AssistantElectricLock, AlarmForHelpMgr::StatusElectricLock},
        {AlarmForHelpMgr::AssistantSiren, AlarmForHelpMgr::StatusSiren},
    };
    for (const auto& output : outputs) {
        for (const bool open : {true, false}) {
            ASSERT_TRUE(Mgr().AssistantControl(kStationLogin, output.control, open)) << output.control;
            bool read = !open;
            ASSERT_TRUE(Mgr().GetOtherStatus(kStationLogin, output.status, read)) << output.status;
            EXPECT_EQ(read, open) << output.status;
        }
    }
    const std::size_t calls = Site().GetCalls("NVX_AlarmHostAssistantControl").size();
    for (const int unknown : {2, 3})
        EXPECT_FALSE(Mgr().AssistantControl(kStationLogin, AlarmForHelpMgr::EnumAssistantControl(unknown), true));
    EXPECT_EQ(Site().GetCalls("NVX_AlarmHostAssistantControl").size(), calls) << "no command for another control";
    EXPECT_EQ(Foundry::Error::GetLastError(), kUntouched);
}

// Station replies are outside input: a byte other than 0 or 1 and a ring
// time of another kind are no answer, and store no error.
TEST_F(AlarmForHelpMgrTest, RepliesOutsideTheirValuesAreNoAnswer)
{
    SetOutputByte(4, 2);
    bool lamp = true;
    EXPECT_FALSE(Mgr().GetOtherStatus(kStationLogin, AlarmForHelpMgr::StatusAlarmLamp, lamp));
    EXPECT_TRUE(lamp) << "the caller's value is left";
    EXPECT_FALSE(Mgr().GetOtherStatus(kStationLogin, AlarmForHelpMgr::EnumOtherStatus(3), lamp));

    unsigned int ring = 0;
    ASSERT_TRUE(Mgr().GetMaxRingTime(kStationLogin, ring));
    EXPECT_EQ(ring, 60u);
    std::vector<std::uint8_t> ringBlock = Block(simsite::kStationRingTimeBlock, -1);
    ringBlock[4] = 4;
    ASSERT_TRUE(Site().Config().Write(kStation, simsite::kStationRingTimeBlock, -1, ringBlock));
    ring = 7;
    EXPECT_FALSE(Mgr().GetMaxRingTime(kStationLogin, ring));
    EXPECT_EQ(ring, 7u);
    EXPECT_EQ(Foundry::Error::GetLastError(), kUntouched);

    unsigned short wait = 0;
    ASSERT_TRUE(Mgr().GetCallWaitTime(kStationLogin, wait));
    EXPECT_EQ(wait, 30);
}

TEST_F(AlarmForHelpMgrTest, CallControlGoesToTheStationOrTellsItsRefusal)
{
    EXPECT_TRUE(Mgr().AlarmControl(kStationLogin, AlarmForHelpMgr::ControlRefuse, AlarmForHelpMgr::Emergence1976));
    const std::vector<simsite::SdkCall> calls = Site().GetCalls("NVX_STDControl");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at(1), "2223");
    Site().Config().SetFault(kStation, 2223, {29, 0});
    EXPECT_FALSE(Mgr().AlarmControl(kStationLogin, AlarmForHelpMgr::ControlCallWait, AlarmForHelpMgr::Emergence1129));
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, 29}));
    EXPECT_FALSE(Mgr().AlarmControl(-1, AlarmForHelpMgr::ControlRefuse, AlarmForHelpMgr::Emergence1129));
}

TEST_F(AlarmForHelpMgrTest, TheBroadcastQueueIsMatchedByAddressCategoryAndChannel)
{
    CBroadcastMgr& queue = *CorvaGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance();
    CBroadcastTarget queued("Lobby", "192.0.2.60", corvane::Device::EncodeDevice, 1);
    CBroadcastTarget other("Yard", "192.0.2.61", corvane::Device::EncodeDevice, 2);
    queue.AddtoBroadcastQueue(&queued, 2, true, -1);
    queue.AddtoBroadcastQueue(&other, 1, true, -1);
    CBroadcastTarget sameStation("Lobby", "192.0.2.60", corvane::Device::EncodeDevice, 1);
    CBroadcastTarget sameAddressOtherKind("Lobby", "192.0.2.60", corvane::Device::AlarmHost, 1);
    EXPECT_FALSE(Mgr().DeviceIsBroadcast(nullptr, 1));
    EXPECT_FALSE(Mgr().DeviceIsBroadcast(&sameStation, 1)) << "queued on channel 2 only";
    EXPECT_TRUE(Mgr().DeviceIsBroadcast(&sameStation, 2));
    EXPECT_FALSE(Mgr().DeviceIsBroadcast(&sameAddressOtherKind, 2));

    EXPECT_TRUE(Mgr().StopDeviceBroadcast(&queued, 2));
    EXPECT_FALSE(Mgr().DeviceIsBroadcast(&sameStation, 2));
    EXPECT_TRUE(Mgr().StopDeviceBroadcast(&queued, 2)) << "also when not queued";
    QVector<CBroadcastDevice> left;
    queue.GetBroadcastedDevices(left);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].pDevice, &other);
    queue.RemoveFromBroadcastQueue(&other, 1);
}

TEST_F(AlarmForHelpMgrTest, WithoutTheMakerDevicePlugInNoCameraIsTheStations)
{
    EXPECT_FALSE(Mgr().CompareCameraID(kStation, 1));
}

}  // namespace alarm_for_help_mgr_test
