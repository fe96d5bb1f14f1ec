#include "DevicePlugins/MarbDeviceManager.h"

#include "SimulatedSite/SiteFile.h"
#include "logical/PublicInterface/ACSLinkageAbilityStruct.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace site_marb_device_access_test {

using DevicePlugins::CMarbDeviceManager;

const char kMainEntrance[] = "4f6b1c2a-8d3e-4a51-9c07-1e2f3a4b5c03";
const char kStaffGate[] = "4f6b1c2a-8d3e-4a51-9c07-1e2f3a4b5c60";
const char kLobbyRecorder[] = "4f6b1c2a-8d3e-4a51-9c07-1e2f3a4b5c01";

template <class Record>
std::vector<std::string> Names(const std::vector<Record>& records, std::string Record::*name)
{
    std::vector<std::string> names;
    for (const Record& record : records)
        names.push_back(record.*name);
    return names;
}

class SiteMarbDeviceAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(simsite::CSiteFile::Load(m_site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    }

    std::unique_ptr<corvane::IAbstractMarbDevice, std::function<void(corvane::IAbstractMarbDevice*)>> Copy(
        const std::string& guid)
    {
        return {m_manager.CreateAbstractMarbDeviceCopy(guid),
                [this](corvane::IAbstractMarbDevice* device) { m_manager.DestroyAbstractMarbDeviceCopy(device); }};
    }

    simsite::CSite m_site;
    CMarbDeviceManager m_manager{m_site};
};

TEST_F(SiteMarbDeviceAccessTest, TheDemoControllersReportTheirLinkageCapability)
{
    struct Case
    {
        const char* guid;
        int capacity;
        std::size_t sources;
        std::vector<std::string> modes;
        std::string playModes;
    };
    const Case cases[] = {
        {kMainEntrance, 64, 18, {"Event", "CardNo", "MAC"}, "Close,SinglePlay,CyclePlay"},
        {kStaffGate, 16, 9, {"Event", "CardNo"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        const auto device = Copy(c.guid);
        ASSERT_NE(device, nullptr);
        corvane::ACSLinkageAbilityStruct ability;
        ASSERT_TRUE(device->GetACSLinkageAbility(ability));
        EXPECT_EQ(ability.MaxLinkageCount, c.capacity);
        EXPECT_EQ(ability.SourceAbility.size(), c.sources);
        EXPECT_EQ(ability.ModeAbility, c.modes);
        EXPECT_EQ(ability.AudioPlayModes, c.playModes);
        EXPECT_FALSE(ability.LadderControl);
        EXPECT_NE(std::find(ability.TargetAbility.begin(), ability.TargetAbility.end(), "door"),
                  ability.TargetAbility.end());
    }
}

TEST_F(SiteMarbDeviceAccessTest, AControllerListsEachKindOfElementInTheSitesOrder)
{
    const auto device = Copy(kMainEntrance);
    ASSERT_NE(device, nullptr);
    std::vector<corvane::AbstractAlarmInputStruct> inputs;
    std::vector<corvane::AbstractAlarmInputStruct> caseInputs;
    std::vector<corvane::AbstractACSDoorStruct> doors;
    std::vector<corvane::AbstractACSCardReaderStruct> readers;
    ASSERT_TRUE(device->GetAlarmInputStructs(inputs));
    ASSERT_TRUE(device->GetCaseAlarmInputStructs(caseInputs));
    ASSERT_TRUE(device->GetDoorStructs(doors));
    ASSERT_TRUE(device->GetCardReaderStructs(readers));
    using Input = corvane::AbstractAlarmInputStruct;
    EXPECT_EQ(Names(inputs, &Input::AlarmInputName), (std::vector<std::string>{"Door Forced", "Door Held Open"}));
    EXPECT_EQ(Names(caseInputs, &Input::AlarmInputName),
              (std::vector<std::string>{"Controller Tamper", "Fire Button"}));
    EXPECT_NE(caseInputs[0].AlarmInputGUID, inputs[0].AlarmInputGUID) << "a case input is no alarm input";
    EXPECT_EQ(Names(doors, &corvane::AbstractACSDoorStruct::DoorName),
              (std::vector<std::string>{"Front Door", "Turnstile A", "Turnstile B", "Goods Door"}));
    EXPECT_EQ(readers.size(), 4u);
    EXPECT_EQ(readers[2].CardReaderNo, 3u);
    EXPECT_EQ(device->GetAlarmOutputCount(), 2u);

    corvane::AbstractACSDoorStruct door;
    ASSERT_TRUE(device->GetDoorStructByGUID(door, doors[1].DoorGUID));
    EXPECT_EQ(door.DoorNo, 2u);
    EXPECT_FALSE(device->GetDoorStructByGUID(door, "no-such-door"));

    const auto gate = Copy(kStaffGate);
    std::vector<corvane::AbstractRegionStruct> zones;
    ASSERT_TRUE(gate->GetRegionStructs(zones));
    EXPECT_EQ(Names(zones, &corvane::AbstractRegionStruct::RegionName), (std::vector<std::string>{"Staff Yard"}));
}

TEST_F(SiteMarbDeviceAccessTest, ADeviceThatIsNoAccessControllerReportsNone)
{
    const auto recorder = Copy(kLobbyRecorder);
    ASSERT_NE(recorder, nullptr);
    corvane::ACSLinkageAbilityStruct ability;
    ability.MaxLinkageCount = 7;
    std::vector<corvane::AbstractACSDoorStruct> doors;
    EXPECT_FALSE(recorder->GetACSLinkageAbility(ability));
    EXPECT_EQ(ability.MaxLinkageCount, 7) << "left as it was";
    EXPECT_FALSE(recorder->GetDoorStructs(doors)) << "a recorder lists no access-control doors";
    EXPECT_TRUE(doors.empty());
}

}  // namespace site_marb_device_access_test
