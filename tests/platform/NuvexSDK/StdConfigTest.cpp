#include "NuvexSDK/EventRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "SimulatedSite/Site.h"

namespace std_config_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kLogin = 6;
constexpr char kGuid[] = "GUID-STD";
constexpr std::uint32_t kBase = 3566;  // object removal

class StdConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, DeviceInfo{kGuid, "Hall camera", "10.0.0.8", 8000, 4}));
    }
    void TearDown() override
    {
        Site()->Config().SetPause(nullptr);
        Site()->Reset();
    }

    static CSite* Site() { return CSite::Instance(); }

    template <class Record>
    static bool Get(std::uint32_t command, const void* condition, std::uint32_t conditionSize, Record& out)
    {
        tagNVX_STD_CONFIG call{};
        call.lpCondBuffer = const_cast<void*>(condition);
        call.dwCondSize = conditionSize;
        call.lpOutBuffer = &out;
        call.dwOutSize = sizeof(out);
        return NVX_GetSTDConfig(kLogin, command, &call);
    }

    template <class Record>
    static bool Set(std::uint32_t command, const void* condition, std::uint32_t conditionSize, Record& in)
    {
        tagNVX_STD_CONFIG call{};
        call.lpCondBuffer = const_cast<void*>(condition);
        call.dwCondSize = conditionSize;
        call.lpInBuffer = &in;
        call.dwInSize = sizeof(in);
        return NVX_SetSTDConfig(kLogin, command, &call);
    }
};

TEST_F(StdConfigTest, ANewDeviceHasEmptyLinkageAndIsArmedAllDay)
{
    const std::uint32_t channel = 1;
    NVX_STD_EVENT event{};
    ASSERT_TRUE(Get(kBase, &channel, 4, event));
    EXPECT_EQ(event.dwSize, 1320u);
    EXPECT_EQ(event.byEnable, 0);

    const auto trigger = std::make_unique<NVX_STD_TRIGGER>();
    ASSERT_TRUE(Get(kBase + 4, &channel, 4, *trigger));
    EXPECT_EQ(trigger->dwSize, 31180u);
    EXPECT_EQ(trigger->dwRelAlarmOut[0], NVX_EMPTY_ENTRY);
    EXPECT_EQ(trigger->dwRelAlarmOut[NVX_MAX_ALARMOUT_V40 - 1], NVX_EMPTY_ENTRY);
    EXPECT_EQ(trigger->dwRelRecordChan[0], NVX_EMPTY_ENTRY);

    NVX_STD_SCHEDULE schedule{};
    ASSERT_TRUE(Get(kBase + 6, &channel, 4, schedule));
    EXPECT_EQ(schedule.dwSize, 388u);
    for (const auto& day : schedule.struAlarmTime)
        EXPECT_EQ(day[0].byStopHour, 24);
    EXPECT_EQ(schedule.struAlarmTime[0][1].byStopHour, 0);
}

TEST_F(StdConfigTest, RecordsWrittenAreReadBackPerChannelAndRegion)
{
    // A record of every kind, on every event base.
    for (std::uint32_t base = 3503; base <= kBase; base += 9) {
        SCOPED_TRACE(base);
        const std::uint32_t channel = 2;
        const std::uint32_t otherChannel = 3;
        NVX_STD_SCHEDULE schedule{};
        ASSERT_TRUE(Get(base + 6, &channel, 4, schedule));
        schedule.struAlarmTime[2][3] = {7, 15, 8, 45};
        ASSERT_TRUE(Set(base + 7, &channel, 4, schedule));
        NVX_STD_SCHEDULE back{};
        ASSERT_TRUE(Get(base + 6, &channel, 4, back));
        EXPECT_EQ(std::memcmp(&back, &schedule, sizeof back), 0);
        ASSERT_TRUE(Get(base + 6, &otherChannel, 4, back));
        EXPECT_EQ(back.struAlarmTime[2][3].byStartHour, 0) << "another channel keeps its own schedule";
    }

    tagNVX_REGION_COND region2{12, 1, 2};
    NVX_STD_REGION region{};
    region.dwPointNum = 4;
    region.struPos[3] = {0.25f, 0.75f};
    region.byEventRes[0] = 9;
    ASSERT_TRUE(Set(kBase + 3, &region2, 12, region));
    NVX_STD_REGION back{};
    ASSERT_TRUE(Get(kBase + 2, &region2, 12, back));
    EXPECT_EQ(std::memcmp(&back, &region, sizeof back), 0);
    for (const tagNVX_REGION_COND& other : {tagNVX_REGION_COND{12, 1, 3}, tagNVX_REGION_COND{12, 2, 2}}) {
        ASSERT_TRUE(Get(kBase + 2, &other, 12, back));
        EXPECT_EQ(back.dwPointNum, 0u) << "region " << other.dwRegionID << " of channel " << other.dwChannel;
    }
    EXPECT_EQ(Site()->Config().Read(kGuid, kBase + 2, 1, 2)->at(84), 9) << "the site keeps the region as the group";
}

TEST_F(StdConfigTest, BadCallsFailWithoutTouchingBuffersOrBlocks)
{
    const std::uint32_t channel = 1;
    tagNVX_REGION_COND regionCondition{12, 1, 1};
    struct Guarded
    {
        NVX_STD_REGION region;
        std::uint8_t guard[16];
    };
    Guarded out{};
    std::memset(&out, 0xee, sizeof out);
    NVX_STD_REGION in{};
    in.dwPointNum = 3;

    struct Case
    {
        const char* what;
        bool set;
        std::uint32_t command;
        const void* condition;
        std::uint32_t conditionSize;
        std::uint32_t bufferSize;
        std::uint32_t error;
    };
    const tagNVX_REGION_COND region0{12, 1, 0};
    const tagNVX_REGION_COND region9{12, 1, 9};
    const Case cases[] = {
        {"output one byte short", false, kBase + 2, &regionCondition, 12, 147, NVX_ERR_BUFFER_TOO_SMALL},
        {"input one byte short", true, kBase + 3, &regionCondition, 12, 147, NVX_ERR_BUFFER_TOO_SMALL},
        {"region condition short", false, kBase + 2, &regionCondition, 8, 148, NVX_ERR_PARAMETER},
        {"no condition", true, kBase + 3, nullptr, 12, 148, NVX_ERR_PARAMETER},
        {"region id 0", true, kBase + 3, &region0, 12, 148, NVX_ERR_PARAMETER},
        {"region id past 8", false, kBase + 2, &region9, 12, 148, NVX_ERR_PARAMETER},
        {"channel condition short", false, kBase, &channel, 3, 148, NVX_ERR_PARAMETER},
        {"a set command to get", false, kBase + 3, &regionCondition, 12, 148, NVX_ERR_PARAMETER},
        {"a get command to set", true, kBase + 2, &regionCondition, 12, 148, NVX_ERR_PARAMETER},
        {"the unused base + 8", false, kBase - 1, &channel, 4, 148, NVX_ERR_PARAMETER},
        {"not a standard command", false, 1008, &channel, 4, 148, NVX_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagNVX_STD_CONFIG call{};
        call.lpCondBuffer = const_cast<void*>(c.condition);
        call.dwCondSize = c.conditionSize;
        if (c.set) {
            call.lpInBuffer = &in;
            call.dwInSize = c.bufferSize;
        } else {
            call.lpOutBuffer = &out;
            call.dwOutSize = c.bufferSize;
        }
        EXPECT_FALSE(c.set ? NVX_SetSTDConfig(kLogin, c.command, &call) : NVX_GetSTDConfig(kLogin, c.command, &call));
        EXPECT_EQ(NVX_GetLastError(), c.error);
        EXPECT_EQ(out.region.dwPointNum, 0xeeeeeeeeu) << "nothing was copied out";
    }
    EXPECT_FALSE(NVX_GetSTDConfig(kLogin, kBase, nullptr));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    EXPECT_EQ(Site()->Config().Read(kGuid, kBase + 2, 1, 1)->at(0), 0) << "no failed set reached the site";

    NVX_STD_EVENT event{};
    tagNVX_STD_CONFIG call{&regionCondition, 4, nullptr, 0, &event, sizeof event, {}};
    EXPECT_FALSE(NVX_GetSTDConfig(99, kBase, &call));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
}

TEST_F(StdConfigTest, CallsAreJournalledAndFailAsScripted)
{
    const tagNVX_REGION_COND condition{12, 5, 2};
    NVX_STD_REGION region{};
    ASSERT_TRUE(Get(kBase + 2, &condition, 12, region));
    const std::vector<simsite::SdkCall> calls = Site()->GetCalls("NVX_GetSTDConfig");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"6", "3568", "set", "0c0000000500000002000000", "12",
                                                            "null", "0", "set", "148"}));

    Site()->ScriptOutcome("NVX_SetSTDConfig", Outcome::Failure(40));
    region.dwPointNum = 4;
    EXPECT_FALSE(Set(kBase + 3, &condition, 12, region));
    EXPECT_EQ(NVX_GetLastError(), 40u);

    // A device fault on the read command fails the read, not the write.
    int waited = 0;
    Site()->Config().SetPause([&waited](int milliseconds) { waited += milliseconds; });
    Site()->Config().SetFault(kGuid, kBase + 2, {29, 300});
    EXPECT_FALSE(Get(kBase + 2, &condition, 12, region));
    EXPECT_EQ(NVX_GetLastError(), 29u);
    EXPECT_EQ(waited, 300);
    ASSERT_TRUE(Set(kBase + 3, &condition, 12, region));
    EXPECT_EQ(Site()->Config().Read(kGuid, kBase + 2, 5, 2)->at(0), 4);
}

}  // namespace std_config_test
