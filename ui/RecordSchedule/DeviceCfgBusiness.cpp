#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <QTime>
#include <QtGlobal>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane {

namespace {

using parameter_access::ReadRecord;

constexpr std::uint32_t kGetIPParaV30 = 1050;
constexpr std::uint32_t kGetAlarmInHoliday = 1248;
constexpr std::uint32_t kSetAlarmInHoliday = 1249;
constexpr std::uint32_t kGetAlarmInV40 = 6181;
constexpr std::uint32_t kSetAlarmInV40 = 6182;
constexpr std::uint32_t kGetIPAlarmInListV40 = 6183;
constexpr std::uint32_t kGetAlarmOut = 1026;
constexpr std::uint32_t kGetVideoOut = 1028;
constexpr std::uint32_t kGetIPAlarmOutList = 1052;
constexpr std::uint32_t kGetIPParaV40 = 1062;
constexpr std::uint32_t kGetDeviceV40 = 1100;
constexpr std::uint32_t kSetDeviceV40 = 1101;
constexpr std::uint32_t kGetAlarmOutHoliday = 1250;
constexpr std::uint32_t kGetIPAlarmOutListV40 = 6185;
constexpr std::uint32_t kSetIPParaV40 = 1063;
constexpr std::uint32_t kGetHD = 1054;
constexpr std::uint32_t kGetHDGroup = 1056;
constexpr std::uint32_t kGetException = 6177;
constexpr std::uint32_t kSetException = 6178;
constexpr std::uint32_t kGetAuxAlarm = 3209;
constexpr std::uint32_t kSetAuxAlarm = 3210;
constexpr std::uint32_t kGetAlarmInV30 = 1024;
constexpr std::uint32_t kGetUserV40 = 6187;
constexpr std::uint32_t kGetCustomProtocol = 6116;
constexpr std::uint32_t kSetCustomProtocol = 6117;
constexpr int kMatrixChannel = 65535;
constexpr int kAlarmInputSlots = 160;
constexpr int kIPAlarmInEntries = 128;
constexpr std::size_t kIPAlarmInEntrySize = 20;
constexpr int kCustomProtocols = 16;
constexpr std::uint32_t kUsersPerPage = 32;
// Limits of the device's own counts, which are outside input.
constexpr std::uint32_t kMaxUsers = 1024;
constexpr std::uint32_t kMaxHDGroups = 16;
constexpr int kWholeDevice = -1;
constexpr int kFirstIPAlarmOut = 32;
constexpr int kFirstIPAlarmIn = 32;

bool InUse(const NVX_IPALARMOUTCFG& list, int entry)
{
    return list.struIPAlarmOutInfo[entry].byIPID != 0;
}

bool InUse(const tagNVX_IPALARMOUTCFG_V40& list, int entry)
{
    return list.struIPAlarmOutInfo[entry].dwIPID != 0;
}

// The alarm outputs the device has among the first 96 (its local outputs and
// the IP outputs the list names), with their holiday schedules when asked
// for. Only the device record decides failure; an output that cannot be
// read stays zero.
template <class IPList>
int ReadAlarmOutputs(int loginID, std::uint32_t listCommand, NVX_ALARMOUTCFG_V30* outputs, IPList* ipList,
                     tagNVX_HOLIDAY_HANDLE* holidays)
{
    if (loginID < 0 || !outputs || !ipList)
        return -1;
    NVX_DEVICECFG_V40 device{};
    if (ReadRecord(loginID, kGetDeviceV40, kWholeDevice, &device) != 0)
        return -1;
    const auto list = std::make_unique<IPList>();
    if (device.IPChannelCount() != 0)
        ReadRecord(loginID, listCommand, 0, list.get());
    std::vector<NVX_ALARMOUTCFG_V30> settings(NVX_MAX_ALARMOUT_V30);
    std::vector<tagNVX_HOLIDAY_HANDLE> schedules(holidays ? NVX_MAX_ALARMOUT_V30 : 0);
    for (int output = 0; output < NVX_MAX_ALARMOUT_V30; ++output) {
        const bool local = output < device.byAlarmOutPortNum;
        if (!local && (output < kFirstIPAlarmOut || !InUse(*list, output - kFirstIPAlarmOut)))
            continue;
        ReadRecord(loginID, kGetAlarmOut, output, &settings[output]);
        // Nobody asked for the schedules: spare the device 96 reads.
        if (holidays)
            ReadRecord(loginID, kGetAlarmOutHoliday, output, &schedules[output]);
    }
    std::copy(settings.begin(), settings.end(), outputs);
    if (holidays)
        std::copy(schedules.begin(), schedules.end(), holidays);
    *ipList = *list;
    return 0;
}

// Whether the device has the alarm input: a local one, or an IP one its IP
// parameters name. Plug-ins number local inputs from 0 or from 1, so the
// count itself still names a local input.
bool HasAlarmInput(int loginID, const NVX_DEVICECFG_V40& device, int number)
{
    if (number < kFirstIPAlarmIn && number <= device.byAlarmInPortNum)
        return true;
    const int entry = number - kFirstIPAlarmIn;
    if (entry < 0 || entry >= NVX_MAX_IP_ALARMIN_V30 || device.IPChannelCount() == 0)
        return false;
    const auto list = std::make_unique<tagNVX_IPALARMINCFG_V30>();
    return ReadRecord(loginID, kGetIPParaV30, 0, list.get()) == 0 && list->struIPAlarmInInfo[entry].byIPID != 0;
}

// Sends a copy of a record that holds what was read; one of size word 0
// was never read, and sending it would wipe the device's settings.
template <class Record>
int WriteReadRecord(int loginID, std::uint32_t command, int number, const Record* record, bool refuseNegative)
{
    if (loginID < 0 || (refuseNegative && number < 0) || !record)
        return -1;
    if (record->dwSize == 0) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_ERR_PARAMETER)});
        return -1;
    }
    Record copy = *record;
    return parameter_access::WriteRecord(loginID, command, number, &copy);
}

// A command on the whole device (reboot, factory restore): 0 done, -1 refused.
int RunDeviceCommand(int loginID, bool (*command)(int))
{
    return loginID >= 0 && command(loginID) ? 0 : -1;
}

// The single-block patterns: a read into a zeroed buffer, a write of the
// caller's record as it is, or with its size word set first.
template <class Record>
int GetBlock(int loginID, std::uint32_t command, int channel, Record* record)
{
    if (loginID < 0 || !record)
        return -1;
    return ReadRecord(loginID, command, channel, record);
}

template <class Record>
int SetBlock(int loginID, std::uint32_t command, int channel, Record* record)
{
    if (loginID < 0 || !record)
        return -1;
    return NVX_SetDVRConfig(loginID, command, channel, record, sizeof(Record)) ? 0 : -1;
}

template <class Record>
int SetSizedBlock(int loginID, std::uint32_t command, int channel, Record* record)
{
    if (loginID < 0 || !record)
        return -1;
    return parameter_access::WriteRecord(loginID, command, channel, record);
}

int SdkError()
{
    return static_cast<int>(NVX_GetLastError());
}

// The SDK's error in place of -1 once the call reached the device.
int OrSdkError(int loginID, const void* record, int result)
{
    return result == 0 || loginID < 0 || !record ? result : SdkError();
}

// A read straight into the caller's record.
template <class Record>
int GetInPlace(int loginID, std::uint32_t command, Record* record)
{
    if (loginID < 0 || !record)
        return -1;
    std::uint32_t returned = 0;
    return NVX_GetDVRConfig(loginID, command, kWholeDevice, record, sizeof(Record), &returned) ? 0 : -1;
}

// A call without a command, on a zeroed buffer; presize puts the record's
// size word into the buffer first.
template <bool Presize = false, class Record, class Call>
int GetByCall(int loginID, Record* record, Call call)
{
    if (loginID < 0 || !record)
        return -1;
    const auto buffer = std::make_unique<Record>();
    if constexpr (Presize)
        buffer->dwSize = sizeof(Record);
    if (!call(buffer.get()))
        return -1;
    *record = *buffer;
    return 0;
}

template <class Record>
int RemoteControl(int loginID, int command, Record* record, bool sizeWord)
{
    if (loginID < 0 || command < 0 || !record)
        return -1;
    if (sizeWord)
        record->dwSize = sizeof(Record);
    return NVX_RemoteControl(loginID, static_cast<std::uint32_t>(command), record, sizeof(Record)) ? 0 : -1;
}

// Whether the operator holds the device-configuration right on the device
// logged in under loginID; a device the manager does not know is refused.
bool HasConfigRight(int loginID)
{
    corvane::IAbstractMarbDeviceManager* devices =
        Foundry::CSingleton<corvane::CPluginManager>::Instance()->GetIAbstractMarbDeviceManager();
    std::vector<corvane::AbstractMarbDeviceStruct> known;
    if (!devices || !devices->GetAllAbstractDeviceStructs(known))
        return false;
    const auto device = std::find_if(known.begin(), known.end(), [loginID](const corvane::AbstractMarbDeviceStruct& d) {
        return d.UserID == loginID;
    });
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return device != known.end() && controller &&
           controller->CheckServerOperRight(UserPermission::DeviceParamConfig, device->PluginID, device->DeviceGUID,
                                            device->DeviceCategory, device->DeviceName);
}

int RefuseWithoutRight()
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, static_cast<std::int32_t>(UserPermission::DeviceParamConfig)});
    return -1;
}

// Pages read in turn (channel = page), each appended; the count the first
// record gives says how many follow.
template <class Record, class Count>
int ReadPages(int loginID, std::uint32_t command, std::list<Record>& pages, Count followingPages)
{
    if (loginID < 0)
        return -1;
    auto buffer = std::make_unique<Record>();
    if (ReadRecord(loginID, command, 0, buffer.get()) != 0)
        return -1;
    pages.push_back(*buffer);
    const int following = followingPages(*buffer);
    for (int page = 0; page < following; ++page) {
        *buffer = Record{};
        if (ReadRecord(loginID, command, page + 1, buffer.get()) != 0)
            return -1;
        pages.push_back(*buffer);
    }
    return 0;
}

}  // namespace

int CDeviceCfgBusiness::GetDeviceParameters(int loginID, NVX_DEVICECFG* record)
{
    return GetBlock(loginID, 100, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetDeviceParameters(int loginID, NVX_DEVICECFG* record)
{
    return SetBlock(loginID, 101, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record)
{
    return GetBlock(loginID, kGetDeviceV40, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record)
{
    return SetBlock(loginID, kSetDeviceV40, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetNetParameters(int loginID, NVX_NETCFG_V30* record)
{
    return GetBlock(loginID, 1000, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetNetParameters(int loginID, NVX_NETCFG_V30* record)
{
    return SetBlock(loginID, 1001, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetRtspParameters(int loginID, NVX_RTSPCFG* record)
{
    const int result = GetByCall(loginID, record, [loginID](NVX_RTSPCFG* buffer) {
        return NVX_GetRtspConfig(loginID, 0, buffer, sizeof(NVX_RTSPCFG));
    });
    return OrSdkError(loginID, record, result);
}

int CDeviceCfgBusiness::SetRtspPatameters(int loginID, NVX_RTSPCFG* record)
{
    if (loginID < 0 || !record)
        return -1;
    return NVX_SetRtspConfig(loginID, 0, record, sizeof(NVX_RTSPCFG)) ? 0 : SdkError();
}

int CDeviceCfgBusiness::GetNetBondingParameters(int loginID, tagNVX_NETWORK_BONDING* record)
{
    return GetBlock(loginID, 1254, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetNetBondingParameters(int loginID, tagNVX_NETWORK_BONDING* record)
{
    return SetBlock(loginID, 1255, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetMutilNetParameters(int loginID, NVX_NETCFG_MULTI* record)
{
    return GetBlock(loginID, 1161, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetMutilNetParameters(int loginID, NVX_NETCFG_MULTI* record)
{
    return SetBlock(loginID, 1162, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetMultiNetParameters(int loginID, NVX_NETCFG_MULTI* record)
{
    return GetMutilNetParameters(loginID, record);
}

int CDeviceCfgBusiness::SetMultiNetParameters(int loginID, NVX_NETCFG_MULTI* record)
{
    return SetMutilNetParameters(loginID, record);
}

int CDeviceCfgBusiness::GetDDNSParameters(int loginID, NVX_DDNSPARA_V30* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 1010, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetDDNSParameters(int loginID, NVX_DDNSPARA_V30* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 1011, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetNTPParameters(int loginID, NVX_NTPPARA* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 224, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetNTPParameters(int loginID, NVX_NTPPARA* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 225, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetEmailParameters(int loginID, NVX_EMAILCFG_V30* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 1012, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetEmailParameters(int loginID, NVX_EMAILCFG_V30* record)
{
    return OrSdkError(loginID, record, SetSizedBlock(loginID, 1013, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetWifiParameters(int loginID, tagNVX_WIFI_CFG* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 307, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetWifiParameters(int loginID, tagNVX_WIFI_CFG* record)
{
    return OrSdkError(loginID, record, SetSizedBlock(loginID, 306, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetWifiWorkModeParameters(int loginID, tagNVX_WIFI_WORKMODE* record)
{
    return GetBlock(loginID, 309, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetWifiWorkModeParameters(int loginID, tagNVX_WIFI_WORKMODE* record)
{
    return SetSizedBlock(loginID, 308, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetWifiListParameters(int loginID, tagNVX_AP_INFO_LIST* record)
{
    return GetBlock(loginID, 305, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetHDParameters(int loginID, NVX_HDCFG* record)
{
    return GetBlock(loginID, kGetHD, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetHDParameters(int loginID, NVX_HDCFG* record)
{
    return SetBlock(loginID, 1055, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetWorkStateParameters(int loginID, NVX_WORKSTATE_V30* record)
{
    return GetByCall(loginID, record, [loginID](NVX_WORKSTATE_V30* buffer) {
        return NVX_GetDVRWorkState_V30(loginID, buffer);
    });
}

int CDeviceCfgBusiness::GetNFSParameters(int loginID, NVX_NFSCFG* record)
{
    return GetBlock(loginID, 230, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetNFSParameters(int loginID, NVX_NFSCFG* record)
{
    return SetBlock(loginID, 231, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetHDGroupParameters(int loginID, std::list<tagNVX_HDGROUP_CFG_V40>& groups)
{
    if (loginID < 0)
        return -1;
    auto buffer = std::make_unique<tagNVX_HDGROUP_CFG_V40>();
    if (ReadRecord(loginID, kGetHDGroup, 0, buffer.get()) != 0)
        return -1;
    groups.push_back(*buffer);
    // The count is the device's answer: at most the groups a device can have.
    const std::uint32_t count = std::min<std::uint32_t>(buffer->dwMaxHDGroupNum, kMaxHDGroups);
    for (std::uint32_t group = 0; group < count; ++group) {
        *buffer = tagNVX_HDGROUP_CFG_V40{};
        if (ReadRecord(loginID, kGetHDGroup, static_cast<int>(group), buffer.get()) != 0)
            return -1;
        groups.push_back(*buffer);
    }
    return 0;
}

int CDeviceCfgBusiness::SetHDGroupParameters(int loginID, int group, tagNVX_HDGROUP_CFG_V40* record)
{
    return SetBlock(loginID, 6193, group, record);
}

int CDeviceCfgBusiness::GetDrawFrameDiskQuota(int loginID, tagNVX_DRAWFRAME_DISK_QUOTA_CFG* record)
{
    return GetBlock(loginID, 6109, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetDrawFrameDiskQuota(int loginID, tagNVX_DRAWFRAME_DISK_QUOTA_CFG* record)
{
    return SetBlock(loginID, 6110, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetExceptionParameters(int loginID, tagNVX_EXCEPTION_V40* record, int index)
{
    if (index < 0)
        return -1;
    return GetBlock(loginID, kGetException, index, record);
}

int CDeviceCfgBusiness::SetExceptionParameters(int loginID, tagNVX_EXCEPTION_V40* record, int index)
{
    return SetBlock(loginID, kSetException, index, record);
}

int CDeviceCfgBusiness::GetRS232Parameters(int loginID, NVX_RS232CFG_V30* record)
{
    return GetBlock(loginID, 1036, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetRS232Parameters(int loginID, NVX_RS232CFG_V30* record)
{
    return SetBlock(loginID, 1037, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetScaleParameters(int loginID, NVX_SCALECFG* record)
{
    return GetByCall(loginID, record, [loginID](NVX_SCALECFG* buffer) { return NVX_GetScaleCFG_V30(loginID, buffer); });
}

int CDeviceCfgBusiness::SetScaleParameters(int loginID, NVX_SCALECFG* record)
{
    if (loginID < 0 || !record)
        return -1;
    return NVX_SetScaleCFG_V30(loginID, record) ? 0 : SdkError();
}

int CDeviceCfgBusiness::GetIPCProtoList(int loginID, tagNVX_IPC_PROTO_LIST* record)
{
    return GetByCall(loginID, record,
                     [loginID](tagNVX_IPC_PROTO_LIST* buffer) { return NVX_GetIPCProtoList(loginID, buffer); });
}

int CDeviceCfgBusiness::GetIPCProto(int loginID, tagNVX_IPC_PROTO_LIST* record)
{
    return GetIPCProtoList(loginID, record);
}

int CDeviceCfgBusiness::GetIPParameters(int loginID, tagNVX_IPPARACFG_V31* record)
{
    return GetBlock(loginID, 1060, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetIPParameters(int loginID, tagNVX_IPPARACFG_V31* record)
{
    return SetBlock(loginID, 1061, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetIPParametersV40(int loginID, tagNVX_IPPARACFG_V40* record)
{
    return GetGroupIPParametersV40(loginID, 0, record);
}

int CDeviceCfgBusiness::SetIPParametersV40(int loginID, tagNVX_IPPARACFG_V40* record)
{
    return SetGroupIPParametersV40(loginID, 0, record);
}

int CDeviceCfgBusiness::GetGroupIPParametersV40(int loginID, int group, tagNVX_IPPARACFG_V40* record)
{
    return group < 0 ? -1 : GetBlock(loginID, kGetIPParaV40, group, record);
}

int CDeviceCfgBusiness::SetGroupIPParametersV40(int loginID, int group, tagNVX_IPPARACFG_V40* record)
{
    return group < 0 ? -1 : SetBlock(loginID, kSetIPParaV40, group, record);
}

int CDeviceCfgBusiness::GetRecordChannelInfo(int loginID, int group, tagNVX_CHAN_GROUP_RECORD_STATUS* record)
{
    return group < 0 ? -1 : GetBlock(loginID, 6013, group, record);
}

int CDeviceCfgBusiness::SetRecordChannelInfo(int loginID, int group, tagNVX_CHAN_GROUP_RECORD_STATUS* record)
{
    return group < 0 ? -1 : SetBlock(loginID, 6014, group, record);
}

int CDeviceCfgBusiness::GetZeroChannelConfig(int loginID, tagNVX_ZEROCHANCFG* record)
{
    return GetBlock(loginID, 1102, 1, record);
}

int CDeviceCfgBusiness::SetZeroChannelConfig(int loginID, tagNVX_ZEROCHANCFG* record)
{
    return SetBlock(loginID, 1103, 1, record);
}

int CDeviceCfgBusiness::GetZeroChannelPreview(int loginID, NVX_PREVIEWCFG_V30* record)
{
    return GetBlock(loginID, 1104, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetZeroChannelPreview(int loginID, NVX_PREVIEWCFG_V30* record)
{
    return SetBlock(loginID, 1105, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetATMConfig(int loginID, tagNVX_ATM_FRAMEFORMAT_V30* record)
{
    return GetByCall(loginID, record, [loginID](tagNVX_ATM_FRAMEFORMAT_V30* buffer) {
        return NVX_GetAtmFrameFormat_V30(loginID, 0, buffer);
    });
}

int CDeviceCfgBusiness::SetATMConfig(int loginID, tagNVX_ATM_FRAMEFORMAT_V30* record)
{
    if (loginID < 0 || !record)
        return -1;
    return NVX_SetAtmFrameFormat_V30(loginID, 0, record) ? 0 : -1;
}

int CDeviceCfgBusiness::GetATMProtocol(int loginID, tagNVX_ATM_PROTOCOL* record)
{
    return GetByCall(loginID, record,
                     [loginID](tagNVX_ATM_PROTOCOL* buffer) { return NVX_GetAtmProtocol(loginID, buffer); });
}

int CDeviceCfgBusiness::GetFTPParameters(int loginID, NVX_FTPCFG* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 134, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetFTPParameters(int loginID, NVX_FTPCFG* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 135, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetPoeParameters(int loginID, NVX_POE_CFG* record)
{
    return GetBlock(loginID, 6114, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetPoeParameters(int loginID, NVX_POE_CFG* record)
{
    return SetBlock(loginID, 6115, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetSNMPParameters(int loginID, tagNVX_SNMPCFG_V30* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 1114, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetSNMPParameters(int loginID, tagNVX_SNMPCFG_V30* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 1115, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetSecondFTPParameters(int loginID, NVX_FTPCFG* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 6103, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetSecondFTPParameters(int loginID, NVX_FTPCFG* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 6104, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetHolidayParmCfg(int loginID, tagNVX_HOLIDAY_PARAM_CFG* record)
{
    return GetBlock(loginID, 1240, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetNetDiskParameters(int loginID, tagNVX_NET_DISKCFG* record)
{
    return GetBlock(loginID, 1038, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetNetDiskParameters(int loginID, tagNVX_NET_DISKCFG* record)
{
    return SetBlock(loginID, 1039, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetArrayPhysicalDiskParameters(int loginID, tagNVX_PHY_DISK_LIST* record)
{
    return GetByCall<true>(loginID, record,
                           [loginID](tagNVX_PHY_DISK_LIST* buffer) { return NVX_GetPDList(loginID, buffer); });
}

int CDeviceCfgBusiness::GetArrayParameters(int loginID, tagNVX_ARRAY_LIST* record)
{
    return GetByCall<true>(loginID, record, [loginID](tagNVX_ARRAY_LIST* buffer) { return NVX_GetArrayList(loginID, buffer); });
}

int CDeviceCfgBusiness::GetVirtualDiskParameters(int loginID, tagNVX_VD_LIST* record)
{
    return GetByCall<true>(loginID, record, [loginID](tagNVX_VD_LIST* buffer) { return NVX_GetVDList(loginID, buffer); });
}

int CDeviceCfgBusiness::GetAdapterParameters(int loginID, tagNVX_RAID_ADAPTER_INFO* record)
{
    return GetByCall<true>(
        loginID, record,
        [loginID](tagNVX_RAID_ADAPTER_INFO* buffer) {
            std::uint32_t returned = 0;
            return NVX_GetDVRConfig(loginID, 1134, kWholeDevice, buffer, sizeof(*buffer), &returned);
        });
}

int CDeviceCfgBusiness::SetAdapterParameters(int loginID, tagNVX_RAID_ADAPTER_INFO* record)
{
    return SetBlock(loginID, 1135, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetArrayAllocParameters(int loginID, int array, tagNVX_ARRAY_SPACE_ALLOC_INFO* record)
{
    return GetByCall(loginID, record, [loginID, array](tagNVX_ARRAY_SPACE_ALLOC_INFO* buffer) {
        return NVX_GetArraySpaceAlloc(loginID, array, buffer);
    });
}

int CDeviceCfgBusiness::GetResourceUsage(int loginID, tagNVX_DEVICE_NET_USING_INFO* record)
{
    return GetBlock(loginID, 6009, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetSynchronous(int loginID, tagNVX_SYNCHRONOUS_IPC* record)
{
    return GetBlock(loginID, 6005, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetSynchronous(int loginID, tagNVX_SYNCHRONOUS_IPC* record)
{
    return SetBlock(loginID, 6006, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetIPCNetParameter(int loginID, int channel, tagNVX_IPC_NETCFG* record)
{
    return SetBlock(loginID, 6012, channel, record);
}

int CDeviceCfgBusiness::SetIPCPassword(int loginID, int channel, tagNVX_IPC_PASSWD* record)
{
    if (loginID >= 0 && !HasConfigRight(loginID))
        return RefuseWithoutRight();
    return SetBlock(loginID, 6008, channel, record);
}

int CDeviceCfgBusiness::GetVideoOutInfo(int loginID, NVX_VIDEOOUT_V30* record)
{
    if (loginID < 0 || !record)
        return -1;
    if (ReadRecord(loginID, kGetVideoOut, kWholeDevice, record) != 0) {
        qDebug("[device config]----error GET_VIDEOOUTCFG failed, error code (%d).", SdkError());
        return -1;
    }
    return 0;
}

int CDeviceCfgBusiness::GetAuxAlarmInfo(int loginID, tagNVX_IPC_AUX_ALARMCFG* record)
{
    const int result = GetBlock(loginID, kGetAuxAlarm, 1, record);
    if (result != 0)
        qDebug("[device config]----error GET_IPC_AUX_ALARMCFG failed, error code (%d).", SdkError());
    return result;
}

int CDeviceCfgBusiness::SetAuxAlarmInfo(int loginID, tagNVX_IPC_AUX_ALARMCFG* record)
{
    const int result = SetBlock(loginID, kSetAuxAlarm, 1, record);
    if (result != 0)
        qDebug("[device config]----error SET_IPC_AUX_ALARMCFG failed, error code (%d).", SdkError());
    return result;
}

int CDeviceCfgBusiness::GetDiskRaidInfo(int loginID, tagNVX_DISK_RAID_INFO* record)
{
    return GetByCall<true>(
        loginID, record,
        [loginID](tagNVX_DISK_RAID_INFO* buffer) {
            std::uint32_t returned = 0;
            return NVX_GetDVRConfig(loginID, 6001, kWholeDevice, buffer, sizeof(*buffer), &returned);
        });
}

int CDeviceCfgBusiness::SetDiskRaidInfo(int loginID, tagNVX_DISK_RAID_INFO* record)
{
    return SetBlock(loginID, 6002, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetESATAminiSASCfg(int loginID, tagNVX_ESATA_MINISAS_USAGE* record)
{
    return GetBlock(loginID, 6120, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetESATAminiSASCfg(int loginID, tagNVX_ESATA_MINISAS_USAGE* record)
{
    return SetBlock(loginID, 6121, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetDevicePin(int loginID, tagNVX_PIN_PARAM* record)
{
    return GetInPlace(loginID, 3221, record);
}

int CDeviceCfgBusiness::GetWPSEnableCfg(int loginID, tagNVX_WPS_PARAM* record)
{
    return GetInPlace(loginID, 3218, record);
}

int CDeviceCfgBusiness::SetWPSEnableCfg(int loginID, tagNVX_WPS_PARAM* record)
{
    return SetBlock(loginID, 3219, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetMenuOutputModeCfg(int loginID, tagNVX_MENU_OUTPUT_MODE* record)
{
    return GetInPlace(loginID, 0x26001, record);
}

int CDeviceCfgBusiness::SetMenuOutputModeCfg(int loginID, tagNVX_MENU_OUTPUT_MODE* record)
{
    return SetBlock(loginID, 0x26002, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetZoneAndDST(int loginID, NVX_ZONEANDDST* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 128, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetZoneAndDST(int loginID, NVX_ZONEANDDST* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 129, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetMatrixAlarm(int loginID, tagNVX_VIDEOPLATFORMALARMCFG* record)
{
    return GetBlock(loginID, 1130, kMatrixChannel, record);
}

int CDeviceCfgBusiness::SetMatrixAlarm(int loginID, tagNVX_VIDEOPLATFORMALARMCFG* record)
{
    return SetBlock(loginID, 1131, kMatrixChannel, record);
}

int CDeviceCfgBusiness::GetRegionParameters(int loginID, int zone, tagNVX_ALARMIN_PARAM* record)
{
    return GetByCall<true>(
        loginID, record,
        [loginID, zone](tagNVX_ALARMIN_PARAM* buffer) {
            std::uint32_t returned = 0;
            return NVX_GetDVRConfig(loginID, 1183, zone, buffer, sizeof(*buffer), &returned);
        });
}

int CDeviceCfgBusiness::SetRegionParameters(int loginID, int zone, tagNVX_ALARMIN_PARAM* record)
{
    return SetBlock(loginID, 1182, zone, record);
}

int CDeviceCfgBusiness::RebootDevice(int loginID)
{
    return RunDeviceCommand(loginID, NVX_RebootDVR);
}

int CDeviceCfgBusiness::ResetDevice(int loginID)
{
    if (loginID >= 0 && !HasConfigRight(loginID))
        return RefuseWithoutRight();
    return RunDeviceCommand(loginID, NVX_RestoreConfig);
}

int CDeviceCfgBusiness::UpdateDevicePin(int loginID)
{
    return loginID >= 0 && NVX_RemoteControl(loginID, 3223, nullptr, 0) ? 0 : -1;
}

int CDeviceCfgBusiness::SetWPSConnectCfg(int loginID, tagNVX_WPS_CONNECT_PARAM_* record)
{
    return RemoteControl(loginID, 3220, record, false);
}

int CDeviceCfgBusiness::RemoteControlStudy(int loginID, int command, tagNVX_REMOTECONTROL_STUDY_PARAM* record)
{
    return RemoteControl(loginID, command, record, true);
}

int CDeviceCfgBusiness::WirelessStudy(int loginID, int command, tagNVX_WIRELESS_ALARM_STUDY_PARAM* record)
{
    return RemoteControl(loginID, command, record, true);
}

int CDeviceCfgBusiness::RemoteControlArm(int loginID, int command, tagNVX_REMOTECONTROL_ALARM_PARAM* record)
{
    return RemoteControl(loginID, command, record, true);
}

int CDeviceCfgBusiness::GetAlarmInputSettings(int loginID, NVX_ALARMINCFG_V30* inputs, NVX_IPALARMINCFG* ipList,
                                              tagNVX_HOLIDAY_HANDLE* holidays)
{
    if (loginID < 0 || !inputs || !ipList)
        return -1;
    NVX_DEVICECFG_V40 device{};
    if (ReadRecord(loginID, kGetDeviceV40, kWholeDevice, &device) != 0)
        return -1;
    const auto list = std::make_unique<NVX_IPALARMINCFG>();
    if (device.IPChannelCount() != 0)
        ReadRecord(loginID, kGetIPParaV30, 0, list.get());
    std::vector<NVX_ALARMINCFG_V30> settings(kAlarmInputSlots);
    std::vector<tagNVX_HOLIDAY_HANDLE> schedules(kAlarmInputSlots);
    int result = 0;
    for (int input = 0; input < kAlarmInputSlots; ++input) {
        const int entry = input - kFirstIPAlarmIn;
        const bool ip = entry >= 0 && entry < kIPAlarmInEntries && list->byRes[kIPAlarmInEntrySize * entry] != 0;
        if (input >= device.byAlarmInPortNum && !ip)
            continue;
        if (ReadRecord(loginID, kGetAlarmInV30, input, &settings[input]) != 0 ||
            ReadRecord(loginID, kGetAlarmInHoliday, input, &schedules[input]) != 0) {
            result = -1;
        }
    }
    std::copy(settings.begin(), settings.end(), inputs);
    if (holidays)
        std::copy(schedules.begin(), schedules.end(), holidays);
    *ipList = *list;
    return result;
}

int CDeviceCfgBusiness::GetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record,
                                                tagNVX_IPALARMINCFG_V40* ipList)
{
    if (loginID < 0 || number < 0 || !record || !ipList)
        return -1;
    NVX_DEVICECFG_V40 device{};
    if (ReadRecord(loginID, kGetDeviceV40, kWholeDevice, &device) != 0)
        return -1;
    const auto list = std::make_unique<tagNVX_IPALARMINCFG_V40>();
    if (device.IPChannelCount() != 0)
        ReadRecord(loginID, kGetIPAlarmInListV40, 0, list.get());
    const auto input = std::make_unique<tagNVX_ALARMINCFG_V40>();
    const int result = ReadRecord(loginID, kGetAlarmInV40, number, input.get());
    *ipList = *list;
    *record = *input;
    return result;
}

int CDeviceCfgBusiness::GetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record)
{
    if (loginID < 0 || number < 0 || !record)
        return -1;
    NVX_DEVICECFG_V40 device{};
    if (ReadRecord(loginID, kGetDeviceV40, kWholeDevice, &device) != 0)
        return -1;
    if (!HasAlarmInput(loginID, device, number)) {
        *record = tagNVX_HOLIDAY_HANDLE{};
        return 0;
    }
    return ReadRecord(loginID, kGetAlarmInHoliday, number, record);
}

int CDeviceCfgBusiness::SetAlarmInputSettings(int loginID, NVX_ALARMINCFG_V30* record, int number)
{
    qDebug("[device config]----set alarm input %d, %s.", number,
           QTime::currentTime().toString(QStringLiteral("mm:ss.zzz")).toLatin1().constData());
    const int result = WriteReadRecord(loginID, 1025, number, record, false);
    qDebug("[device config]----alarm input %d set %s, %s.", number, result == 0 ? "done" : "failed",
           QTime::currentTime().toString(QStringLiteral("mm:ss.zzz")).toLatin1().constData());
    return result;
}

int CDeviceCfgBusiness::SetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record)
{
    return WriteReadRecord(loginID, kSetAlarmInV40, number, record, true);
}

int CDeviceCfgBusiness::SetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record)
{
    return WriteReadRecord(loginID, kSetAlarmInHoliday, number, record, true);
}

int CDeviceCfgBusiness::SetAlarmOutputSettings(int loginID, NVX_ALARMOUTCFG_V30* record, int number)
{
    return WriteReadRecord(loginID, 1027, number, record, false);
}

int CDeviceCfgBusiness::SetAlarmOutHolidaySettings(int loginID, tagNVX_HOLIDAY_HANDLE* record, int number)
{
    return WriteReadRecord(loginID, 1251, number, record, false);
}

int CDeviceCfgBusiness::GetAlarmOutputV40Settings(int loginID, NVX_ALARMOUTCFG_V30* outputs,
                                                  tagNVX_IPALARMOUTCFG_V40* ipList, tagNVX_HOLIDAY_HANDLE* holidays)
{
    return ReadAlarmOutputs(loginID, kGetIPAlarmOutListV40, outputs, ipList, holidays);
}

int CDeviceCfgBusiness::GetAlarmOutputSettings(int loginID, NVX_ALARMOUTCFG_V30* outputs, NVX_IPALARMOUTCFG* ipList,
                                               tagNVX_HOLIDAY_HANDLE* holidays)
{
    return ReadAlarmOutputs(loginID, kGetIPAlarmOutList, outputs, ipList, holidays);
}

int CDeviceCfgBusiness::GetUserParameters(int loginID, std::list<tagNVX_USER_V40>& users)
{
    if (loginID < 0)
        return -1;
    auto buffer = std::make_unique<tagNVX_USER_V40>();
    if (ReadRecord(loginID, kGetUserV40, 0, buffer.get()) != 0)
        return -1;
    users.push_back(*buffer);
    // The count is the device's answer: at most the pages a device can have.
    const std::uint32_t count = std::min<std::uint32_t>(buffer->dwUserNum, kMaxUsers);
    const std::uint32_t pages = (count + kUsersPerPage - 1) / kUsersPerPage;
    for (std::uint32_t page = 1; page < pages; ++page) {
        *buffer = tagNVX_USER_V40{};
        if (ReadRecord(loginID, kGetUserV40, static_cast<int>(page), buffer.get()) != 0)
            return -1;
        users.push_back(*buffer);
    }
    return 0;
}

int CDeviceCfgBusiness::SetUserParameters(int loginID, int user, NVX_USER_V30* record, int command)
{
    if (loginID < 0 || !record || command < 0)
        return -1;
    if (!HasConfigRight(loginID))
        return RefuseWithoutRight();
    return NVX_SetDVRConfig(loginID, static_cast<std::uint32_t>(command), user, record, sizeof(NVX_USER_V30)) ? 0
                                                                                                             : -1;
}

int CDeviceCfgBusiness::GetCustomProCfg(int loginID, NVX_CUSTOM_PROTOCAL* protocols)
{
    if (loginID < 0 || !protocols)
        return -1;
    const auto buffer = std::make_unique<NVX_CUSTOM_PROTOCAL>();
    int result = 0;
    for (int protocol = 1; protocol <= kCustomProtocols; ++protocol) {
        if (ReadRecord(loginID, kGetCustomProtocol, protocol, &buffer->struProtocol[protocol - 1]) != 0) {
            Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, SdkError()});
            result = -1;
        }
    }
    *protocols = *buffer;
    return result;
}

int CDeviceCfgBusiness::SetCustomProCfg(int loginID, NVX_CUSTOM_PROTOCAL* protocols)
{
    if (loginID < 0 || !protocols)
        return -1;
    NVX_CUSTOM_PROTOCAL copy = *protocols;
    for (int protocol = 1; protocol <= kCustomProtocols; ++protocol) {
        NVX_CUSTOM_PROTOCAL_ONE& one = copy.struProtocol[protocol - 1];
        if (!NVX_SetDVRConfig(loginID, kSetCustomProtocol, protocol, &one, sizeof(one)))
            return -1;
    }
    return 0;
}

std::string CDeviceCfgBusiness::GetDeviceSoftwareVersion(unsigned int version, unsigned int build)
{
    char text[64] = {};
    const unsigned int year = (build >> 16) & 0xFFFF;
    const unsigned int month = (build >> 8) & 0xFF;
    const unsigned int day = build & 0xFF;
    if ((version >> 24) != 0) {
        std::snprintf(text, sizeof(text), "V%u.%u.%u build %02u%02u%02u", version >> 24, (version >> 16) & 0xFF,
                      version & 0xFFFF, year, month, day);
    } else {
        std::snprintf(text, sizeof(text), "V%u.%u build %02u%02u%02u", version >> 16, version & 0xFFFF, year, month,
                      day);
    }
    return text;
}

std::string CDeviceCfgBusiness::GetDeviceDSPVersion(unsigned int version, unsigned int build)
{
    char text[64] = {};
    std::snprintf(text, sizeof(text), "V%u.%u build %02u%02u%02u", version >> 16, version & 0xFFFF,
                  ((build >> 16) & 0xFFFF) & 0xF82F, (build >> 8) & 0xFF, build & 0xFF);
    return text;
}

}  // namespace Corvane
