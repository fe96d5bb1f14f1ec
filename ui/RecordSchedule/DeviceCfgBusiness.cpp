// The device itself in CDeviceCfgBusiness: its device record and IP
// channels, serial ports, exceptions, holidays, video output, zero channel,
// ATM, IPC settings, PIN and WPS, time zone, commands (reboot, factory
// restore, remote control), users, custom protocols and version texts. The
// network settings are in DeviceCfgBusinessNetwork.cpp, disks and arrays in
// DeviceCfgBusinessStorage.cpp, alarms in DeviceCfgBusinessAlarms.cpp.
#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <QtGlobal>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/RecordSchedule/DeviceCfgBusinessShared.h"
#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane {

using namespace device_cfg_business;

namespace {

using parameter_access::ReadRecord;

constexpr std::uint32_t kGetVideoOut = 1028;
constexpr std::uint32_t kGetIPParaV40 = 1062;
constexpr std::uint32_t kSetDeviceV40 = 1101;
constexpr std::uint32_t kSetIPParaV40 = 1063;
constexpr std::uint32_t kGetException = 6177;
constexpr std::uint32_t kSetException = 6178;
constexpr std::uint32_t kGetUserV40 = 6187;
constexpr std::uint32_t kGetCustomProtocol = 6116;
constexpr std::uint32_t kSetCustomProtocol = 6117;
constexpr int kCustomProtocols = 16;
constexpr std::uint32_t kUsersPerPage = 32;
// The limit of the device's own count, which is outside input.
constexpr std::uint32_t kMaxUsers = 1024;

// A command on the whole device (reboot, factory restore): 0 done, -1 refused.
int RunDeviceCommand(int loginID, bool (*command)(int))
{
    return loginID >= 0 && command(loginID) ? 0 : -1;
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

int CDeviceCfgBusiness::GetWorkStateParameters(int loginID, NVX_WORKSTATE_V30* record)
{
    return GetByCall(loginID, record, [loginID](NVX_WORKSTATE_V30* buffer) {
        return NVX_GetDVRWorkState_V30(loginID, buffer);
    });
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

int CDeviceCfgBusiness::GetHolidayParmCfg(int loginID, tagNVX_HOLIDAY_PARAM_CFG* record)
{
    return GetBlock(loginID, 1240, kWholeDevice, record);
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
