#include "ui/EventManagement/StdEventRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace std_event_records_test {

using simsite::CSite;
using simsite::Outcome;

constexpr int kLogin = 7;
constexpr char kGuid[] = "GUID-RULES";
constexpr std::uint32_t kBase = 3521;  // loitering
constexpr int kChannel = 2;

class StdEventRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site().Reset();
        ASSERT_TRUE(Site().AddDevice(kLogin, simsite::DeviceInfo{kGuid, "Hall camera", "10.0.0.9", 8000, 4}));
    }
    void TearDown() override { Site().Reset(); }

    static CSite& Site() { return *CSite::Instance(); }

    // A region as the device keeps it: a triangle and the event's bytes.
    static NVX_STD_REGION DeviceRegion(int id)
    {
        NVX_STD_REGION region{};
        region.dwPointNum = 3;
        region.struPos[0] = {0.1f * id, 0.2f};
        region.struPos[9] = {0.5f, 0.5f};  // beyond what a drawing holds
        region.byEventRes[CStdEventRecords::kSensitivityByte] = static_cast<std::uint8_t>(10 * id);
        region.byEventRes[CStdEventRecords::kTimeByte] = static_cast<std::uint8_t>(id);
        return region;
    }
    static void PutRegion(int id, const NVX_STD_REGION& region)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&region);
        ASSERT_TRUE(Site().Config().Write(kGuid, kBase + 2, kChannel, id, {bytes, bytes + sizeof(region)}));
    }
    static NVX_STD_REGION StoredRegion(int id)
    {
        NVX_STD_REGION region{};
        std::memcpy(&region, Site().Config().Read(kGuid, kBase + 2, kChannel, id)->data(), sizeof(region));
        return region;
    }
    // The command and the condition's words of each standard-configuration call.
    static std::vector<std::string> Calls(const char* function)
    {
        std::vector<std::string> calls;
        for (const simsite::SdkCall& call : Site().GetCalls(function))
            calls.push_back(call.arguments[1] + ":" + call.arguments[3]);
        return calls;
    }

    Corvane::CStreamCfgBusiness m_access;
    std::unique_ptr<CStdEventRecords> m_records = std::make_unique<CStdEventRecords>(kBase);
};

TEST_F(StdEventRecordsTest, AReadTakesEveryRegionIntoItsSlotInDeviceOrder)
{
    for (int id = 1; id <= 3; ++id)
        PutRegion(id, DeviceRegion(id));
    ASSERT_TRUE(m_records->Read(m_access, kLogin, kChannel, 3));

    const std::vector<std::string> expected{"3521:02000000",
                                            "3523:0c0000000200000001000000",
                                            "3523:0c0000000200000002000000",
                                            "3523:0c0000000200000003000000",
                                            "3527:02000000",
                                            "3525:02000000"};
    EXPECT_EQ(Calls("NVX_GetSTDConfig"), expected) << "event, regions 1 to 3, schedule, trigger";
    for (int index = 0; index < 3; ++index) {
        const NVX_STD_REGION region = DeviceRegion(index + 1);
        EXPECT_EQ(std::memcmp(m_records->Region(index), &region, sizeof(region)), 0) << "slot " << index;
    }
    EXPECT_EQ(m_records->Trigger().dwSize, sizeof(NVX_STD_TRIGGER));
    EXPECT_EQ(m_records->Schedule().struAlarmTime[3][0].byStopHour, 24) << "the device's all-day schedule";
    EXPECT_FALSE(m_records->Changed(true)) << "what was read is the loaded copy";
}

TEST_F(StdEventRecordsTest, MoreRegionsThanSlotsReadOnlyTheEightSlots)
{
    ASSERT_TRUE(m_records->Read(m_access, kLogin, kChannel, 12));
    EXPECT_EQ(Site().GetCalls("NVX_GetSTDConfig").size(), 1u + 8u + 2u);
    EXPECT_EQ(m_records->Region(8), nullptr);
    EXPECT_EQ(m_records->Region(-1), nullptr);
    NVX_STD_REGION scratch{};
    EXPECT_FALSE(m_records->ReadRegion(m_access, kLogin, kChannel, 8, scratch)) << "no region 9 is asked for";
    EXPECT_EQ(Site().GetCalls("NVX_GetSTDConfig").size(), 11u);
}

TEST_F(StdEventRecordsTest, AFailedReadStopsAndLeavesNothingOfAnEarlierCamera)
{
    PutRegion(1, DeviceRegion(1));
    ASSERT_TRUE(m_records->Read(m_access, kLogin, kChannel, 2));
    m_records->Schedule().struAlarmTime[0][0] = {1, 2, 3, 4};
    m_records->Trigger().dwRelAlarmOut[0] = 5;

    // The next camera answers its event and region 1, then refuses region 2.
    m_records->Reset(0);
    Site().ClearJournal();
    Site().ScriptOutcome("NVX_GetSTDConfig", Outcome::Success());
    Site().ScriptOutcome("NVX_GetSTDConfig", Outcome::Success());
    Site().ScriptOutcome("NVX_GetSTDConfig", Outcome::Failure(NVX_ERR_PARAMETER));
    EXPECT_FALSE(m_records->Read(m_access, kLogin, kChannel, 4));
    EXPECT_EQ(Site().GetCalls("NVX_GetSTDConfig").size(), 3u) << "nothing is asked after the refusal";
    EXPECT_EQ(m_records->Region(0)->dwPointNum, 3u);
    EXPECT_EQ(m_records->Schedule().struAlarmTime[0][0].byStartHour, 0) << "no schedule of the camera before";
    EXPECT_EQ(m_records->Trigger().dwRelAlarmOut[0], NVX_EMPTY_ENTRY) << "no linkage of the camera before";
}

TEST_F(StdEventRecordsTest, AWriteSendsTheEventTheChosenRegionTheTriggerAndTheSchedule)
{
    ASSERT_TRUE(m_records->Read(m_access, kLogin, kChannel, 4));
    for (int index = 0; index < 4; ++index)
        *m_records->Region(index) = DeviceRegion(index + 1);
    m_records->Schedule().dwSize = 0;
    Site().ClearJournal();
    ASSERT_TRUE(m_records->Write(m_access, kLogin, kChannel, 1));

    const std::vector<std::string> expected{"3522:02000000", "3524:0c0000000200000002000000", "3526:02000000",
                                            "3528:02000000"};
    EXPECT_EQ(Calls("NVX_SetSTDConfig"), expected);
    EXPECT_EQ(m_records->Schedule().dwSize, 388u);
    const NVX_STD_REGION second = DeviceRegion(2);
    const NVX_STD_REGION stored = StoredRegion(2);
    EXPECT_EQ(std::memcmp(&second, &stored, sizeof(second)), 0);
    EXPECT_EQ(StoredRegion(3).dwPointNum, 0u) << "the other regions travel in the event record only";

    Site().ClearJournal();
    ASSERT_TRUE(m_records->Write(m_access, kLogin, kChannel, -1));
    EXPECT_EQ(Site().GetCalls("NVX_SetSTDConfig").size(), 3u) << "no region is written without a selected one";

    Site().ClearJournal();
    Site().ScriptOutcome("NVX_SetSTDConfig", Outcome::Success());
    Site().ScriptOutcome("NVX_SetSTDConfig", Outcome::Failure(NVX_ERR_PARAMETER));
    EXPECT_FALSE(m_records->Write(m_access, kLogin, kChannel, 0));
    EXPECT_EQ(Site().GetCalls("NVX_SetSTDConfig").size(), 2u) << "the writing stops at the refusal";
}

TEST_F(StdEventRecordsTest, TriggerListsEndAtTheFirstEmptyEntryAndIgnoreWhatNoRowShows)
{
    NVX_STD_TRIGGER& trigger = m_records->Trigger();
    const std::uint32_t outputs[] = {0, 33, 5000, NVX_EMPTY_ENTRY, 7};
    std::copy(std::begin(outputs), std::end(outputs), trigger.dwRelAlarmOut);
    const std::uint32_t channels[] = {1, 513, 0, 3, NVX_EMPTY_ENTRY, 5};
    std::copy(std::begin(channels), std::end(channels), trigger.dwRelRecordChan);

    const std::vector<bool> outMarks = m_records->AlarmOutMarks();
    ASSERT_EQ(outMarks.size(), 4128u);
    EXPECT_TRUE(outMarks[0] && outMarks[33]);
    EXPECT_FALSE(outMarks[7]) << "after the list's end";
    EXPECT_EQ(std::count(outMarks.begin(), outMarks.end(), true), 2);
    const std::vector<bool> chanMarks = m_records->RecordChanMarks();
    ASSERT_EQ(chanMarks.size(), 512u);
    EXPECT_TRUE(chanMarks[0] && chanMarks[2]) << "channel k + 1 marks row k";
    EXPECT_EQ(std::count(chanMarks.begin(), chanMarks.end(), true), 2);

    m_records->StoreAlarmOuts({3, 40});
    EXPECT_EQ(trigger.dwRelAlarmOut[0], 3u);
    EXPECT_EQ(trigger.dwRelAlarmOut[1], 40u);
    EXPECT_EQ(trigger.dwRelAlarmOut[2], NVX_EMPTY_ENTRY);
    EXPECT_EQ(trigger.dwRelAlarmOut[4], NVX_EMPTY_ENTRY) << "the old tail is gone";
    m_records->StoreRecordChans({0, 32});
    EXPECT_EQ(trigger.dwRelRecordChan[0], 1u);
    EXPECT_EQ(trigger.dwRelRecordChan[1], 33u);
    EXPECT_EQ(trigger.dwRelRecordChan[5], NVX_EMPTY_ENTRY);
}

TEST_F(StdEventRecordsTest, RevertBringsBackEveryRecordAndTheWideFlagCanBeLeftOut)
{
    ASSERT_TRUE(m_records->Read(m_access, kLogin, kChannel, 2));
    m_records->Region(1)->byEventRes[CStdEventRecords::kWideFlagByte] = 1;
    EXPECT_TRUE(m_records->Changed(true));
    EXPECT_FALSE(m_records->Changed(false)) << "the wide flag alone is no change";

    m_records->Schedule().struAlarmTime[6][7] = {1, 0, 2, 0};
    m_records->StoreAlarmOuts({2});
    m_records->Trigger().dwHandleType |= 0x08;
    EXPECT_FALSE(m_records->AlarmOutsAsLoaded());
    m_records->Revert();
    EXPECT_FALSE(m_records->Changed(true)) << "event, schedule and trigger all as loaded";
    EXPECT_TRUE(m_records->AlarmOutsAsLoaded());
}

TEST(StdEventRecordsRegion, TheWideTimeIsLittleEndianBehindTheNarrowOne)
{
    NVX_STD_REGION region{};
    CStdEventRecords::SetByte(region, CStdEventRecords::kTimeByte, 9);
    CStdEventRecords::SetWideTime(region, 600);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&region);
    EXPECT_EQ(bytes[85], 9);
    EXPECT_EQ(bytes[86], 600 & 0xFF);
    EXPECT_EQ(bytes[87], 600 >> 8);
    EXPECT_EQ(CStdEventRecords::WideTime(region), 600);
}

}  // namespace std_event_records_test
