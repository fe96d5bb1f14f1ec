#include "logical/Common/CustomConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "CorvaGUIToolkit/TextConvert.h"

namespace custom_config_test {

using corvane::CCustomConfig;

constexpr std::uint64_t kKeep = CCustomConfig::kUnchanged;

// The limits in getter order.
struct Limits
{
    std::uint64_t groups, cameras, camerasPerGroup, alarmInputs, alarmInputsPerGroup, regions, regionsPerGroup, doors,
        doorsPerGroup, decodeOutputs, decodeOutputsPerGroup, sms, ss, alarmOutputs, alarmOutputsPerGroup, users,
        channelControllers, channelControllersPerGroup;

    static Limits Of(const CCustomConfig& config)
    {
        return {config.GetMaxGroupCount(),
                config.GetMaxCameraCount(),
                config.GetMaxCameraCountOfGroup(),
                config.GetMaxAlarmInputCount(),
                config.GetMaxAlarmInputCountOfGroup(),
                config.GetMaxRegionCount(),
                config.GetMaxRegionCountOfGroup(),
                config.GetMaxDoorCount(),
                config.GetMaxDoorCountOfGroup(),
                config.GetMaxDecodeOutputCount(),
                config.GetMaxDecodeOutputCountOfGroup(),
                config.GetMaxCountOfSMS(),
                config.GetMaxCountOfSS(),
                config.GetMaxAlarmOutputCount(),
                config.GetMaxAlarmOutputCountOfGroup(),
                config.GetMaxNumOfUsers(),
                config.GetMaxChannelControllerCount(),
                config.GetMaxChannelControllerOfGroup()};
    }

    bool operator==(const Limits& o) const
    {
        return groups == o.groups && cameras == o.cameras && camerasPerGroup == o.camerasPerGroup &&
               alarmInputs == o.alarmInputs && alarmInputsPerGroup == o.alarmInputsPerGroup && regions == o.regions &&
               regionsPerGroup == o.regionsPerGroup && doors == o.doors && doorsPerGroup == o.doorsPerGroup &&
               decodeOutputs == o.decodeOutputs && decodeOutputsPerGroup == o.decodeOutputsPerGroup && sms == o.sms &&
               ss == o.ss && alarmOutputs == o.alarmOutputs && alarmOutputsPerGroup == o.alarmOutputsPerGroup &&
               users == o.users && channelControllers == o.channelControllers &&
               channelControllersPerGroup == o.channelControllersPerGroup;
    }
};

constexpr Limits kDefaults{256,  1024, 256, 1024, 256,  2048, 256, 1024, 256,
                           1024, 256,  16,  16,   1024, 256,  51,  1024, 256};

std::string WindowTitle()
{
    return CorvaGUIToolkit::ConvertFromUnicode(CCustomConfig::GetWindowTitle());
}

TEST(CustomConfigTest, DefaultsAndTheWindowTitleAsName)
{
    const CCustomConfig config;
    EXPECT_TRUE(Limits::Of(config) == kDefaults);
    EXPECT_EQ(config.GetAppName(), "Corvane");
    EXPECT_EQ(config.GetAppName(), WindowTitle());
}

TEST(CustomConfigTest, InitSetsTheGivenLimitsAndKeepsTheOthers)
{
    struct Case
    {
        const char* what;
        std::uint64_t groups, cameras, camerasPerGroup, sms, ss, users;
        const char* appName;
        Limits expected;
        std::string expectedName;
    };
    Limits cameras500 = kDefaults;
    cameras500.cameras = cameras500.alarmInputs = cameras500.decodeOutputs = 500;
    Limits perGroup64 = kDefaults;
    perGroup64.camerasPerGroup = perGroup64.alarmInputsPerGroup = perGroup64.decodeOutputsPerGroup = 64;
    Limits servers = kDefaults;
    servers.groups = 8;
    servers.sms = 2;
    servers.ss = 0;
    servers.users = 5;

    const Case cases[] = {
        {"nothing set", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, nullptr, kDefaults, WindowTitle()},
        {"camera limit 500", kKeep, 500, kKeep, kKeep, kKeep, kKeep, nullptr, cameras500, WindowTitle()},
        {"cameras per group 64", kKeep, kKeep, 64, kKeep, kKeep, kKeep, "", perGroup64, WindowTitle()},
        {"one limit each", 8, kKeep, kKeep, 2, 0, 5, "Branded", servers, "Branded"},
    };
    for (const Case& c : cases) {
        CCustomConfig config;
        config.Init(c.groups, c.cameras, c.camerasPerGroup, c.sms, c.ss, c.users, c.appName);
        EXPECT_TRUE(Limits::Of(config) == c.expected) << c.what;
        EXPECT_EQ(config.GetAppName(), c.expectedName) << c.what;
    }
}

}  // namespace custom_config_test
