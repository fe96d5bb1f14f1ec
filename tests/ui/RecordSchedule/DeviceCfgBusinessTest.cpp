#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <list>
#include <type_traits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/EventRecords.h"
#include "RecordScheduleSite.h"
#include "libFoundry/Error.h"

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

// A record of size word 0 was never read: sending it would wipe the
// device's settings, and answering success would hide that it was not saved.
TEST_F(DeviceCfgBusinessTest, AnAlarmInputRecordOfSizeZeroIsRefusedWithoutReachingTheDevice)
{
    const auto record = std::make_unique<tagNVX_ALARMINCFG_V40>();
    tagNVX_HOLIDAY_HANDLE holiday{};
    NVX_ALARMOUTCFG_V30 output{};
    Site()->ClearJournal();
    EXPECT_EQ(m_business.SetAlarmInputParameters(kLogin, 1, record.get()), -1);
    EXPECT_EQ(m_business.SetAlarmInputHolidayParameters(kLogin, 1, &holiday), -1);
    EXPECT_EQ(m_business.SetAlarmOutputSettings(kLogin, &output, 1), -1);
    EXPECT_EQ(Foundry::Error::GetLastError().code, static_cast<std::int32_t>(NVX_ERR_PARAMETER));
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

// A block filled with a pattern of its own, size word first.
template <class Record>
Record Patterned(std::uint8_t seed)
{
    Record record{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t i = 4; i < sizeof(Record); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + seed);
    std::uint32_t size = sizeof(Record);
    std::memcpy(bytes, &size, sizeof(size));
    return record;
}

// One block of the device-wide table: where the device keeps it and the
// pair of operations that exchange it.
struct BlockCase
{
    const char* name;
    std::uint32_t readCommand;
    int channel;
    std::function<int(CDeviceCfgBusiness&, std::uint8_t seed, std::vector<std::uint8_t>& read)> get;
    std::function<int(CDeviceCfgBusiness&, std::uint8_t seed)> set;
};

template <class Record, class Get, class Set>
BlockCase Block(const char* name, std::uint32_t readCommand, int channel, Get get, Set set)
{
    BlockCase block{name, readCommand, channel, nullptr, nullptr};
    block.get = [get](CDeviceCfgBusiness& business, std::uint8_t, std::vector<std::uint8_t>& read) {
        const auto record = std::make_unique<Record>();
        const int result = get(business, record.get());
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.get());
        read.assign(bytes, bytes + sizeof(Record));
        return result;
    };
    if constexpr (!std::is_same_v<Set, std::nullptr_t>) {
        block.set = [set](CDeviceCfgBusiness& business, std::uint8_t seed) {
            auto record = std::make_unique<Record>(Patterned<Record>(seed));
            return set(business, record.get());
        };
    }
    return block;
}

#define DEVICE_BLOCK(Record, name, command, channel, Get, Set)                                          \
    Block<Record>(                                                                                      \
        name, command, channel, [](CDeviceCfgBusiness& b, Record* r) { return b.Get(kLogin, r); },      \
        [](CDeviceCfgBusiness& b, Record* r) { return b.Set(kLogin, r); })
#define READ_BLOCK(Record, name, command, channel, Get) \
    Block<Record>(                                      \
        name, command, channel, [](CDeviceCfgBusiness& b, Record* r) { return b.Get(kLogin, r); }, nullptr)

std::vector<BlockCase> DeviceBlocks()
{
    return {
        DEVICE_BLOCK(NVX_DEVICECFG, "older device record", 100, -1, GetDeviceParameters, SetDeviceParameters),
        DEVICE_BLOCK(NVX_NETCFG_V30, "network", 1000, -1, GetNetParameters, SetNetParameters),
        DEVICE_BLOCK(NVX_RTSPCFG, "RTSP", simsite::kRtspBlock, -1, GetRtspParameters, SetRtspPatameters),
        DEVICE_BLOCK(tagNVX_NETWORK_BONDING, "bonding", 1254, -1, GetNetBondingParameters, SetNetBondingParameters),
        DEVICE_BLOCK(NVX_NETCFG_MULTI, "multi-network", 1161, -1, GetMultiNetParameters, SetMutilNetParameters),
        DEVICE_BLOCK(NVX_DDNSPARA_V30, "DDNS", 1010, -1, GetDDNSParameters, SetDDNSParameters),
        DEVICE_BLOCK(NVX_NTPPARA, "NTP", 224, -1, GetNTPParameters, SetNTPParameters),
        DEVICE_BLOCK(NVX_EMAILCFG_V30, "e-mail", 1012, -1, GetEmailParameters, SetEmailParameters),
        DEVICE_BLOCK(tagNVX_WIFI_CFG, "Wi-Fi", 307, -1, GetWifiParameters, SetWifiParameters),
        DEVICE_BLOCK(tagNVX_WIFI_WORKMODE, "Wi-Fi mode", 309, -1, GetWifiWorkModeParameters,
                     SetWifiWorkModeParameters),
        READ_BLOCK(tagNVX_AP_INFO_LIST, "access points", 305, -1, GetWifiListParameters),
        DEVICE_BLOCK(NVX_HDCFG, "hard disks", 1054, -1, GetHDParameters, SetHDParameters),
        DEVICE_BLOCK(NVX_NFSCFG, "NFS", 230, -1, GetNFSParameters, SetNFSParameters),
        DEVICE_BLOCK(tagNVX_DRAWFRAME_DISK_QUOTA_CFG, "draw-frame quota", 6109, -1, GetDrawFrameDiskQuota,
                     SetDrawFrameDiskQuota),
        DEVICE_BLOCK(NVX_RS232CFG_V30, "RS-232", 1036, -1, GetRS232Parameters, SetRS232Parameters),
        DEVICE_BLOCK(NVX_SCALECFG, "scaling", simsite::kScaleBlock, -1, GetScaleParameters, SetScaleParameters),
        READ_BLOCK(tagNVX_IPC_PROTO_LIST, "IPC protocols", simsite::kIPCProtoListBlock, -1, GetIPCProtoList),
        DEVICE_BLOCK(tagNVX_IPPARACFG_V31, "IP parameters", 1060, -1, GetIPParameters, SetIPParameters),
        DEVICE_BLOCK(tagNVX_ZEROCHANCFG, "zero channel", 1102, 1, GetZeroChannelConfig, SetZeroChannelConfig),
        DEVICE_BLOCK(NVX_PREVIEWCFG_V30, "zero-channel preview", 1104, -1, GetZeroChannelPreview,
                     SetZeroChannelPreview),
        DEVICE_BLOCK(tagNVX_ATM_FRAMEFORMAT_V30, "ATM", simsite::kAtmFrameBlock, 0, GetATMConfig, SetATMConfig),
        READ_BLOCK(tagNVX_ATM_PROTOCOL, "ATM protocol", simsite::kAtmProtocolBlock, -1, GetATMProtocol),
        DEVICE_BLOCK(NVX_FTPCFG, "FTP", 134, -1, GetFTPParameters, SetFTPParameters),
        DEVICE_BLOCK(NVX_POE_CFG, "PoE", 6114, -1, GetPoeParameters, SetPoeParameters),
        DEVICE_BLOCK(tagNVX_SNMPCFG_V30, "SNMP", 1114, -1, GetSNMPParameters, SetSNMPParameters),
        DEVICE_BLOCK(NVX_FTPCFG, "second FTP", 6103, -1, GetSecondFTPParameters, SetSecondFTPParameters),
        READ_BLOCK(tagNVX_HOLIDAY_PARAM_CFG, "holidays", 1240, -1, GetHolidayParmCfg),
        DEVICE_BLOCK(tagNVX_NET_DISKCFG, "network disks", 1038, -1, GetNetDiskParameters, SetNetDiskParameters),
        READ_BLOCK(tagNVX_DEVICE_NET_USING_INFO, "resource usage", 6009, -1, GetResourceUsage),
        DEVICE_BLOCK(tagNVX_SYNCHRONOUS_IPC, "synchronisation", 6005, -1, GetSynchronous, SetSynchronous),
        DEVICE_BLOCK(tagNVX_ESATA_MINISAS_USAGE, "eSATA", 6120, -1, GetESATAminiSASCfg, SetESATAminiSASCfg),
        READ_BLOCK(tagNVX_PIN_PARAM, "PIN", 3221, -1, GetDevicePin),
        DEVICE_BLOCK(tagNVX_WPS_PARAM, "WPS", 3218, -1, GetWPSEnableCfg, SetWPSEnableCfg),
        DEVICE_BLOCK(tagNVX_MENU_OUTPUT_MODE, "menu output", 0x26001, -1, GetMenuOutputModeCfg,
                     SetMenuOutputModeCfg),
        DEVICE_BLOCK(NVX_ZONEANDDST, "time zone", 128, -1, GetZoneAndDST, SetZoneAndDST),
        DEVICE_BLOCK(tagNVX_VIDEOPLATFORMALARMCFG, "matrix alarms", 1130, 65535, GetMatrixAlarm, SetMatrixAlarm),
        DEVICE_BLOCK(tagNVX_DISK_RAID_INFO, "disk RAID", 6001, -1, GetDiskRaidInfo, SetDiskRaidInfo),
        DEVICE_BLOCK(tagNVX_RAID_ADAPTER_INFO, "RAID adapter", 1134, -1, GetAdapterParameters, SetAdapterParameters),
        Block<tagNVX_EXCEPTION_V40>(
            "exceptions", 6177, 0, [](CDeviceCfgBusiness& b, tagNVX_EXCEPTION_V40* r) {
                return b.GetExceptionParameters(kLogin, r, 0);
            },
            [](CDeviceCfgBusiness& b, tagNVX_EXCEPTION_V40* r) { return b.SetExceptionParameters(kLogin, r, 0); }),
        Block<tagNVX_ALARMIN_PARAM>(
            "alarm-host zone", 1183, 3,
            [](CDeviceCfgBusiness& b, tagNVX_ALARMIN_PARAM* r) { return b.GetRegionParameters(kLogin, 3, r); },
            [](CDeviceCfgBusiness& b, tagNVX_ALARMIN_PARAM* r) { return b.SetRegionParameters(kLogin, 3, r); }),
        Block<tagNVX_CHAN_GROUP_RECORD_STATUS>(
            "record status", 6013, 2,
            [](CDeviceCfgBusiness& b, tagNVX_CHAN_GROUP_RECORD_STATUS* r) {
                return b.GetRecordChannelInfo(kLogin, 2, r);
            },
            [](CDeviceCfgBusiness& b, tagNVX_CHAN_GROUP_RECORD_STATUS* r) {
                return b.SetRecordChannelInfo(kLogin, 2, r);
            }),
        Block<tagNVX_ARRAY_SPACE_ALLOC_INFO>(
            "array space", simsite::kArraySpaceBlock, 4,
            [](CDeviceCfgBusiness& b, tagNVX_ARRAY_SPACE_ALLOC_INFO* r) {
                return b.GetArrayAllocParameters(kLogin, 4, r);
            },
            nullptr),
    };
}

#undef DEVICE_BLOCK
#undef READ_BLOCK

class DeviceBlockTest : public DeviceCfgBusinessTest, public ::testing::WithParamInterface<BlockCase>
{
};

// Each operation reads the block the device keeps for its command and
// channel, whole, and writes the caller's record back there in its size.
TEST_P(DeviceBlockTest, ReadsAndWritesItsOwnBlockWhole)
{
    const BlockCase& block = GetParam();
    const std::vector<std::uint8_t> stored = [&] {
        std::vector<std::uint8_t> bytes = *Site()->Config().Read(kGuid, block.readCommand, block.channel);
        for (std::size_t i = 4; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 13 + 1);
        return bytes;
    }();
    ASSERT_TRUE(Site()->Config().Write(kGuid, block.readCommand, block.channel, stored));

    std::vector<std::uint8_t> read;
    ASSERT_EQ(block.get(m_business, 1, read), 0) << block.name;
    EXPECT_EQ(read, stored) << block.name << ": the device's block, every byte";

    Site()->Config().SetFault(kGuid, simsite::kEveryConfigCommand, simsite::ConfigFault{NVX_ERR_TIMEOUT, 0});
    EXPECT_NE(block.get(m_business, 1, read), 0) << block.name << ": a refused read fails";
    Site()->Config().ClearFault(kGuid, simsite::kEveryConfigCommand);

    if (!block.set)
        return;
    ASSERT_EQ(block.set(m_business, 9), 0) << block.name;
    const std::vector<std::uint8_t> written = *Site()->Config().Read(kGuid, block.readCommand, block.channel);
    EXPECT_EQ(written.size(), stored.size());
    EXPECT_EQ(written[written.size() - 1], static_cast<std::uint8_t>((written.size() - 1) * 13 + 9)) << block.name;
}

INSTANTIATE_TEST_SUITE_P(DeviceWide, DeviceBlockTest, ::testing::ValuesIn(DeviceBlocks()),
                         [](const ::testing::TestParamInfo<BlockCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             }
                             return name;
                         });

// The exceptions are read from the device, so that a page that loads and
// saves them sends back what it found instead of an empty record.
TEST_F(DeviceCfgBusinessTest, ExceptionsLoadedAndSavedUnchangedReachTheDeviceAsTheyWere)
{
    const auto kept = std::make_unique<tagNVX_EXCEPTION_V40>(Patterned<tagNVX_EXCEPTION_V40>(5));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(kept.get());
    ASSERT_TRUE(Site()->Config().Write(kGuid, 6177, 0, {bytes, bytes + sizeof(*kept)}));

    const auto record = std::make_unique<tagNVX_EXCEPTION_V40>();
    ASSERT_EQ(m_business.GetExceptionParameters(kLogin, record.get(), 0), 0);
    ASSERT_EQ(m_business.SetExceptionParameters(kLogin, record.get(), 0), 0);
    EXPECT_EQ(*Site()->Config().Read(kGuid, 6177, 0), std::vector<std::uint8_t>(bytes, bytes + sizeof(*kept)));
    EXPECT_EQ(m_business.GetExceptionParameters(kLogin, record.get(), -1), -1);
}

TEST_F(DeviceCfgBusinessTest, MultiStepReadsReportAReadTheyCouldNotMake)
{
    NVX_DEVICECFG_V40 device{};
    device.dwSize = sizeof device;
    device.byAlarmInPortNum = 2;
    PutDeviceBlock(1100, -1, device);
    std::vector<NVX_ALARMINCFG_V30> inputs(160);
    NVX_IPALARMINCFG ipList{};
    std::vector<tagNVX_HOLIDAY_HANDLE> holidays(160);
    EXPECT_EQ(m_business.GetAlarmInputSettings(kLogin, inputs.data(), &ipList, holidays.data()), 0);

    Site()->Config().SetFault(kGuid, 1024, simsite::ConfigFault{NVX_ERR_TIMEOUT, 0});
    EXPECT_EQ(m_business.GetAlarmInputSettings(kLogin, inputs.data(), &ipList, holidays.data()), -1)
        << "an input the device has could not be read";

    const auto protocols = std::make_unique<NVX_CUSTOM_PROTOCAL>();
    EXPECT_EQ(m_business.GetCustomProCfg(kLogin, protocols.get()), 0);
    Site()->Config().SetFault(kGuid, 6116, simsite::ConfigFault{NVX_ERR_TIMEOUT, 0});
    EXPECT_EQ(m_business.GetCustomProCfg(kLogin, protocols.get()), -1) << "no protocol could be read";
}

// Counts in the device's answer are outside input: a page count or group
// count past what a device can have reads no more than that.
TEST_F(DeviceCfgBusinessTest, CountsTheDeviceAnswersAreBounded)
{
    auto page = std::make_unique<tagNVX_USER_V40>();
    page->dwSize = sizeof(*page);
    page->dwUserNum = 0xFFFFFFFF;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(page.get());
    Site()->Config().Write(kGuid, 6187, 0, {bytes, bytes + sizeof(*page)});
    std::list<tagNVX_USER_V40> users;
    ASSERT_EQ(m_business.GetUserParameters(kLogin, users), 0);
    EXPECT_EQ(users.size(), 32u) << "1,024 users at most: 32 pages";

    tagNVX_HDGROUP_CFG_V40 groups{};
    groups.dwSize = sizeof(groups);
    groups.dwMaxHDGroupNum = 100000;
    PutDeviceBlock(1056, 0, groups);
    std::list<tagNVX_HDGROUP_CFG_V40> read;
    ASSERT_EQ(m_business.GetHDGroupParameters(kLogin, read), 0);
    EXPECT_EQ(read.size(), 17u) << "the first record and 16 groups";
}

TEST_F(DeviceCfgBusinessTest, VersionTextsPrintTheirFields)
{
    EXPECT_EQ(CDeviceCfgBusiness::GetDeviceSoftwareVersion(0x01020003, (14u << 16) | (10u << 8) | 28u),
              "V1.2.3 build 141028");
    EXPECT_EQ(CDeviceCfgBusiness::GetDeviceSoftwareVersion(0x00050001, (14u << 16) | (10u << 8) | 28u),
              "V5.1 build 141028");
    EXPECT_EQ(CDeviceCfgBusiness::GetDeviceDSPVersion(0x00020003, (0xFFFFu << 16) | (1u << 8) | 2u),
              "V2.3 build 635350102");
}

}  // namespace device_cfg_business_test
