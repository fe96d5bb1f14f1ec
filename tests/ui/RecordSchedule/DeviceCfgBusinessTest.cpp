#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/EventRecords.h"
#include "RecordScheduleSite.h"

namespace device_cfg_business_test {

using namespace record_schedule_site;
using Corvane::CDeviceCfgBusiness;
using simsite::Outcome;

QStringList g_debugLines;

void KeepDebugLine(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg)
        g_debugLines.append(text);
}

// The alarm-output block the event pages keep: 96 settings, then the IP list.
struct AlarmOutputs
{
    NVX_ALARMOUTCFG_V30 settings[NVX_MAX_ALARMOUT_V30];
    tagNVX_IPALARMOUTCFG_V40 ipList;
};

class DeviceCfgBusinessTest : public ::testing::Test
{
protected:
    void SetUp() override { AddCamera(); }
    void TearDown() override { Site()->Reset(); }

    static void PutDevice(int localOutputs, int ipChannels)
    {
        NVX_DEVICECFG_V40 device{};
        device.dwSize = sizeof device;
        device.byAlarmOutPortNum = static_cast<std::uint8_t>(localOutputs);
        device.byIPChanNum = static_cast<std::uint8_t>(ipChannels & 0xFF);
        device.byHighIPChanNum = static_cast<std::uint8_t>(ipChannels >> 8);
        PutDeviceBlock(1100, -1, device);
    }

    // Each output's settings and holiday schedule carry its index + 1.
    static void MarkOutputs()
    {
        for (int output = 0; output < NVX_MAX_ALARMOUT_V30; ++output) {
            NVX_ALARMOUTCFG_V30 settings{};
            settings.dwSize = sizeof settings;
            settings.byRes[0] = static_cast<std::uint8_t>(output + 1);
            PutDeviceBlock(1026, output, settings);
            tagNVX_HOLIDAY_HANDLE holiday{};
            holiday.dwSize = sizeof holiday;
            holiday.byRes[0] = static_cast<std::uint8_t>(output + 1);
            PutDeviceBlock(1250, output, holiday);
        }
    }

    // The channels the calls of a function asked for, for one command.
    static std::set<int> ChannelsRead(std::uint32_t command)
    {
        std::set<int> channels;
        for (const simsite::SdkCall& call : Site()->GetCalls("NVX_GetDVRConfig")) {
            if (call.arguments[1] == std::to_string(command))
                channels.insert(std::stoi(call.arguments[2]));
        }
        return channels;
    }

    CDeviceCfgBusiness m_business;
};

TEST_F(DeviceCfgBusinessTest, OnlyTheLocalOutputsAndTheIPOutputsTheListNamesAreRead)
{
    PutDevice(4, 2);
    MarkOutputs();
    const auto list = std::make_unique<tagNVX_IPALARMOUTCFG_V40>();
    list->dwSize = sizeof *list;
    list->dwCurIPAlarmOutNum = 2;
    list->struIPAlarmOutInfo[0] = {1, 1, {}};
    list->struIPAlarmOutInfo[5] = {300, 2, {}};
    list->struIPAlarmOutInfo[64] = {7, 1, {}};  // beyond the 96 outputs read
    PutDeviceBlock(6185, 0, *list);

    const auto outputs = std::make_unique<AlarmOutputs>();
    std::vector<tagNVX_HOLIDAY_HANDLE> holidays(NVX_MAX_ALARMOUT_V30);
    Site()->ClearJournal();
    ASSERT_EQ(m_business.GetAlarmOutputV40Settings(kLogin, outputs->settings, &outputs->ipList, holidays.data()), 0);

    const std::set<int> expected = {0, 1, 2, 3, 32, 37};
    EXPECT_EQ(ChannelsRead(1026), expected);
    EXPECT_EQ(ChannelsRead(1250), expected);
    for (int output = 0; output < NVX_MAX_ALARMOUT_V30; ++output) {
        const std::uint8_t mark = expected.count(output) ? static_cast<std::uint8_t>(output + 1) : 0;
        EXPECT_EQ(outputs->settings[output].byRes[0], mark) << "settings of output " << output;
        EXPECT_EQ(outputs->settings[output].dwSize != 0, mark != 0) << "output " << output;
        EXPECT_EQ(holidays[output].byRes[0], mark) << "holiday of output " << output;
    }
    EXPECT_TRUE(SameBytes(outputs->ipList, *list));

    Site()->ClearJournal();
    ASSERT_EQ(m_business.GetAlarmOutputV40Settings(kLogin, outputs->settings, &outputs->ipList, nullptr), 0);
    EXPECT_EQ(ChannelsRead(1026), expected);
    EXPECT_TRUE(ChannelsRead(1250).empty()) << "no holiday buffer, no holiday reads";
}

TEST_F(DeviceCfgBusinessTest, ADeviceWithoutIPChannelsHasNoIPOutputs)
{
    PutDevice(2, 0);
    MarkOutputs();
    const auto list = std::make_unique<tagNVX_IPALARMOUTCFG_V40>();
    list->struIPAlarmOutInfo[0] = {1, 1, {}};
    PutDeviceBlock(6185, 0, *list);

    const auto outputs = std::make_unique<AlarmOutputs>();
    Site()->ClearJournal();
    ASSERT_EQ(m_business.GetAlarmOutputV40Settings(kLogin, outputs->settings, &outputs->ipList, nullptr), 0);
    EXPECT_TRUE(ChannelsRead(6185).empty());
    EXPECT_EQ(ChannelsRead(1026), (std::set<int>{0, 1}));
    EXPECT_EQ(outputs->ipList.struIPAlarmOutInfo[0].dwIPID, 0u) << "the list comes back empty";
}

TEST_F(DeviceCfgBusinessTest, TheOlderListNamesIPOutputsByItsFirstByte)
{
    PutDevice(0, 1);
    NVX_IPALARMOUTCFG list{};
    list.dwSize = sizeof list;
    list.struIPAlarmOutInfo[63].byIPID = 4;
    list.struIPAlarmOutInfo[2].byAlarmOut = 9;  // no device: not an output
    PutDeviceBlock(1052, 0, list);

    const auto outputs = std::make_unique<AlarmOutputs>();
    NVX_IPALARMOUTCFG back{};
    Site()->ClearJournal();
    ASSERT_EQ(m_business.GetAlarmOutputSettings(kLogin, outputs->settings, &back, nullptr), 0);
    EXPECT_EQ(ChannelsRead(1026), (std::set<int>{95}));
    EXPECT_TRUE(SameBytes(back, list));
}

TEST_F(DeviceCfgBusinessTest, AnUnreadableDeviceRecordLeavesTheCallersBuffersAlone)
{
    const auto outputs = std::make_unique<AlarmOutputs>();
    std::memset(outputs.get(), 0x5A, sizeof *outputs);
    const auto before = std::make_unique<AlarmOutputs>(*outputs);
    NVX_IPALARMOUTCFG older{};
    older.dwSize = 77;

    Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(7));
    EXPECT_EQ(m_business.GetAlarmOutputV40Settings(kLogin, outputs->settings, &outputs->ipList, nullptr), -1);
    Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(7));
    EXPECT_EQ(m_business.GetAlarmOutputSettings(kLogin, outputs->settings, &older, nullptr), -1);
    EXPECT_TRUE(SameBytes(*outputs, *before));
    EXPECT_EQ(older.dwSize, 77u);
    EXPECT_EQ(Site()->GetCalls("NVX_GetDVRConfig").size(), 2u) << "nothing read after the device record";

    Site()->ClearJournal();
    EXPECT_EQ(m_business.GetAlarmOutputV40Settings(-1, outputs->settings, &outputs->ipList, nullptr), -1);
    EXPECT_EQ(m_business.GetAlarmOutputV40Settings(kLogin, nullptr, &outputs->ipList, nullptr), -1);
    EXPECT_TRUE(Site()->GetJournal().empty());
}

TEST_F(DeviceCfgBusinessTest, TheVideoOutputIsReadForTheWholeDeviceAndAFailureIsLogged)
{
    NVX_VIDEOOUT_V30 stored{};
    stored.dwSize = sizeof stored;
    stored.byVideoFormat = 1;
    PutDeviceBlock(1028, -1, stored);

    NVX_VIDEOOUT_V30 record{};
    ASSERT_EQ(m_business.GetVideoOutInfo(kLogin, &record), 0);
    EXPECT_TRUE(SameBytes(record, stored));
    EXPECT_EQ(Site()->GetCalls("NVX_GetDVRConfig").back().arguments[2], "-1");

    g_debugLines.clear();
    qInstallMessageHandler(KeepDebugLine);
    record.byOutFormat = 3;
    Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(13));
    const int failed = m_business.GetVideoOutInfo(kLogin, &record);
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(failed, -1);
    EXPECT_EQ(record.byOutFormat, 3) << "the record stays";
    ASSERT_EQ(g_debugLines.size(), 1);
    EXPECT_TRUE(g_debugLines[0].contains("GET_VIDEOOUTCFG")) << g_debugLines[0].toStdString();
}

TEST_F(DeviceCfgBusinessTest, IPChannelGroupsAreReadByGroupNumber)
{
    const auto record = std::make_unique<tagNVX_IPPARACFG_V40>();
    EXPECT_EQ(m_business.GetGroupIPParametersV40(kLogin, -1, record.get()), -1);
    EXPECT_EQ(m_business.GetIPParametersV40(-1, record.get()), -1);
    EXPECT_TRUE(Site()->GetJournal().empty()) << "refused before the device is asked";

    ASSERT_EQ(m_business.GetIPParametersV40(kLogin, record.get()), 0);
    EXPECT_EQ(record->size, sizeof(tagNVX_IPPARACFG_V40));
    m_business.GetGroupIPParametersV40(kLogin, 2, record.get());
    const std::vector<simsite::SdkCall> calls = Site()->GetCalls("NVX_GetDVRConfig");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments[1], "1062");
    EXPECT_EQ(calls[0].arguments[2], "0");
    EXPECT_EQ(calls[1].arguments[2], "2");
}

TEST_F(DeviceCfgBusinessTest, AnAlarmInputRecordOfSizeZeroIsNotSentAndThatIsNoFailure)
{
    const auto record = std::make_unique<tagNVX_ALARMINCFG_V40>();
    tagNVX_HOLIDAY_HANDLE holiday{};
    Site()->ClearJournal();
    EXPECT_EQ(m_business.SetAlarmInputParameters(kLogin, 1, record.get()), 0);
    EXPECT_EQ(m_business.SetAlarmInputHolidayParameters(kLogin, 1, &holiday), 0);
    EXPECT_TRUE(Site()->GetCalls("NVX_SetDVRConfig").empty()) << "nothing was read: nothing goes back";
    EXPECT_EQ(m_business.SetAlarmInputParameters(kLogin, -1, record.get()), -1);
    EXPECT_EQ(m_business.SetAlarmInputParameters(kLogin, 1, nullptr), -1);

    record->dwSize = sizeof(tagNVX_ALARMINCFG_V40);
    record->byAlarmType = 1;
    EXPECT_EQ(m_business.SetAlarmInputParameters(kLogin, 3, record.get()), 0);
    EXPECT_EQ(DeviceBlock<tagNVX_ALARMINCFG_V40>(6181, 3).byAlarmType, 1);
    Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Failure(23));
    EXPECT_EQ(m_business.SetAlarmInputParameters(kLogin, 3, record.get()), -1);
}

TEST_F(DeviceCfgBusinessTest, AnInputTheDeviceDoesNotHaveGetsAnEmptyHolidaySchedule)
{
    NVX_DEVICECFG_V40 device{};
    device.dwSize = sizeof device;
    device.byAlarmInPortNum = 2;
    PutDeviceBlock(1100, -1, device);
    tagNVX_HOLIDAY_HANDLE stored{};
    stored.dwSize = sizeof stored;
    stored.struAlarmTime[0] = NVX_SCHEDTIME{1, 0, 2, 0};
    PutDeviceBlock(1248, 2, stored);
    PutDeviceBlock(1248, 5, stored);

    tagNVX_HOLIDAY_HANDLE read{};
    ASSERT_EQ(m_business.GetAlarmInputHolidayParameters(kLogin, 2, &read), 0);
    EXPECT_TRUE(SameBytes(read, stored)) << "a local input";
    read.dwSize = 99;
    ASSERT_EQ(m_business.GetAlarmInputHolidayParameters(kLogin, 5, &read), 0);
    EXPECT_TRUE(SameBytes(read, tagNVX_HOLIDAY_HANDLE{})) << "no such input: zeroed, so never written back";
}

}  // namespace device_cfg_business_test
