#pragma once

#include <cstddef>
#include <cstdint>

#include "NuvexSDK/DeviceConfig.h"

// The device-wide parameter blocks a device keeps besides those of
// DeviceConfig.h, and the storage-server blocks. The client passes most of
// them through whole; the fields it reads or writes are named.

// A storage server's record status of one 64-channel group (6013 / 6014,
// the channel argument is the group).
struct NVX_CHAN_RECORD_STATUS
{
    std::uint8_t byValid;
    std::uint8_t byRes1;
    std::uint16_t wChannel;
    std::int32_t iRelatedHD;  // the disk the channel records on, -1 for none
    std::uint8_t byRes2[8];
};

struct tagNVX_CHAN_GROUP_RECORD_STATUS
{
    std::uint32_t dwSize;
    NVX_CHAN_RECORD_STATUS struChanStatus[64];
};

// A storage server's switches of one channel (1290 / 1291).
struct tagNVX_STORAGE_SERVER_SWITCH_CFG
{
    std::uint32_t dwSize;
    std::uint8_t byPicture[64];  // keeps the alarm pictures
    std::uint8_t byAddInfo[64];  // keeps the additional information
    std::uint8_t byRes[324];
};

constexpr int NVX_MAX_DISKNUM_V30 = 33;

struct NVX_SINGLE_HD
{
    std::int32_t iHDNo;
    std::uint32_t dwCapacity;  // megabytes
    std::uint32_t dwFreeSpace;
    std::uint32_t dwHdStatus;  // 0 normal, 1 raw, 2 error, 3 SMART, 4 unmatched, 5 sleep, 6 offline
    std::uint8_t byRes1;
    std::uint8_t byHDType;  // 0 local, 1 eSATA, 2 NAS, 3 iSCSI
    std::uint8_t byDriver;  // the drive letter
    std::uint8_t byRes[125];
};

// The hard disks of a device (1054 / 1055, channel -1).
struct NVX_HDCFG
{
    std::uint32_t dwSize;
    std::uint32_t dwHDCount;
    NVX_SINGLE_HD struHDInfo[NVX_MAX_DISKNUM_V30];
};

// A storage server's disk quota (1278, channel 255): three ratios in percent.
struct tagNVX_DISK_QUOTA_CFG
{
    std::uint32_t dwSize;
    std::uint8_t byRes1[24];
    std::uint8_t byPictureRatio;  // 28
    std::uint8_t byRes2[47];
    std::uint8_t byRecordRatio;  // 76
    std::uint8_t byRes3[47];
    std::uint8_t byAddInfoRatio;  // 124
    std::uint8_t byRes4[35];
};

constexpr std::int32_t NVX_DISK_QUOTA_CHANNEL = 255;

struct tagNVX_STREAM_CABAC : NVX_PLAIN_RECORD<36>
{
};  // 6118 / 6119
struct tagNVX_IPC_PIR_ALARMCFG : NVX_PLAIN_RECORD<264>
{
};  // one PIR entry of the auxiliary alarms
struct tagNVX_IPC_WIRELESS_ALARMCFG : NVX_PLAIN_RECORD<1888>
{
};  // one wireless entry of the auxiliary alarms: eight single alarms

// The exception handling of a device, read with 6177 and written with 6178
// (the third argument, any value, as channel).
struct tagNVX_EXCEPTION_V40 : NVX_PLAIN_RECORD<530824>
{
};

// Device-wide blocks the client passes through whole (commands in
// CDeviceCfgBusiness).
struct NVX_DEVICECFG : NVX_PLAIN_RECORD<132>
{
};
struct NVX_NETCFG_V30 : NVX_PLAIN_RECORD<1956>
{
};
struct NVX_RTSPCFG : NVX_PLAIN_RECORD<60>
{
};
struct tagNVX_NETWORK_BONDING : NVX_PLAIN_RECORD<1000>
{
};
struct NVX_NETCFG_MULTI : NVX_PLAIN_RECORD<3848>
{
};
struct NVX_DDNSPARA_V30 : NVX_PLAIN_RECORD<1900>
{
};
struct NVX_NTPPARA : NVX_PLAIN_RECORD<80>
{
};
struct NVX_EMAILCFG_V30 : NVX_PLAIN_RECORD<564>
{
};
struct tagNVX_WIFI_CFG : NVX_PLAIN_RECORD<296>
{
};
struct tagNVX_WIFI_WORKMODE : NVX_PLAIN_RECORD<8>
{
};
struct tagNVX_AP_INFO_LIST : NVX_PLAIN_RECORD<1048>
{
};
struct NVX_NFSCFG : NVX_PLAIN_RECORD<1156>
{
};
// Disk groups (1056, the channel is the group; 6193 writes): the group count at 4.
struct tagNVX_HDGROUP_CFG_V40
{
    std::uint32_t dwSize;
    std::uint32_t dwMaxHDGroupNum;
    std::uint8_t byRes[33988];
};
struct tagNVX_DRAWFRAME_DISK_QUOTA_CFG : NVX_PLAIN_RECORD<68>
{
};
struct NVX_RS232CFG_V30 : NVX_PLAIN_RECORD<492>
{
};
struct NVX_SCALECFG : NVX_PLAIN_RECORD<20>
{
};
struct tagNVX_IPC_PROTO_LIST : NVX_PLAIN_RECORD<1016>
{
};
struct tagNVX_ZEROCHANCFG : NVX_PLAIN_RECORD<48>
{
};
struct NVX_PREVIEWCFG_V30 : NVX_PLAIN_RECORD<288>
{
};
struct tagNVX_ATM_FRAMEFORMAT_V30 : NVX_PLAIN_RECORD<2084>
{
};
struct tagNVX_ATM_PROTOCOL : NVX_PLAIN_RECORD<36920>
{
};
struct NVX_FTPCFG : NVX_PLAIN_RECORD<108>
{
};
struct NVX_POE_CFG : NVX_PLAIN_RECORD<272>
{
};
struct tagNVX_SNMPCFG_V30 : NVX_PLAIN_RECORD<320>
{
};
struct tagNVX_HOLIDAY_PARAM_CFG : NVX_PLAIN_RECORD<NVX_HOLIDAY_PLAN_SIZE>
{
};
struct tagNVX_NET_DISKCFG : NVX_PLAIN_RECORD<5508>
{
};
struct tagNVX_PHY_DISK_LIST : NVX_PLAIN_RECORD<2760>
{
};
struct tagNVX_ARRAY_LIST : NVX_PLAIN_RECORD<1544>
{
};
struct tagNVX_VD_LIST : NVX_PLAIN_RECORD<33800>
{
};
struct tagNVX_RAID_ADAPTER_INFO : NVX_PLAIN_RECORD<48>
{
};
struct tagNVX_ARRAY_SPACE_ALLOC_INFO : NVX_PLAIN_RECORD<2052>
{
};
struct tagNVX_DEVICE_NET_USING_INFO : NVX_PLAIN_RECORD<52>
{
};
struct tagNVX_SYNCHRONOUS_IPC : NVX_PLAIN_RECORD<12>
{
};
struct tagNVX_IPC_NETCFG : NVX_PLAIN_RECORD<276>
{
};
struct tagNVX_IPC_PASSWD : NVX_PLAIN_RECORD<68>
{
};
struct tagNVX_DISK_RAID_INFO : NVX_PLAIN_RECORD<40>
{
};
struct tagNVX_ESATA_MINISAS_USAGE : NVX_PLAIN_RECORD<148>
{
};
struct tagNVX_PIN_PARAM : NVX_PLAIN_RECORD<44>
{
};
struct tagNVX_WPS_PARAM : NVX_PLAIN_RECORD<36>
{
};
struct tagNVX_MENU_OUTPUT_MODE : NVX_PLAIN_RECORD<68>
{
};
struct NVX_ZONEANDDST : NVX_PLAIN_RECORD<68>
{
};
struct tagNVX_VIDEOPLATFORMALARMCFG : NVX_PLAIN_RECORD<2364>
{
};
struct tagNVX_ALARMIN_PARAM : NVX_PLAIN_RECORD<728>
{
};
struct tagNVX_WPS_CONNECT_PARAM_ : NVX_PLAIN_RECORD<80>
{
};
struct tagNVX_REMOTECONTROL_STUDY_PARAM : NVX_PLAIN_RECORD<24>
{
};
struct tagNVX_WIRELESS_ALARM_STUDY_PARAM : NVX_PLAIN_RECORD<24>
{
};
struct tagNVX_REMOTECONTROL_ALARM_PARAM : NVX_PLAIN_RECORD<40>
{
};
struct NVX_ALARMINCFG_V30 : NVX_PLAIN_RECORD<1020>
{
};
// The older IP alarm-input list (1050 reads it as part of the older IP
// parameters): 20-byte entries from byte 4, in use when their first byte is set.
struct NVX_IPALARMINCFG : NVX_PLAIN_RECORD<2564>
{
};
// A page of at most 32 device users (6187, the channel is the page): the
// total number of users at 4.
struct tagNVX_USER_V40
{
    std::uint32_t dwSize;
    std::uint32_t dwUserNum;
    std::uint8_t byRes[536576];
};
// One custom protocol (6116 / 6117, the channel is the protocol 1 to 16).
struct NVX_CUSTOM_PROTOCAL_ONE : NVX_PLAIN_RECORD<812>
{
};
struct NVX_CUSTOM_PROTOCAL
{
    NVX_CUSTOM_PROTOCAL_ONE struProtocol[16];
};

static_assert(sizeof(tagNVX_CHAN_GROUP_RECORD_STATUS) == 1028 &&
                  offsetof(tagNVX_CHAN_GROUP_RECORD_STATUS, struChanStatus) == 4 &&
                  offsetof(NVX_CHAN_RECORD_STATUS, wChannel) == 2 && offsetof(NVX_CHAN_RECORD_STATUS, iRelatedHD) == 4,
              "record status: 1,028 bytes, 16 a channel from byte 4");
static_assert(sizeof(tagNVX_STORAGE_SERVER_SWITCH_CFG) == 456 &&
                  offsetof(tagNVX_STORAGE_SERVER_SWITCH_CFG, byAddInfo) == 68,
              "storage switches: 456 bytes, additional information from 68");
static_assert(sizeof(NVX_HDCFG) == 4760 && sizeof(NVX_SINGLE_HD) == 144 && offsetof(NVX_HDCFG, struHDInfo) == 8 &&
                  offsetof(NVX_SINGLE_HD, dwHdStatus) == 12 && offsetof(NVX_SINGLE_HD, byHDType) == 17 &&
                  offsetof(NVX_SINGLE_HD, byDriver) == 18,
              "hard disks: 4,760 bytes, 33 entries of 144 from byte 8");
static_assert(sizeof(tagNVX_DISK_QUOTA_CFG) == 160 && offsetof(tagNVX_DISK_QUOTA_CFG, byPictureRatio) == 28 &&
                  offsetof(tagNVX_DISK_QUOTA_CFG, byRecordRatio) == 76 &&
                  offsetof(tagNVX_DISK_QUOTA_CFG, byAddInfoRatio) == 124,
              "disk quota: 160 bytes, ratios at 28, 76 and 124");
static_assert(sizeof(tagNVX_HDGROUP_CFG_V40) == 33996 && sizeof(tagNVX_USER_V40) == 536584 &&
                  sizeof(NVX_CUSTOM_PROTOCAL) == 12992,
              "disk groups, user pages and custom protocols keep their sizes");

// The calls of the device-wide blocks that take no command; each is
// non-zero on success, NVX_GetLastError() after a failure. A Get fills out
// with the whole record.
bool NVX_GetRtspConfig(int loginID, std::uint32_t command, NVX_RTSPCFG* out, std::uint32_t size);
bool NVX_SetRtspConfig(int loginID, std::uint32_t command, const NVX_RTSPCFG* in, std::uint32_t size);
bool NVX_GetScaleCFG_V30(int loginID, NVX_SCALECFG* out);
bool NVX_SetScaleCFG_V30(int loginID, const NVX_SCALECFG* in);
bool NVX_GetIPCProtoList(int loginID, tagNVX_IPC_PROTO_LIST* out);
bool NVX_GetAtmFrameFormat_V30(int loginID, int channel, tagNVX_ATM_FRAMEFORMAT_V30* out);
bool NVX_SetAtmFrameFormat_V30(int loginID, int channel, const tagNVX_ATM_FRAMEFORMAT_V30* in);
bool NVX_GetAtmProtocol(int loginID, tagNVX_ATM_PROTOCOL* out);
bool NVX_GetPDList(int loginID, tagNVX_PHY_DISK_LIST* out);
bool NVX_GetArrayList(int loginID, tagNVX_ARRAY_LIST* out);
bool NVX_GetVDList(int loginID, tagNVX_VD_LIST* out);
bool NVX_GetArraySpaceAlloc(int loginID, int array, tagNVX_ARRAY_SPACE_ALLOC_INFO* out);
// A device command with an optional record (in may be null with size 0).
bool NVX_RemoteControl(int loginID, std::uint32_t command, const void* in, std::uint32_t size);
