#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace device_config_test {

using simsite::CDeviceConfig;
using simsite::CSite;
using simsite::DeviceInfo;

std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

TEST(DeviceConfigTest, BlockKindsPairTheirReadAndWriteCommands)
{
    struct Case
    {
        std::uint32_t read;
        std::uint32_t write;
        std::uint32_t size;
    };
    const Case cases[] = {
        {1004, 1005, 508},  {1008, 1009, 2620},  {1252, 1253, 92},     {1240, 1241, 2340},  {1282, 1283, 596},
        {1280, 1281, 1840}, {3366, 3367, 920},   {5052, 5051, 31876},  {6179, 6180, 77140}, {1100, 1101, 180},
        {1028, 1029, 1372}, {1062, 1063, 50792}, {6185, 6186, 164104}, {1026, 1027, 280},   {1250, 1251, 276},
        {3352, 3353, 892},  {1242, 1243, 276},   {1244, 1245, 276},    {1246, 1247, 276},   {1052, 1053, 1284},
    };
    for (const Case& c : cases) {
        const simsite::ConfigBlockKind* byRead = simsite::FindConfigBlockByRead(c.read);
        ASSERT_NE(byRead, nullptr) << c.read;
        EXPECT_EQ(byRead, simsite::FindConfigBlockByWrite(c.write)) << c.read;
        EXPECT_EQ(byRead, simsite::FindConfigBlock(c.read)) << c.read;
        EXPECT_EQ(byRead, simsite::FindConfigBlock(c.write)) << c.read;
        EXPECT_EQ(byRead->size, c.size) << c.read;
    }
    EXPECT_EQ(simsite::FindConfigBlockByRead(1009), nullptr) << "a write command reads nothing";
    EXPECT_EQ(simsite::FindConfigBlockByWrite(1), nullptr);
}

TEST(DeviceConfigTest, UnwrittenBlocksReadAsDefaultsAndRecordsRecordAllDayContinuously)
{
    const CDeviceConfig config;
    const std::vector<std::uint8_t> record = *config.Read("DEV", simsite::kRecordScheduleBlock, 1);
    ASSERT_EQ(record.size(), 2620u);
    EXPECT_EQ(WordAt(record, 0), 2620u) << "size word";
    EXPECT_EQ(WordAt(record, 4), 1u) << "recording on";
    for (std::size_t day = 0; day < 7; ++day) {
        EXPECT_EQ(record[8 + 64 * day], 1) << "whole day, day " << day;
        EXPECT_EQ(record[9 + 64 * day], 0) << "continuous, day " << day;
        const std::size_t slot = 456 + 288 * day;
        EXPECT_EQ(std::vector<std::uint8_t>(record.begin() + slot, record.begin() + slot + 5),
                  (std::vector<std::uint8_t>{0, 0, 24, 0, 0}))
            << "slot 0 from 00:00 to 24:00, continuous, day " << day;
    }

    const std::vector<std::uint8_t> holiday = *config.Read("DEV", simsite::kHolidayRecordBlock, 1);
    EXPECT_EQ(holiday[4], 1) << "whole holiday";
    EXPECT_EQ(holiday[10], 24);

    const std::vector<std::uint8_t> capture = *config.Read("DEV", 1282, 1);
    EXPECT_EQ(WordAt(capture, 0), 596u);
    EXPECT_EQ(std::vector<std::uint8_t>(capture.begin() + 4, capture.end()), std::vector<std::uint8_t>(592, 0));
    EXPECT_FALSE(config.Read("DEV", 1009, 1).has_value()) << "no block is read with a write command";

    const std::vector<std::uint8_t> clock = *config.Read("DEV", simsite::kDeviceTimeBlock, 0);
    EXPECT_EQ(clock, std::vector<std::uint8_t>(24, 0)) << "the time record has no size word";
}

TEST(DeviceConfigTest, BlocksAreKeptPerDeviceKindAndChannelAndChangedOnlyByWrites)
{
    CDeviceConfig config;
    std::vector<std::uint8_t> changed(92, 7);
    EXPECT_TRUE(config.Write("DEV-1", simsite::kHolidayRecordBlock, 2, changed));
    EXPECT_FALSE(config.Write("DEV-1", simsite::kHolidayRecordBlock, 2, std::vector<std::uint8_t>(91, 1)))
        << "a block of another size is refused";
    EXPECT_FALSE(config.Write("DEV-1", 1253, 2, changed)) << "blocks are named by their read command";

    EXPECT_EQ(*config.Read("DEV-1", simsite::kHolidayRecordBlock, 2), changed);
    EXPECT_NE(*config.Read("DEV-1", simsite::kHolidayRecordBlock, 1), changed) << "another channel";
    EXPECT_NE(*config.Read("DEV-2", simsite::kHolidayRecordBlock, 2), changed) << "another device";

    config.Reset();
    EXPECT_NE(*config.Read("DEV-1", simsite::kHolidayRecordBlock, 2), changed);
}

TEST(DeviceConfigTest, GroupedBlocksAreKeptPerChannelGroup)
{
    CDeviceConfig config;
    std::vector<std::uint8_t> group1 = *config.Read("DEV", 3352, 4, 1);
    group1[4] = 1;
    ASSERT_TRUE(config.Write("DEV", 3352, 4, 1, group1));

    EXPECT_EQ(*config.Read("DEV", 3352, 4, 1), group1);
    EXPECT_EQ((*config.Read("DEV", 3352, 4, 0))[4], 0) << "group 0 of the channel";
    EXPECT_EQ((*config.Read("DEV", 3352, 4))[4], 0) << "a call without a group reads group 0";
    EXPECT_EQ((*config.Read("DEV", 3352, 4, 2))[4], 0) << "another group";
    EXPECT_EQ((*config.Read("DEV", 3352, 5, 1))[4], 0) << "the same group of another channel";
}

TEST(DeviceConfigTest, InitialBytesShowUntilTheBlockIsWritten)
{
    CDeviceConfig config;
    EXPECT_TRUE(config.SetInitial("DEV", 3352, 1, 1, {{4, 1}, {5, 60}}));
    EXPECT_TRUE(config.SetInitial("DEV", 3352, 1, 1, {{6, 1}})) << "a later patch adds to the first";
    EXPECT_FALSE(config.SetInitial("DEV", 3352, 1, 1, {{892, 1}})) << "past the block";
    EXPECT_FALSE(config.SetInitial("DEV", 3353, 1, 1, {{4, 1}})) << "blocks are named by their read command";

    std::vector<std::uint8_t> block = *config.Read("DEV", 3352, 1, 1);
    EXPECT_EQ(WordAt(block, 0), 892u) << "over the default";
    EXPECT_EQ((std::vector<std::uint8_t>(block.begin() + 4, block.begin() + 7)), (std::vector<std::uint8_t>{1, 60, 1}));
    EXPECT_EQ((*config.Read("DEV", 3352, 1, 0))[4], 0) << "only that group";

    block[5] = 20;
    block[4] = 0;
    ASSERT_TRUE(config.Write("DEV", 3352, 1, 1, block));
    EXPECT_EQ(*config.Read("DEV", 3352, 1, 1), block) << "what the device was given wins";

    config.Reset();
    EXPECT_EQ((*config.Read("DEV", 3352, 1, 1))[5], 0) << "a reset forgets the initial bytes";
}

TEST(DeviceConfigTest, AFaultOfTheCommandComesBeforeOneOfEveryCommand)
{
    CDeviceConfig config;
    EXPECT_FALSE(config.Fault("DEV", 1243).has_value());
    config.SetFault("DEV", simsite::kEveryConfigCommand, {0, 10});
    config.SetFault("DEV", 1243, {23, 0});

    struct Case
    {
        const char* device;
        std::uint32_t command;
        bool faulty;
        std::uint32_t error;
        int delayMs;
    };
    const Case cases[] = {
        {"DEV", 1243, true, 23, 0},    // its own fault
        {"DEV", 1242, true, 0, 10},    // every command of the device
        {"OTHER", 1243, false, 0, 0},  // another device
    };
    for (const Case& c : cases) {
        const std::optional<simsite::ConfigFault> fault = config.Fault(c.device, c.command);
        ASSERT_EQ(fault.has_value(), c.faulty) << c.device << " " << c.command;
        if (fault) {
            EXPECT_EQ(fault->errorCode, c.error) << c.command;
            EXPECT_EQ(fault->delayMs, c.delayMs) << c.command;
        }
    }

    config.ClearFault("DEV", 1243);
    EXPECT_EQ(config.Fault("DEV", 1243)->errorCode, 0u) << "the device-wide fault is left";
    config.Reset();
    EXPECT_FALSE(config.Fault("DEV", 1242).has_value());
}

TEST(DeviceConfigTest, ADelayPassesThroughThePauseATestGives)
{
    CDeviceConfig config;
    std::vector<int> paused;
    config.SetPause([&](int milliseconds) { paused.push_back(milliseconds); });
    config.Wait(10);
    config.Wait(0);
    config.Reset();
    config.Wait(3);
    EXPECT_EQ(paused, (std::vector<int>{10, 3})) << "no pause for nothing; a reset keeps the pause";
}

TEST(DeviceConfigTest, StatusWordsAndRebootsAreKeptUntilReset)
{
    CDeviceConfig config;
    EXPECT_EQ(config.Status("DEV", 3366, 1), 0u);
    config.SetStatus("DEV", 3366, 1, 17);
    EXPECT_EQ(config.Status("DEV", 3366, 1), 17u);
    EXPECT_EQ(config.Status("DEV", 3366, 2), 0u);

    config.Reboot("DEV");
    config.Reboot("DEV");
    EXPECT_EQ(config.RebootCount("DEV"), 2);
    EXPECT_EQ(config.RebootCount("OTHER"), 0);

    config.Reset();
    EXPECT_EQ(config.Status("DEV", 3366, 1), 0u);
    EXPECT_EQ(config.RebootCount("DEV"), 0);
}

TEST(DeviceConfigTest, AbilityRepliesAreKeptPerDeviceTypeAndChannelUntilReset)
{
    CDeviceConfig config;
    EXPECT_FALSE(config.Ability("DEV", 0x402, 1).has_value()) << "not offered until set";
    config.SetAbility("DEV", 0x402, 1, {1, 2, 3});
    EXPECT_EQ(*config.Ability("DEV", 0x402, 1), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(config.Ability("DEV", 0x402, 2).has_value());
    EXPECT_FALSE(config.Ability("OTHER", 0x402, 1).has_value());
    config.Reset();
    EXPECT_FALSE(config.Ability("DEV", 0x402, 1).has_value());
}

TEST(DeviceConfigTest, TheCallDelayRunsBeforeEveryCallIsJournalled)
{
    CSite site;
    std::vector<std::string> delayed;
    std::size_t journalledBefore = 0;
    site.SetCallDelay([&](const std::string& function) {
        delayed.push_back(function);
        journalledBefore = site.GetJournal().size();
    });
    site.Call("NVX_GetDVRConfig", {});
    site.Call("NVX_RebootDVR", {});
    EXPECT_EQ(delayed, (std::vector<std::string>{"NVX_GetDVRConfig", "NVX_RebootDVR"}));
    EXPECT_EQ(journalledBefore, 1u) << "the second call waited before it was journalled";

    site.Reset();
    site.Call("Again", {});
    EXPECT_EQ(delayed.size(), 3u) << "a reset keeps the delay";
}

TEST(DeviceConfigTest, ResettingTheSiteForgetsTheBlocks)
{
    CSite site;
    site.Config().Write("DEV", simsite::kHolidayRecordBlock, 1, std::vector<std::uint8_t>(92, 3));
    site.Config().Reboot("DEV");
    site.Reset();
    EXPECT_EQ((*site.Config().Read("DEV", simsite::kHolidayRecordBlock, 1))[5], 0);
    EXPECT_EQ(site.Config().RebootCount("DEV"), 0);
}

TEST(DeviceConfigTest, StandardConfigurationCommandsNameTheirRecord)
{
    struct Case
    {
        std::uint32_t command;
        std::optional<std::uint32_t> record;
        std::uint32_t size;
    };
    const Case cases[] = {
        {3503, simsite::kStdEventOffset, 1320},
        {3506, simsite::kStdRegionOffset, 148},
        {3570, simsite::kStdTriggerOffset, 31180},
        {3573, simsite::kStdScheduleOffset, 388},
        {3574, std::nullopt, 0},
        {3502, std::nullopt, 0},
        {3575, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(simsite::StdConfigRecord(c.command), c.record);
        const simsite::ConfigBlockKind* kind = simsite::FindConfigBlock(c.command);
        ASSERT_EQ(kind != nullptr, c.record.has_value());
        if (kind) {
            EXPECT_EQ(kind->size, c.size);
        }
    }
    EXPECT_FALSE(simsite::FindConfigBlock(3506)->sizeWord) << "a region begins with its point count";
}

TEST(DeviceConfigTest, APtzLockWrittenByAnyClientHoldsUntilItsTimeRunsOut)
{
    CDeviceConfig config;
    config.SetPtzLockSeconds(2);
    std::vector<std::uint8_t> lock(128, 0);
    lock[0] = 128;
    lock[4] = 1;
    ASSERT_TRUE(config.Write("dome", simsite::kPtzLockBlock, 3, lock));
    EXPECT_EQ(config.PtzLockLeft("dome", 3), 2);
    EXPECT_EQ(config.PtzLockLeft("dome", 4), 0) << "another channel holds no lock";
    EXPECT_EQ(config.TickPtzLock("dome", 3), 1);
    EXPECT_EQ(config.Read("dome", simsite::kPtzLockBlock, 3)->at(4), 1);
    EXPECT_EQ(config.TickPtzLock("dome", 3), 0);
    EXPECT_EQ(config.Read("dome", simsite::kPtzLockBlock, 3)->at(4), 0) << "the expired lock reads as unlocked";
    EXPECT_EQ(config.TickPtzLock("dome", 3), 0);

    ASSERT_TRUE(config.Write("dome", simsite::kPtzLockBlock, 3, lock));
    lock[4] = 0;
    ASSERT_TRUE(config.Write("dome", simsite::kPtzLockBlock, 3, lock));
    EXPECT_EQ(config.PtzLockLeft("dome", 3), 0) << "the unlock releases it";

    lock[4] = 1;
    ASSERT_TRUE(config.Write("dome", simsite::kPtzLockBlock, 3, lock));
    config.Reset();
    EXPECT_EQ(config.PtzLockLeft("dome", 3), 0);
    ASSERT_TRUE(config.Write("dome", simsite::kPtzLockBlock, 3, lock));
    EXPECT_EQ(config.PtzLockLeft("dome", 3), 180) << "a reset restores the lock time";
}

// A help-call station's electric lock opens for its open duration and closes
// again; the siren switched meanwhile does not hold it open longer.
TEST(DeviceConfigTest, AStationsOpenedLockClosesAgainAfterItsOpenDuration)
{
    CDeviceConfig config;
    std::int64_t nowMs = 1'000'000;
    config.SetClock([&nowMs] { return nowMs; });
    config.SetStationLockSeconds(5);
    const auto lockByte = [&config] { return config.Read("HCS-1", simsite::kStationOutputsBlock, -1)->at(5); };
    const auto write = [&config](std::size_t place, std::uint8_t value) {
        std::vector<std::uint8_t> outputs = *config.Read("HCS-1", simsite::kStationOutputsBlock, -1);
        outputs[place] = value;
        return config.Write("HCS-1", simsite::kStationOutputsBlock, -1, outputs);
    };
    ASSERT_TRUE(write(5, 1));
    nowMs += 3'000;
    ASSERT_TRUE(write(6, 1)) << "the siren";
    nowMs += 1'999;
    EXPECT_EQ(lockByte(), 1);
    nowMs += 1;
    EXPECT_EQ(lockByte(), 0) << "closed five seconds after the opening";
    EXPECT_EQ(config.Read("HCS-1", simsite::kStationOutputsBlock, -1)->at(6), 1) << "the siren stays on";

    nowMs += 40 * 60'000;
    ASSERT_TRUE(write(5, 1)) << "opened again from a later call";
    EXPECT_EQ(lockByte(), 1);
    nowMs += 5'000;
    EXPECT_EQ(lockByte(), 0);
    ASSERT_TRUE(write(5, 1));
    ASSERT_TRUE(write(5, 0));
    EXPECT_EQ(lockByte(), 0) << "closed by hand";

    // A lock an earlier run kept open in the store has no opening time here.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string store = folder.filePath("config.json").toStdString();
    ASSERT_TRUE(config.AttachStore(store));
    ASSERT_TRUE(write(5, 1));
    CDeviceConfig restarted;
    ASSERT_TRUE(restarted.AttachStore(store));
    EXPECT_EQ(restarted.Read("HCS-1", simsite::kStationOutputsBlock, -1)->at(5), 0);
}

}  // namespace device_config_test
