#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "NuvexSDK/NuvexSDK.h"

// Configuration blocks of a device, read and written per channel (channel -1
// for the whole device) with NVX_GetDVRConfig and NVX_SetDVRConfig, or for
// several channels at once with NVX_GetDeviceConfig and NVX_SetDeviceConfig.
// Every record begins with its size word.

// A record the client passes through whole: its size word and Size - 4 bytes.
template <std::size_t Size>
struct NVX_PLAIN_RECORD
{
    std::uint32_t dwSize;
    std::uint8_t byRes[Size - 4];
};

// Start and stop of a schedule slot; stop hour 24 with minute 0 is the end of the day.
struct NVX_SCHEDTIME
{
    std::uint8_t byStartHour;
    std::uint8_t byStartMin;
    std::uint8_t byStopHour;
    std::uint8_t byStopMin;
};

struct NVX_RECORDDAY
{
    std::uint8_t byAllDayRecord;  // 1: the whole day is recorded
    std::uint8_t byRecordType;
    std::uint8_t byRes[62];
};

struct NVX_RECORDSCHED
{
    NVX_SCHEDTIME struRecordTime;
    std::uint8_t byRecordType;
    std::uint8_t byRes[31];
};

constexpr int NVX_MAX_DAYS = 7;
constexpr int NVX_MAX_TIMESEGMENT = 8;

// A channel's record schedule (commands 1008 / 1009).
struct NVX_RECORD_V40
{
    std::uint32_t dwSize;
    std::uint32_t dwRecord;  // non-zero: recording on
    NVX_RECORDDAY struRecAllDay[NVX_MAX_DAYS];
    NVX_RECORDSCHED struRecordSched[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint32_t dwPostRecordTime;
    std::uint32_t dwPreRecordTime;
    std::uint32_t dwRecorderDuration;
    std::uint8_t byRedundancyRec;
    std::uint8_t byAudioRec;
    std::uint8_t byStreamType;
    std::uint8_t byRes[133];
};

// The same schedule in its older form (commands 1004 / 1005); the stand-in
// keeps the enable word and the stream type of the record schedule.
struct NVX_RECORD_V30
{
    std::uint32_t dwSize;
    std::uint32_t dwRecord;
    std::uint8_t byRes1[490];
    std::uint8_t byStreamType;
    std::uint8_t byRes2[9];
};

struct NVX_HOLIDAY_SCHED
{
    NVX_SCHEDTIME struRecordTime;
    std::uint8_t byRecordType;
    std::uint8_t byRes[3];
};

// A channel's holiday record schedule (commands 1252 / 1253).
struct tagNVX_HOLIDAY_RECORD
{
    std::uint32_t dwSize;
    std::uint16_t wAllDayRecord;  // 1: the whole holiday is recorded
    std::uint8_t byRecordType;
    std::uint8_t byRes1;
    NVX_HOLIDAY_SCHED struRecordSched[NVX_MAX_TIMESEGMENT];
    std::uint8_t byRes2[20];
};

// The tail of a channel of a multi-channel call: the rule ID addresses one
// rule of a record the device keeps per rule (0: the whole channel).
struct NVX_CHANNEL_GROUP_RULE
{
    std::uint8_t byRuleID;
    std::uint8_t byRes[63];
};

// One channel of a multi-channel call: size 76, channel number, group 0.
struct tagNVX_CHANNEL_GROUP
{
    std::uint32_t dwSize;
    std::uint32_t dwChannel;
    std::uint32_t dwGroup;
    NVX_CHANNEL_GROUP_RULE struRule;
};

struct tagNVX_SCHED_CAPTURECFG : NVX_PLAIN_RECORD<596>
{
};  // 1282 / 1283
struct tagNVX_JPEG_CAPTURE_CFG : NVX_PLAIN_RECORD<1840>
{
};  // 1280 / 1281
struct tagNVX_AUDIO_EXCEPTION : NVX_PLAIN_RECORD<920>
{
};  // 3366 / 3367, per channel
struct tagNVX_VCA_DEFOCUSPARAM : NVX_PLAIN_RECORD<364>
{
};  // 3364 / 3365, per channel

// An event's holiday schedule (1242 to 1247): the slots of the holiday day.
struct tagNVX_HOLIDAY_HANDLE
{
    std::uint32_t dwSize;
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_TIMESEGMENT];
    std::uint8_t byRes[240];
};

// The device record (1100 / 1101, channel -1), named where the client reads it.
struct NVX_DEVICECFG_V40
{
    std::uint32_t dwSize;
    std::uint8_t byRes[112];
    std::uint8_t byAlarmInPortNum;   // local alarm inputs
    std::uint8_t byAlarmOutPortNum;  // local alarm outputs
    std::uint8_t byRes1[6];
    std::uint8_t byChanNum;    // analog channels
    std::uint8_t byStartChan;  // number of the first analog channel
    std::uint8_t byRes2[5];
    std::uint8_t byIPChanNum;  // IP channel count, low byte
    std::uint8_t byRes3[6];
    std::uint16_t wDevType;  // NVX_DEVICE_TYPE_STORNIX: the PC-based recorder edition
    std::uint8_t byRes4[30];
    std::uint8_t byHighIPChanNum;  // IP channel count, high byte
    std::uint8_t byRes5;
    std::uint16_t wProductType;  // the product line; face capture units are 151 to 200
    std::uint8_t byRes6[6];

    int IPChannelCount() const { return byIPChanNum + 256 * byHighIPChanNum; }
};

constexpr std::uint16_t NVX_DEVICE_TYPE_STORNIX = 2301;

// The device's holiday plan (command 1240, channel -1): 32 holidays of 68
// bytes from byte 4, the first byte of each its enable flag.
constexpr std::uint32_t NVX_HOLIDAY_PLAN_SIZE = 2340;
constexpr int NVX_MAX_HOLIDAYS = 32;
constexpr std::size_t NVX_HOLIDAY_ENTRY_SIZE = 68;

// A recorder's user configuration (command 1006, channel 0): its 32
// accounts. An entry whose name begins with a zero byte is an empty slot;
// the texts end at their first zero byte or at the field's end.
constexpr std::uint32_t NVX_GET_USERCFG_V30 = 1006;
constexpr int NVX_MAX_USERNUM_V30 = 32;
constexpr int NVX_USER_CHANNEL_RIGHTS = 8;
constexpr int NVX_USER_RIGHT_CHANNELS = 64;

struct NVX_USER_INFO_V30
{
    char sUserName[32];
    char sPassword[16];
    std::uint8_t byLocalRight[32];   // right flags, 1: granted
    std::uint8_t byRemoteRight[32];  // right flags, 1: granted
    // Per-channel rights, channel n at index n - 1; not 0: granted.
    std::uint8_t byChannelRight[NVX_USER_CHANNEL_RIGHTS][NVX_USER_RIGHT_CHANNELS];
    std::uint8_t byRes1[150];
    std::uint8_t byPriority;  // 0 guest, 1 operator, 2 administrator
    std::uint8_t byRes2[17];
};

struct NVX_USER_V30
{
    std::uint32_t dwSize;
    NVX_USER_INFO_V30 struUser[NVX_MAX_USERNUM_V30];
};

static_assert(sizeof(NVX_USER_INFO_V30) == 792 && offsetof(NVX_USER_INFO_V30, byLocalRight) == 48 &&
                  offsetof(NVX_USER_INFO_V30, byRemoteRight) == 80 &&
                  offsetof(NVX_USER_INFO_V30, byChannelRight) == 112 &&
                  offsetof(NVX_USER_INFO_V30, byPriority) == 774,
              "user entry: 792 bytes, rights from 48, priority at 774");
static_assert(sizeof(NVX_USER_V30) == 25348 && offsetof(NVX_USER_V30, struUser) == 4,
              "user configuration: 25,348 bytes, the entries from byte 4");

static_assert(sizeof(NVX_RECORD_V40) == 2620 && offsetof(NVX_RECORD_V40, struRecordSched) == 456 &&
                  offsetof(NVX_RECORD_V40, dwPostRecordTime) == 2472 && offsetof(NVX_RECORD_V40, byStreamType) == 2486,
              "record schedule: 2,620 bytes, slots at 456, advanced values at 2472");
static_assert(sizeof(NVX_RECORD_V30) == 508 && offsetof(NVX_RECORD_V30, byStreamType) == 498,
              "older record schedule: 508 bytes, stream type at 498");
static_assert(sizeof(tagNVX_HOLIDAY_RECORD) == 92 && offsetof(tagNVX_HOLIDAY_RECORD, struRecordSched) == 8,
              "holiday record schedule: 92 bytes, slots at 8");
static_assert(sizeof(tagNVX_CHANNEL_GROUP) == 76 && offsetof(tagNVX_CHANNEL_GROUP, struRule) == 12,
              "channel of a multi-channel call: 76 bytes, rule ID at 12");
static_assert(sizeof(tagNVX_HOLIDAY_HANDLE) == 276 && offsetof(tagNVX_HOLIDAY_HANDLE, struAlarmTime) == 4,
              "event holiday schedule: 276 bytes, slots at 4");
static_assert(sizeof(NVX_DEVICECFG_V40) == 180 && offsetof(NVX_DEVICECFG_V40, byAlarmInPortNum) == 116 &&
                  offsetof(NVX_DEVICECFG_V40, byAlarmOutPortNum) == 117 &&
                  offsetof(NVX_DEVICECFG_V40, byChanNum) == 124 && offsetof(NVX_DEVICECFG_V40, byStartChan) == 125 &&
                  offsetof(NVX_DEVICECFG_V40, byIPChanNum) == 131 && offsetof(NVX_DEVICECFG_V40, wDevType) == 138 &&
                  offsetof(NVX_DEVICECFG_V40, byHighIPChanNum) == 170 &&
                  offsetof(NVX_DEVICECFG_V40, wProductType) == 172,
              "device record: 180 bytes, fields where devices put them");
static_assert(sizeof(tagNVX_SCHED_CAPTURECFG) == 596 && sizeof(tagNVX_JPEG_CAPTURE_CFG) == 1840 &&
                  sizeof(tagNVX_AUDIO_EXCEPTION) == 920 && sizeof(tagNVX_VCA_DEFOCUSPARAM) == 364,
              "plain records keep their sizes");

// Writes a configuration block of the device (size bytes, the block's size).
bool NVX_SetDVRConfig(int loginID, std::uint32_t command, int channel, const void* in, std::uint32_t size);

// One block per listed channel: groups holds count tagNVX_CHANNEL_GROUP
// entries, records count blocks back to back, and statusList receives one
// 32-bit status per channel, 0 when that channel succeeded. A channel that
// fails leaves its block as it was.
bool NVX_GetDeviceConfig(int loginID, std::uint32_t command, std::uint32_t count, const void* groups,
                         std::uint32_t groupsSize, void* statusList, void* records, std::uint32_t recordsSize);
bool NVX_SetDeviceConfig(int loginID, std::uint32_t command, std::uint32_t count, const void* groups,
                         std::uint32_t groupsSize, void* statusList, const void* records, std::uint32_t recordsSize);

// Fails with the last error of a fault scripted for the site's reboot command.
bool NVX_RebootDVR(int loginID);
// Restores the device's factory configuration; fails as the reboot does,
// with a fault scripted for the site's restore command.
bool NVX_RestoreConfig(int loginID);

struct tagNVX_STD_CONFIG;

// The records of the standard-configuration events (see EventRecords.h): a
// get copies the record the condition selects (the channel, for a region the
// channel and region id) into the output buffer, a set writes the record from
// the input buffer. A missing or short condition fails with
// NVX_ERR_PARAMETER, a buffer shorter than the record with
// NVX_ERR_BUFFER_TOO_SMALL; nothing is copied past the record.
bool NVX_GetSTDConfig(int loginID, std::uint32_t command, tagNVX_STD_CONFIG* config);
bool NVX_SetSTDConfig(int loginID, std::uint32_t command, tagNVX_STD_CONFIG* config);

// Ability types of NVX_GetDeviceAbility.
constexpr std::uint32_t NVX_ABILITY_PICTURE_RESOLUTION = 0x402;  // in: the channel number (4 bytes)

// The device's answer to an ability query of the type: in holds the query's
// input (for the per-channel types the channel number as its first 4 bytes),
// out receives the reply, cut to outSize. Fails with NVX_ERR_NOT_SUPPORT when
// the device does not offer the ability.
bool NVX_GetDeviceAbility(int loginID, std::uint32_t abilityType, const void* in, std::uint32_t inSize, void* out,
                          std::uint32_t outSize);

namespace nvx::details {

// NVX_GetDVRConfig for the blocks the site keeps; a short length answers
// only that many of the block's bytes.
bool GetConfigBlock(int loginID, std::uint32_t command, int channel, void* out, std::uint32_t size,
                    std::uint32_t* returned, std::optional<std::uint32_t> shortLength);
// NVX_SetDVRConfig after its journal entry.
bool SetConfigBlock(int loginID, std::uint32_t command, int channel, const void* in, std::uint32_t size);

}  // namespace nvx::details
