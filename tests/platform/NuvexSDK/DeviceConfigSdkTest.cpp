#include "NuvexSDK/DeviceConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "NuvexSDK/EventRecords.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

namespace device_config_sdk_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kLogin = 5;
constexpr char kGuid[] = "GUID-CAM";

class DeviceConfigSdkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        DeviceInfo camera{kGuid, "Gate camera", "10.0.0.7", 8000, 4};
        camera.password = "hunter2";
        ASSERT_TRUE(Site()->AddDevice(kLogin, camera));
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    static std::vector<std::uint8_t> Block(std::uint32_t readCommand, int channel)
    {
        return *Site()->Config().Read(kGuid, readCommand, channel);
    }
};

TEST_F(DeviceConfigSdkTest, ARecordWrittenIsReadBackAndKeptPerChannel)
{
    NVX_RECORD_V40 record{};
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 1008, 2, &record, sizeof record, &returned));
    EXPECT_EQ(returned, 2620u);
    EXPECT_EQ(record.dwRecord, 1u) << "a new device records all day";
    EXPECT_EQ(record.struRecAllDay[3].byAllDayRecord, 1);

    record.dwRecord = 0;
    record.struRecordSched[1][2] = NVX_RECORDSCHED{{8, 30, 9, 0}, 13, {}};
    ASSERT_TRUE(NVX_SetDVRConfig(kLogin, 1009, 2, &record, sizeof record));

    NVX_RECORD_V40 back{};
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 1008, 2, &back, sizeof back, &returned));
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0);
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 1008, 3, &back, sizeof back, &returned));
    EXPECT_EQ(back.dwRecord, 1u) << "channel 3 kept its own schedule";
}

TEST_F(DeviceConfigSdkTest, TheOlderRecordFormShowsTheScheduleEnableAndStreamType)
{
    NVX_RECORD_V40 record{};
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 1008, 1, &record, sizeof record, &returned));
    record.byStreamType = 1;
    ASSERT_TRUE(NVX_SetDVRConfig(kLogin, 1009, 1, &record, sizeof record));

    NVX_RECORD_V30 older{};
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 1004, 1, &older, sizeof older, &returned));
    EXPECT_EQ(returned, 508u);
    EXPECT_EQ(older.dwSize, 508u);
    EXPECT_EQ(older.dwRecord, 1u);
    EXPECT_EQ(older.byStreamType, 1);

    older.byStreamType = 0;
    older.dwRecord = 0;
    ASSERT_TRUE(NVX_SetDVRConfig(kLogin, 1005, 1, &older, sizeof older));
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 1008, 1, &record, sizeof record, &returned));
    EXPECT_EQ(record.byStreamType, 0);
    EXPECT_EQ(record.dwRecord, 0u);
    EXPECT_EQ(record.struRecAllDay[0].byAllDayRecord, 1) << "the rest of the schedule stays";
}

TEST_F(DeviceConfigSdkTest, RefusedCallsSetTheLastErrorAndChangeNothing)
{
    const std::vector<std::uint8_t> before = Block(1252, 1);
    tagNVX_HOLIDAY_RECORD holiday{};
    holiday.wAllDayRecord = 0;
    std::uint32_t returned = 0;
    struct Case
    {
        const char* name;
        std::function<bool()> call;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"unknown login", [&] { return NVX_SetDVRConfig(9, 1253, 1, &holiday, sizeof holiday); },
         NVX_ERR_UNKNOWN_LOGIN},
        {"wrong size", [&] { return NVX_SetDVRConfig(kLogin, 1253, 1, &holiday, 90); }, NVX_ERR_PARAMETER},
        {"read command", [&] { return NVX_SetDVRConfig(kLogin, 1252, 1, &holiday, sizeof holiday); },
         NVX_ERR_PARAMETER},
        {"null record", [&] { return NVX_SetDVRConfig(kLogin, 1253, 1, nullptr, sizeof holiday); }, NVX_ERR_PARAMETER},
        {"small buffer", [&] { return NVX_GetDVRConfig(kLogin, 1252, 1, &holiday, 50, &returned); },
         NVX_ERR_BUFFER_TOO_SMALL},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.call()) << c.name;
        EXPECT_EQ(NVX_GetLastError(), c.error) << c.name;
    }
    Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Failure(42));
    EXPECT_FALSE(NVX_SetDVRConfig(kLogin, 1253, 1, &holiday, sizeof holiday));
    EXPECT_EQ(NVX_GetLastError(), 42u);
    EXPECT_EQ(Block(1252, 1), before);
}

TEST_F(DeviceConfigSdkTest, TheJournalNamesTheCallButNotTheRecordsContents)
{
    NVX_DEVICECFG_V40 device{};
    device.dwSize = sizeof device;
    std::memcpy(device.byRes, "hunter2", 7);
    ASSERT_TRUE(NVX_SetDVRConfig(kLogin, 1101, -1, &device, sizeof device));
    const std::vector<simsite::SdkCall> calls = Site()->GetCalls("NVX_SetDVRConfig");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"5", "1101", "-1", "set", "180"}));
    for (const simsite::SdkCall& call : Site()->GetJournal()) {
        for (const std::string& argument : call.arguments)
            EXPECT_EQ(argument.find("hunter2"), std::string::npos) << call.function;
    }
    EXPECT_EQ(Block(1100, -1)[4], 'h') << "the device took the record";
}

TEST_F(DeviceConfigSdkTest, MultiChannelCallsReportAStatusPerChannel)
{
    Site()->Config().SetStatus(kGuid, 3366, 2, 31);
    tagNVX_CHANNEL_GROUP groups[3] = {{76, 1, 0, {}}, {76, 2, 0, {}}, {76, 3, 0, {}}};
    tagNVX_AUDIO_EXCEPTION records[3]{};
    for (auto& record : records) {
        record.dwSize = sizeof record;
        record.byRes[0] = 9;
    }
    std::uint32_t statuses[3] = {5, 5, 5};
    ASSERT_TRUE(NVX_SetDeviceConfig(kLogin, 3367, 3, groups, sizeof groups, statuses, records, sizeof records));
    EXPECT_EQ(statuses[0], 0u);
    EXPECT_EQ(statuses[1], 31u);
    EXPECT_EQ(statuses[2], 0u);
    EXPECT_EQ(Block(3366, 1)[4], 9);
    EXPECT_EQ(Block(3366, 2)[4], 0) << "the failing channel kept its block";

    tagNVX_AUDIO_EXCEPTION read[3]{};
    ASSERT_TRUE(NVX_GetDeviceConfig(kLogin, 3366, 3, groups, sizeof groups, statuses, read, sizeof read));
    EXPECT_EQ(read[2].byRes[0], 9);
    EXPECT_EQ(read[1].dwSize, 0u) << "nothing is read for the failing channel";
    EXPECT_EQ(statuses[1], 31u);

    EXPECT_FALSE(NVX_GetDeviceConfig(kLogin, 3366, 3, groups, 76, statuses, read, sizeof read))
        << "the group list is too short";
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
}

TEST_F(DeviceConfigSdkTest, GroupedCallsKeepARecordPerChannelGroup)
{
    using FaceRecord = NVX_PLAIN_RECORD<892>;  // enable byte at 4, sensitivity at 5
    tagNVX_CHANNEL_GROUP groups[2] = {{76, 2, 0, {}}, {76, 2, 1, {}}};
    FaceRecord records[2]{};
    std::uint32_t statuses[2] = {};
    ASSERT_TRUE(NVX_GetDeviceConfig(kLogin, 3352, 2, groups, sizeof groups, statuses, records, sizeof records));
    EXPECT_EQ(records[0].dwSize, 892u);
    records[0].byRes[0] = 1;
    records[0].byRes[1] = 40;
    records[1].byRes[1] = 70;
    ASSERT_TRUE(NVX_SetDeviceConfig(kLogin, 3353, 2, groups, sizeof groups, statuses, records, sizeof records));
    EXPECT_EQ(statuses[0] + statuses[1], 0u);

    struct Case
    {
        std::uint32_t channel;
        std::uint32_t group;
        std::uint8_t enable;
        std::uint8_t sensitivity;
    };
    const Case cases[] = {{2, 0, 1, 40}, {2, 1, 0, 70}, {2, 2, 0, 0}, {3, 1, 0, 0}};
    for (const Case& c : cases) {
        tagNVX_CHANNEL_GROUP condition{76, c.channel, c.group, {}};
        FaceRecord record{};
        std::uint32_t status = 9;
        ASSERT_TRUE(
            NVX_GetDeviceConfig(kLogin, 3352, 1, &condition, sizeof condition, &status, &record, sizeof record));
        EXPECT_EQ(status, 0u);
        EXPECT_EQ(record.byRes[0], c.enable) << c.channel << "/" << c.group;
        EXPECT_EQ(record.byRes[1], c.sensitivity) << c.channel << "/" << c.group;
        EXPECT_EQ(std::vector<std::uint8_t>(*Site()->Config().Read(kGuid, 3352, int(c.channel), int(c.group))),
                  std::vector<std::uint8_t>(reinterpret_cast<std::uint8_t*>(&record),
                                            reinterpret_cast<std::uint8_t*>(&record) + sizeof record));
    }
}

TEST_F(DeviceConfigSdkTest, AScriptedFaultFailsTheDevicesCallsWithItsLastError)
{
    std::vector<int> paused;
    Site()->Config().SetPause([&](int milliseconds) { paused.push_back(milliseconds); });
    Site()->Config().SetFault(kGuid, 1243, {NVX_ERR_NOT_SUPPORT, 10});
    Site()->Config().SetFault(kGuid, 3352, {31, 0});
    const std::vector<std::uint8_t> before = Block(1242, 1);

    tagNVX_HOLIDAY_HANDLE holiday{};
    holiday.dwSize = sizeof holiday;
    holiday.struAlarmTime[0] = {8, 0, 9, 0};
    EXPECT_FALSE(NVX_SetDVRConfig(kLogin, 1243, 1, &holiday, sizeof holiday));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_NOT_SUPPORT);
    EXPECT_EQ(paused, std::vector<int>{10}) << "the device took its time first";
    EXPECT_EQ(Block(1242, 1), before) << "the device took nothing";
    EXPECT_EQ(Site()->GetCalls("NVX_SetDVRConfig").size(), 1u) << "the call is journalled all the same";

    std::uint32_t returned = 0;
    EXPECT_TRUE(NVX_GetDVRConfig(kLogin, 1242, 1, &holiday, sizeof holiday, &returned)) << "reading is fine";
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_NONE);

    tagNVX_CHANNEL_GROUP condition{76, 1, 0, {}};
    NVX_PLAIN_RECORD<892> face{};
    std::uint32_t status = 0;
    EXPECT_FALSE(NVX_GetDeviceConfig(kLogin, 3352, 1, &condition, sizeof condition, &status, &face, sizeof face));
    EXPECT_EQ(NVX_GetLastError(), 31u);
    EXPECT_EQ(face.dwSize, 0u);

    Site()->Config().SetFault(kGuid, simsite::kEveryConfigCommand, {0, 10});
    Site()->Config().ClearFault(kGuid, 3352);
    EXPECT_TRUE(NVX_GetDeviceConfig(kLogin, 3352, 1, &condition, sizeof condition, &status, &face, sizeof face));
    EXPECT_EQ(paused, (std::vector<int>{10, 10})) << "every command of the device is slow";
    EXPECT_FALSE(NVX_SetDVRConfig(kLogin, 1243, 1, &holiday, sizeof holiday)) << "its own fault still wins";
}

TEST_F(DeviceConfigSdkTest, IPChannelGroupsAreBlocksOfTheDevice)
{
    const auto group = std::make_unique<tagNVX_IPPARACFG_V40>();
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, NVX_GET_IPPARACFG_V40, 0, group.get(), sizeof *group, &returned));
    EXPECT_EQ(group->group, 1u) << "4 IP channels make one group";
    EXPECT_EQ(group->ipChannels, 4u);
    group->streams[0].deviceIDLow = 9;
    ASSERT_TRUE(NVX_SetDVRConfig(kLogin, 1063, 0, group.get(), sizeof *group));
    *group = tagNVX_IPPARACFG_V40{};
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, NVX_GET_IPPARACFG_V40, 0, group.get(), sizeof *group, &returned));
    EXPECT_EQ(group->streams[0].IPDeviceID(), 9);

    EXPECT_FALSE(NVX_GetDVRConfig(kLogin, NVX_GET_IPPARACFG_V40, 1, group.get(), sizeof *group, &returned));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER) << "the device has no second group";

    DeviceInfo nameless{"", "No GUID", "10.0.0.8", 8000, 70};
    ASSERT_TRUE(Site()->AddDevice(6, nameless));
    ASSERT_TRUE(NVX_GetDVRConfig(6, NVX_GET_IPPARACFG_V40, 1, group.get(), sizeof *group, &returned))
        << "a device without a GUID still answers from its description";
    EXPECT_EQ(group->group, 2u);
}

TEST_F(DeviceConfigSdkTest, AScriptedLengthMakesAShortAnswer)
{
    struct Case
    {
        const char* what;
        std::uint32_t command;
        int channel;
        std::uint32_t length;
        std::uint32_t returned;
    };
    const Case cases[] = {
        {"an IP channel group cut to 100 bytes", NVX_GET_IPPARACFG_V40, 0, 100, 100},
        {"the older record schedule cut to 4 bytes", 1004, 1, 4, 4},
        {"a length past the record answers the record", NVX_GET_IPPARACFG_V40, 0, 1u << 20,
         sizeof(tagNVX_IPPARACFG_V40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> whole(sizeof(tagNVX_IPPARACFG_V40), 0xee);
        std::uint32_t returned = 0;
        ASSERT_TRUE(NVX_GetDVRConfig(kLogin, c.command, c.channel, whole.data(),
                                     static_cast<std::uint32_t>(whole.size()), &returned));
        std::vector<std::uint8_t> cut(whole.size(), 0xee);
        Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Length(c.length));
        ASSERT_TRUE(NVX_GetDVRConfig(kLogin, c.command, c.channel, cut.data(), static_cast<std::uint32_t>(cut.size()),
                                     &returned));
        EXPECT_EQ(c.returned, returned);
        EXPECT_TRUE(std::equal(cut.begin(), cut.begin() + c.returned, whole.begin()));
        EXPECT_TRUE(std::all_of(cut.begin() + c.returned, cut.end(), [](std::uint8_t b) { return b == 0xee; }))
            << "nothing written past the answer";
    }
}

TEST_F(DeviceConfigSdkTest, ARebootIsCountedForTheLoggedInDevice)
{
    EXPECT_TRUE(NVX_RebootDVR(kLogin));
    EXPECT_EQ(Site()->Config().RebootCount(kGuid), 1);
    EXPECT_FALSE(NVX_RebootDVR(9));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
    Site()->ScriptOutcome("NVX_RebootDVR", Outcome::Failure(40));
    EXPECT_FALSE(NVX_RebootDVR(kLogin));
    EXPECT_EQ(Site()->Config().RebootCount(kGuid), 1);

    // A device that refuses the reboot: the call fails with its error and nothing reboots.
    Site()->Config().SetFault(kGuid, simsite::kRebootCommand, {41, 0});
    EXPECT_FALSE(NVX_RebootDVR(kLogin));
    EXPECT_EQ(NVX_GetLastError(), 41u);
    EXPECT_EQ(Site()->Config().RebootCount(kGuid), 1);
    Site()->Config().ClearFault(kGuid, simsite::kRebootCommand);
    EXPECT_TRUE(NVX_RebootDVR(kLogin));
    EXPECT_EQ(Site()->Config().RebootCount(kGuid), 2);
}

TEST_F(DeviceConfigSdkTest, AnAbilityQueryGetsTheDevicesReplyForTheChannel)
{
    const std::vector<std::uint8_t> reply = {1, 0, 0, 0, 2, 0, 0, 0, 7};
    Site()->Config().SetAbility(kGuid, NVX_ABILITY_PICTURE_RESOLUTION, 2, reply);
    std::int32_t channel = 2;
    std::vector<std::uint8_t> out(16, 0xee);
    ASSERT_TRUE(NVX_GetDeviceAbility(kLogin, NVX_ABILITY_PICTURE_RESOLUTION, &channel, sizeof channel, out.data(), 16));
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 9), reply);
    EXPECT_EQ(out[9], 0xee) << "nothing is written past the reply";

    struct Case
    {
        const char* what;
        int login;
        std::int32_t channel;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"a channel without the ability", kLogin, 1, NVX_ERR_NOT_SUPPORT},
        {"a device not logged in", 9, 2, NVX_ERR_UNKNOWN_LOGIN},
    };
    for (const Case& c : cases) {
        channel = c.channel;
        EXPECT_FALSE(
            NVX_GetDeviceAbility(c.login, NVX_ABILITY_PICTURE_RESOLUTION, &channel, sizeof channel, out.data(), 16))
            << c.what;
        EXPECT_EQ(NVX_GetLastError(), c.error) << c.what;
    }
    EXPECT_FALSE(NVX_GetDeviceAbility(kLogin, NVX_ABILITY_PICTURE_RESOLUTION, &channel, 4, nullptr, 16));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
}

TEST_F(DeviceConfigSdkTest, LineCrossingRecordsAreKeptPerRuleAndGroup)
{
    using Record = tagNVX_VCA_TRAVERSE_PLANEPARAM;
    auto condition = [](std::uint32_t group, std::uint8_t rule) {
        tagNVX_CHANNEL_GROUP c{76, 2, group, {}};
        c.struRule.byRuleID = rule;
        return c;
    };
    auto read = [&](std::uint32_t group, std::uint8_t rule, Record& record, std::uint32_t& status) {
        tagNVX_CHANNEL_GROUP c = condition(group, rule);
        return NVX_GetDeviceConfig(kLogin, 3360, 1, &c, sizeof c, &status, &record, sizeof record);
    };
    Record fresh{};
    std::uint32_t status = 9;
    ASSERT_TRUE(read(0, 0, fresh, status));
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(fresh.dwSize, 1440u);
    EXPECT_EQ(fresh.dwRelAlarmOut[0], NVX_EMPTY_ENTRY) << "a new device links nothing";
    EXPECT_EQ(fresh.dwRelRecordChan[63], NVX_EMPTY_ENTRY);
    EXPECT_EQ(fresh.struAlarmTime[6][0].byStopHour, 24) << "and is armed all day";

    Record whole = fresh;
    whole.byEnable = 1;
    whole.struLine[0] = NVX_TRAVERSE_LINE{0.1f, 0.2f, 0.3f, 0.4f, NVX_CROSS_A_TO_B, 60, {}};
    Record rule2 = fresh;
    rule2.struLine[1] = NVX_TRAVERSE_LINE{0.5f, 0.5f, 0.9f, 0.9f, NVX_CROSS_B_TO_A, 20, {}};
    for (auto [group, rule, record] : {std::tuple{0u, 0, &whole}, std::tuple{0u, 2, &rule2}}) {
        tagNVX_CHANNEL_GROUP c = condition(group, static_cast<std::uint8_t>(rule));
        ASSERT_TRUE(NVX_SetDeviceConfig(kLogin, 3361, 1, &c, sizeof c, &status, record, sizeof(Record)));
        EXPECT_EQ(status, 0u);
    }

    struct Case
    {
        const char* what;
        std::uint32_t group;
        std::uint8_t rule;
        const Record* expected;
    };
    const Case cases[] = {{"the whole channel", 0, 0, &whole},
                          {"rule 2", 0, 2, &rule2},
                          {"rule 1, never written", 0, 1, &fresh},
                          {"group 1 of rule 2, never written", 1, 2, &fresh}};
    for (const Case& c : cases) {
        Record back{};
        ASSERT_TRUE(read(c.group, c.rule, back, status)) << c.what;
        EXPECT_EQ(status, 0u) << c.what;
        EXPECT_EQ(std::memcmp(&back, c.expected, sizeof back), 0) << c.what;
    }
    EXPECT_TRUE(Site()->Config().Read(kGuid, simsite::kTraversePlaneBlock, 2, simsite::RuleGroup(0, 2)).has_value());

    Record untouched{};
    ASSERT_TRUE(read(simsite::kMaxChannelGroup + 1, 0, untouched, status));
    EXPECT_EQ(status, NVX_ERR_PARAMETER) << "no device has that group; it must not alias rule 1";
    EXPECT_EQ(untouched.dwSize, 0u);
}

// A recorder's accounts, as an operator set them on it.
std::vector<simsite::RecorderUserInfo> RecorderUsers()
{
    simsite::RecorderUserInfo admin{"admin", "Adm1n'pass", {}, {}, {}, 2};
    admin.localRights[3] = 1;
    admin.remoteRights[13] = 2;
    admin.channelRights[0][63] = 1;
    admin.channelRights[7][0] = 5;
    const simsite::RecorderUserInfo empty{};
    const simsite::RecorderUserInfo longest{std::string(32, 'L'), std::string(20, 'p'), {}, {}, {}, 1};
    return {admin, empty, longest};
}

TEST_F(DeviceConfigSdkTest, TheUserConfigurationHoldsTheRecordersAccountsInTheirSlots)
{
    ASSERT_TRUE(Site()->SetRecorderUsers(kLogin, RecorderUsers()));
    auto config = std::make_unique<NVX_USER_V30>();
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, NVX_GET_USERCFG_V30, 0, config.get(), sizeof *config, &returned));
    EXPECT_EQ(returned, 25348u);
    EXPECT_EQ(config->dwSize, 25348u);

    const NVX_USER_INFO_V30& admin = config->struUser[0];
    EXPECT_STREQ(admin.sUserName, "admin");
    EXPECT_STREQ(admin.sPassword, "Adm1n'pass");
    EXPECT_EQ(admin.byPriority, 2);
    EXPECT_EQ(admin.byLocalRight[3], 1);
    EXPECT_EQ(admin.byRemoteRight[13], 2);
    EXPECT_EQ(admin.byChannelRight[0][63], 1);
    EXPECT_EQ(admin.byChannelRight[7][0], 5);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(config.get());
    EXPECT_EQ(bytes[4 + 48 + 3], 1) << "the local flags from byte 48 of the entry";
    EXPECT_EQ(bytes[4 + 112 + 63], 1) << "the first channel array from byte 112";
    EXPECT_EQ(bytes[4 + 560], 5) << "the last channel array from byte 560";

    EXPECT_EQ(config->struUser[1].sUserName[0], '\0') << "an empty slot";
    const NVX_USER_INFO_V30& longest = config->struUser[2];
    EXPECT_EQ(std::string(longest.sUserName, 32), std::string(32, 'L')) << "a 32-byte name has no NUL";
    EXPECT_EQ(std::string(longest.sPassword, 16), std::string(16, 'p')) << "a password is cut to 16 bytes";
    for (int index = 3; index < NVX_MAX_USERNUM_V30; ++index)
        EXPECT_EQ(config->struUser[index].sUserName[0], '\0') << index;

    EXPECT_FALSE(NVX_GetDVRConfig(kLogin, NVX_GET_USERCFG_V30, 0, config.get(), 25347, &returned));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_BUFFER_TOO_SMALL);
}

TEST_F(DeviceConfigSdkTest, ChangedAccountsShowInTheNextRead)
{
    ASSERT_TRUE(Site()->SetRecorderUsers(kLogin, RecorderUsers()));
    EXPECT_FALSE(Site()->SetRecorderUsers(9, {}));
    std::vector<simsite::RecorderUserInfo> users = RecorderUsers();
    users[0] = {};
    ASSERT_TRUE(Site()->SetRecorderUsers(kLogin, users));
    auto config = std::make_unique<NVX_USER_V30>();
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, NVX_GET_USERCFG_V30, 0, config.get(), sizeof *config, &returned));
    EXPECT_EQ(config->struUser[0].sUserName[0], '\0') << "the account was removed";
    EXPECT_EQ(config->struUser[0].byPriority, 0);
    EXPECT_EQ(config->struUser[2].sUserName[0], 'L') << "the others keep their slots";
}

}  // namespace device_config_sdk_test
