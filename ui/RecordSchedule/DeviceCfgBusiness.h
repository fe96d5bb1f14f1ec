#pragma once

#include <list>
#include <string>

#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/DeviceParameterRecords.h"

struct NVX_ALARMOUTCFG_V30;
struct NVX_IPALARMOUTCFG;
struct NVX_VIDEOOUT_V30;
struct NVX_WORKSTATE_V30;
struct tagNVX_ALARMINCFG_V40;
struct tagNVX_IPALARMINCFG_V40;
struct tagNVX_IPALARMOUTCFG_V40;
struct tagNVX_IPC_AUX_ALARMCFG;
struct tagNVX_IPPARACFG_V31;
struct tagNVX_IPPARACFG_V40;

namespace Corvane {

// Reads and writes the device-wide parameter blocks of a device (channel -1
// unless an operation names another): 0 on success, -1 for a negative login,
// a refused index, a null record or a failed exchange; the operations noted
// "SDK error" answer the SDK's error number instead of -1. A failed read
// leaves the caller's record as it was. Holds no state.
class CDeviceCfgBusiness
{
public:
    int GetDeviceParameters(int loginID, NVX_DEVICECFG* record);
    int SetDeviceParameters(int loginID, NVX_DEVICECFG* record);
    int GetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record);
    int SetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record);
    int GetNetParameters(int loginID, NVX_NETCFG_V30* record);
    int SetNetParameters(int loginID, NVX_NETCFG_V30* record);
    // SDK error.
    int GetRtspParameters(int loginID, NVX_RTSPCFG* record);
    int SetRtspPatameters(int loginID, NVX_RTSPCFG* record);
    int GetNetBondingParameters(int loginID, tagNVX_NETWORK_BONDING* record);
    int SetNetBondingParameters(int loginID, tagNVX_NETWORK_BONDING* record);
    int GetMutilNetParameters(int loginID, NVX_NETCFG_MULTI* record);
    int SetMutilNetParameters(int loginID, NVX_NETCFG_MULTI* record);
    int GetMultiNetParameters(int loginID, NVX_NETCFG_MULTI* record);
    int SetMultiNetParameters(int loginID, NVX_NETCFG_MULTI* record);
    // SDK error: DDNS, NTP, e-mail, Wi-Fi, FTP, SNMP, time zone.
    int GetDDNSParameters(int loginID, NVX_DDNSPARA_V30* record);
    int SetDDNSParameters(int loginID, NVX_DDNSPARA_V30* record);
    int GetNTPParameters(int loginID, NVX_NTPPARA* record);
    int SetNTPParameters(int loginID, NVX_NTPPARA* record);
    int GetEmailParameters(int loginID, NVX_EMAILCFG_V30* record);
    int SetEmailParameters(int loginID, NVX_EMAILCFG_V30* record);
    int GetWifiParameters(int loginID, tagNVX_WIFI_CFG* record);
    int SetWifiParameters(int loginID, tagNVX_WIFI_CFG* record);
    int GetWifiWorkModeParameters(int loginID, tagNVX_WIFI_WORKMODE* record);
    int SetWifiWorkModeParameters(int loginID, tagNVX_WIFI_WORKMODE* record);
    int GetWifiListParameters(int loginID, tagNVX_AP_INFO_LIST* record);
    int GetHDParameters(int loginID, NVX_HDCFG* record);
    int SetHDParameters(int loginID, NVX_HDCFG* record);
    int GetWorkStateParameters(int loginID, NVX_WORKSTATE_V30* record);
    int GetNFSParameters(int loginID, NVX_NFSCFG* record);
    int SetNFSParameters(int loginID, NVX_NFSCFG* record);
    // The first record read, then one per disk group.
    int GetHDGroupParameters(int loginID, std::list<tagNVX_HDGROUP_CFG_V40>& groups);
    int SetHDGroupParameters(int loginID, int group, tagNVX_HDGROUP_CFG_V40* record);
    int GetDrawFrameDiskQuota(int loginID, tagNVX_DRAWFRAME_DISK_QUOTA_CFG* record);
    int SetDrawFrameDiskQuota(int loginID, tagNVX_DRAWFRAME_DISK_QUOTA_CFG* record);
    // The device's exception handling as it keeps it, so that a write of the
    // record sends back what the operator did not change.
    int GetExceptionParameters(int loginID, tagNVX_EXCEPTION_V40* record, int index);
    int SetExceptionParameters(int loginID, tagNVX_EXCEPTION_V40* record, int index);
    int GetRS232Parameters(int loginID, NVX_RS232CFG_V30* record);
    int SetRS232Parameters(int loginID, NVX_RS232CFG_V30* record);
    int GetScaleParameters(int loginID, NVX_SCALECFG* record);
    // SDK error.
    int SetScaleParameters(int loginID, NVX_SCALECFG* record);
    int GetIPCProtoList(int loginID, tagNVX_IPC_PROTO_LIST* record);
    int GetIPCProto(int loginID, tagNVX_IPC_PROTO_LIST* record);
    int GetIPParameters(int loginID, tagNVX_IPPARACFG_V31* record);
    int SetIPParameters(int loginID, tagNVX_IPPARACFG_V31* record);
    // IP channels: group 0, or the group given (refused when negative).
    int GetIPParametersV40(int loginID, tagNVX_IPPARACFG_V40* record);
    int SetIPParametersV40(int loginID, tagNVX_IPPARACFG_V40* record);
    int GetGroupIPParametersV40(int loginID, int group, tagNVX_IPPARACFG_V40* record);
    int SetGroupIPParametersV40(int loginID, int group, tagNVX_IPPARACFG_V40* record);
    // Record status of a 64-channel group (refused when negative).
    int GetRecordChannelInfo(int loginID, int group, tagNVX_CHAN_GROUP_RECORD_STATUS* record);
    int SetRecordChannelInfo(int loginID, int group, tagNVX_CHAN_GROUP_RECORD_STATUS* record);
    int GetZeroChannelConfig(int loginID, tagNVX_ZEROCHANCFG* record);
    int SetZeroChannelConfig(int loginID, tagNVX_ZEROCHANCFG* record);
    int GetZeroChannelPreview(int loginID, NVX_PREVIEWCFG_V30* record);
    int SetZeroChannelPreview(int loginID, NVX_PREVIEWCFG_V30* record);
    int GetATMConfig(int loginID, tagNVX_ATM_FRAMEFORMAT_V30* record);
    int SetATMConfig(int loginID, tagNVX_ATM_FRAMEFORMAT_V30* record);
    int GetATMProtocol(int loginID, tagNVX_ATM_PROTOCOL* record);
    int GetFTPParameters(int loginID, NVX_FTPCFG* record);
    int SetFTPParameters(int loginID, NVX_FTPCFG* record);
    int GetPoeParameters(int loginID, NVX_POE_CFG* record);
    int SetPoeParameters(int loginID, NVX_POE_CFG* record);
    int GetSNMPParameters(int loginID, tagNVX_SNMPCFG_V30* record);
    int SetSNMPParameters(int loginID, tagNVX_SNMPCFG_V30* record);
    int GetSecondFTPParameters(int loginID, NVX_FTPCFG* record);
    int SetSecondFTPParameters(int loginID, NVX_FTPCFG* record);
    int GetHolidayParmCfg(int loginID, tagNVX_HOLIDAY_PARAM_CFG* record);
    int GetNetDiskParameters(int loginID, tagNVX_NET_DISKCFG* record);
    int SetNetDiskParameters(int loginID, tagNVX_NET_DISKCFG* record);
    int GetArrayPhysicalDiskParameters(int loginID, tagNVX_PHY_DISK_LIST* record);
    int GetArrayParameters(int loginID, tagNVX_ARRAY_LIST* record);
    int GetVirtualDiskParameters(int loginID, tagNVX_VD_LIST* record);
    int GetAdapterParameters(int loginID, tagNVX_RAID_ADAPTER_INFO* record);
    int SetAdapterParameters(int loginID, tagNVX_RAID_ADAPTER_INFO* record);
    int GetArrayAllocParameters(int loginID, int array, tagNVX_ARRAY_SPACE_ALLOC_INFO* record);
    int GetResourceUsage(int loginID, tagNVX_DEVICE_NET_USING_INFO* record);
    int GetSynchronous(int loginID, tagNVX_SYNCHRONOUS_IPC* record);
    int SetSynchronous(int loginID, tagNVX_SYNCHRONOUS_IPC* record);
    int SetIPCNetParameter(int loginID, int channel, tagNVX_IPC_NETCFG* record);
    // Needs the operator's device-configuration right on the device.
    int SetIPCPassword(int loginID, int channel, tagNVX_IPC_PASSWD* record);
    // The video output; a failed read writes a debug line.
    int GetVideoOutInfo(int loginID, NVX_VIDEOOUT_V30* record);
    // The auxiliary alarms on channel 1; a failure writes a debug line.
    int GetAuxAlarmInfo(int loginID, tagNVX_IPC_AUX_ALARMCFG* record);
    int SetAuxAlarmInfo(int loginID, tagNVX_IPC_AUX_ALARMCFG* record);
    int GetDiskRaidInfo(int loginID, tagNVX_DISK_RAID_INFO* record);
    int SetDiskRaidInfo(int loginID, tagNVX_DISK_RAID_INFO* record);
    int GetESATAminiSASCfg(int loginID, tagNVX_ESATA_MINISAS_USAGE* record);
    int SetESATAminiSASCfg(int loginID, tagNVX_ESATA_MINISAS_USAGE* record);
    int GetDevicePin(int loginID, tagNVX_PIN_PARAM* record);
    int GetWPSEnableCfg(int loginID, tagNVX_WPS_PARAM* record);
    int SetWPSEnableCfg(int loginID, tagNVX_WPS_PARAM* record);
    int GetMenuOutputModeCfg(int loginID, tagNVX_MENU_OUTPUT_MODE* record);
    int SetMenuOutputModeCfg(int loginID, tagNVX_MENU_OUTPUT_MODE* record);
    int GetZoneAndDST(int loginID, NVX_ZONEANDDST* record);
    int SetZoneAndDST(int loginID, NVX_ZONEANDDST* record);
    // The exception alarms of a video-platform (matrix) device.
    int GetMatrixAlarm(int loginID, tagNVX_VIDEOPLATFORMALARMCFG* record);
    int SetMatrixAlarm(int loginID, tagNVX_VIDEOPLATFORMALARMCFG* record);
    // A zone of an alarm host.
    int GetRegionParameters(int loginID, int zone, tagNVX_ALARMIN_PARAM* record);
    int SetRegionParameters(int loginID, int zone, tagNVX_ALARMIN_PARAM* record);

    int RebootDevice(int loginID);
    // Restores the device's factory configuration; it takes effect once the
    // device reboots. Needs the operator's device-configuration right.
    int ResetDevice(int loginID);
    int UpdateDevicePin(int loginID);
    int SetWPSConnectCfg(int loginID, tagNVX_WPS_CONNECT_PARAM_* record);
    int RemoteControlStudy(int loginID, int command, tagNVX_REMOTECONTROL_STUDY_PARAM* record);
    int WirelessStudy(int loginID, int command, tagNVX_WIRELESS_ALARM_STUDY_PARAM* record);
    int RemoteControlArm(int loginID, int command, tagNVX_REMOTECONTROL_ALARM_PARAM* record);

    // The 160 alarm inputs (32 local, then IP inputs) and, when holidays is
    // not null, their holiday schedules; inputs the device does not have stay
    // zero. -1 when the device record cannot be read or an input the device
    // has cannot be read (the others are filled all the same).
    int GetAlarmInputSettings(int loginID, NVX_ALARMINCFG_V30* inputs, NVX_IPALARMINCFG* ipList,
                              tagNVX_HOLIDAY_HANDLE* holidays);
    // An alarm input by its number, with the device's IP alarm-input list
    // (read only when the device has IP channels). -1 for a negative number,
    // when the device record or the input cannot be read.
    int GetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record,
                                tagNVX_IPALARMINCFG_V40* ipList);
    // The input's holiday schedule; an input the device does not have (not
    // local, not in its IP list) gives a zeroed record and 0.
    int GetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record);
    // The conditional writes: a record of size word 0 holds nothing read and
    // is refused with -1 (NVX_ERR_PARAMETER) without reaching the device.
    int SetAlarmInputSettings(int loginID, NVX_ALARMINCFG_V30* record, int number);
    int SetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record);
    int SetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record);
    int SetAlarmOutputSettings(int loginID, NVX_ALARMOUTCFG_V30* record, int number);
    int SetAlarmOutHolidaySettings(int loginID, tagNVX_HOLIDAY_HANDLE* record, int number);

    // The settings of the 96 alarm outputs (32 local, then the first 64 IP
    // outputs) and, when holidays is not null, their 96 holiday schedules;
    // outputs the device does not have stay zero. The IP alarm-output list
    // is read only when the device has IP channels. -1 only when the login
    // is negative, a buffer is missing or the device record cannot be read.
    int GetAlarmOutputV40Settings(int loginID, NVX_ALARMOUTCFG_V30* outputs, tagNVX_IPALARMOUTCFG_V40* ipList,
                                  tagNVX_HOLIDAY_HANDLE* holidays);
    // The same with the older IP alarm-output list.
    int GetAlarmOutputSettings(int loginID, NVX_ALARMOUTCFG_V30* outputs, NVX_IPALARMOUTCFG* ipList,
                               tagNVX_HOLIDAY_HANDLE* holidays);

    // Every page of the device's users appended in order; -1 when a page
    // cannot be read (the pages read before stay appended).
    int GetUserParameters(int loginID, std::list<tagNVX_USER_V40>& users);
    // Needs the operator's device-configuration right.
    int SetUserParameters(int loginID, int user, NVX_USER_V30* record, int command);

    // The 16 custom protocols; -1 when one cannot be read (its slot stays zero).
    int GetCustomProCfg(int loginID, NVX_CUSTOM_PROTOCAL* protocols);
    int SetCustomProCfg(int loginID, NVX_CUSTOM_PROTOCAL* protocols);

    static std::string GetDeviceSoftwareVersion(unsigned int version, unsigned int build);
    static std::string GetDeviceDSPVersion(unsigned int version, unsigned int build);
};

}  // namespace Corvane
