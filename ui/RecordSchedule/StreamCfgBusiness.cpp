#include "ui/RecordSchedule/StreamCfgBusiness.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <QtGlobal>

#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane {

namespace {

using parameter_access::kGetAuxAlarm;
using parameter_access::kSetAuxAlarm;
using parameter_access::ReadRecord;
using parameter_access::SendRecord;
using parameter_access::WriteRecord;

constexpr std::uint32_t kGetRecordV30 = 1004;
constexpr std::uint32_t kSetRecordV30 = 1005;
constexpr std::uint32_t kGetRecordV40 = 1008;
constexpr std::uint32_t kSetRecordV40 = 1009;
constexpr std::uint32_t kGetHolidayPlan = 1240;
constexpr std::uint32_t kGetHolidayRecord = 1252;
constexpr std::uint32_t kSetHolidayRecord = 1253;
constexpr std::uint32_t kGetSnapshotCfg = 1280;
constexpr std::uint32_t kSetSnapshotCfg = 1281;
constexpr std::uint32_t kGetSnapshotSched = 1282;
constexpr std::uint32_t kSetSnapshotSched = 1283;
constexpr std::uint32_t kGetDefocus = 3364;
constexpr std::uint32_t kSetDefocus = 3365;
constexpr std::uint32_t kGetAudioException = 3366;
constexpr std::uint32_t kSetAudioException = 3367;
constexpr std::uint32_t kGetPtzLock = 3287;
constexpr std::uint32_t kSetPtzLock = 3288;
constexpr std::uint32_t kGetFaceDetect = 3352;
constexpr std::uint32_t kSetFaceDetect = 3353;
constexpr std::uint32_t kGetSceneChange = 3356;
constexpr std::uint32_t kSetSceneChange = 3357;
constexpr std::uint32_t kGetTraversePlane = 3360;
constexpr std::uint32_t kSetTraversePlane = 3361;
constexpr std::uint32_t kGetFieldDetection = 3362;
constexpr std::uint32_t kSetFieldDetection = 3363;
constexpr std::uint32_t kSetVcaDetection = 5051;
constexpr std::uint32_t kGetVcaDetection = 5052;
constexpr std::uint32_t kGetCabac = 6118;
constexpr std::uint32_t kSetCabac = 6119;
constexpr std::uint32_t kGetStorageSwitch = 1290;
constexpr std::uint32_t kSetStorageSwitch = 1291;
constexpr std::uint32_t kGetDiskQuota = 1278;
constexpr std::uint32_t kGetPictureCfg = 6179;
constexpr std::uint32_t kSetPictureCfg = 6180;

bool ChannelRefused(int loginID, int channel, const void* record)
{
    return loginID < 0 || channel < 0 || !record;
}

template <class Record>
int ReadChannel(int loginID, std::uint32_t command, int channel, Record* record)
{
    return ChannelRefused(loginID, channel, record) ? -1 : ReadRecord(loginID, command, channel, record);
}

template <class Record>
int WriteChannel(int loginID, std::uint32_t command, int channel, Record* record)
{
    return ChannelRefused(loginID, channel, record) ? -1 : WriteRecord(loginID, command, channel, record);
}

// As WriteChannel, but a refused write gives the SDK's error number.
template <class Record>
int WriteChannelOrError(int loginID, std::uint32_t command, int channel, Record* record)
{
    if (ChannelRefused(loginID, channel, record))
        return -1;
    return SendRecord(loginID, command, channel, record) ? 0 : static_cast<int>(NVX_GetLastError());
}

// One multi-channel exchange; name labels its debug lines.
template <class Record>
int ExchangeGroup(bool write, int loginID, std::uint32_t command, const char* name, tagNVX_CHANNEL_GROUP* groups,
                  Record* records, int count)
{
    if (loginID < 0 || count <= 0)
        return -1;
    std::unique_ptr<std::uint32_t[]> statuses(new (std::nothrow) std::uint32_t[count]());
    if (!statuses)
        return -1;
    const auto channels = static_cast<std::uint32_t>(count);
    const std::uint32_t groupsSize = channels * sizeof(tagNVX_CHANNEL_GROUP);
    const std::uint32_t recordsSize = channels * sizeof(Record);
    const bool exchanged =
        write
            ? NVX_SetDeviceConfig(loginID, command, channels, groups, groupsSize, statuses.get(), records, recordsSize)
            : NVX_GetDeviceConfig(loginID, command, channels, groups, groupsSize, statuses.get(), records, recordsSize);
    if (!exchanged) {
        qDebug("[stream config]----error %s, error code (%d).", name, static_cast<int>(NVX_GetLastError()));
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        if (statuses[i] != 0) {
            qDebug("[stream config]----error %s[i], error code (%d).", name, static_cast<int>(statuses[i]));
            return -1;
        }
    }
    return 0;
}

// One part of the channel's picture configuration, copied out on success.
template <class Part>
int ReadPicturePart(int loginID, int channel, Part NVX_PICCFG_V40::*part, Part* record)
{
    if (ChannelRefused(loginID, channel, record))
        return -1;
    const auto config = std::make_unique<NVX_PICCFG_V40>();
    if (ReadRecord(loginID, kGetPictureCfg, channel, config.get()) != 0)
        return -1;
    *record = (*config).*part;
    return 0;
}

// Reads the whole picture configuration, replaces one part and writes it back.
template <class Part>
int WritePicturePart(int loginID, int channel, Part NVX_PICCFG_V40::*part, const Part* record)
{
    if (ChannelRefused(loginID, channel, record))
        return -1;
    const auto config = std::make_unique<NVX_PICCFG_V40>();
    if (ReadRecord(loginID, kGetPictureCfg, channel, config.get()) != 0)
        return -1;
    (*config).*part = *record;
    return NVX_SetDVRConfig(loginID, kSetPictureCfg, channel, config.get(), sizeof(NVX_PICCFG_V40)) ? 0 : -1;
}

// Reads the channel's auxiliary alarms, lets change put records into the
// entries, and writes them back with the size word the device gave.
template <class Change>
int ChangeAuxAlarms(int loginID, int channel, Change change)
{
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    if (ReadRecord(loginID, kGetAuxAlarm, channel, block.get()) != 0)
        return -1;
    change(*block);
    if (!NVX_SetDVRConfig(loginID, kSetAuxAlarm, channel, block.get(), sizeof(tagNVX_IPC_AUX_ALARMCFG))) {
        qDebug("[stream config]----error SET_IPC_AUX_ALARMCFG failed, error code (%d).",
               static_cast<int>(NVX_GetLastError()));
        return -1;
    }
    return 0;
}

}  // namespace

int CStreamCfgBusiness::GetRecordParameters(int loginID, int channel, NVX_RECORD_V30* record)
{
    return ReadChannel(loginID, kGetRecordV30, channel, record);
}

int CStreamCfgBusiness::SetRecordParameters(int loginID, int channel, NVX_RECORD_V30* record)
{
    return WriteChannel(loginID, kSetRecordV30, channel, record);
}

int CStreamCfgBusiness::GetRecordParameters(int loginID, int channel, NVX_RECORD_V40* record)
{
    return ReadChannel(loginID, kGetRecordV40, channel, record);
}

int CStreamCfgBusiness::SetRecordParameters(int loginID, int channel, NVX_RECORD_V40* record)
{
    return WriteChannel(loginID, kSetRecordV40, channel, record);
}

int CStreamCfgBusiness::GetRecordHolidayParameters(int loginID, int channel, tagNVX_HOLIDAY_RECORD* record)
{
    return ReadChannel(loginID, kGetHolidayRecord, channel, record);
}

int CStreamCfgBusiness::SetRecordHolidayParameters(int loginID, int channel, tagNVX_HOLIDAY_RECORD* record)
{
    return WriteChannelOrError(loginID, kSetHolidayRecord, channel, record);
}

int CStreamCfgBusiness::GetSnapshotSchedParameters(int loginID, int channel, tagNVX_SCHED_CAPTURECFG* record)
{
    return ReadChannel(loginID, kGetSnapshotSched, channel, record);
}

int CStreamCfgBusiness::SetSnapshotSchedParameters(int loginID, int channel, tagNVX_SCHED_CAPTURECFG* record)
{
    return WriteChannel(loginID, kSetSnapshotSched, channel, record);
}

int CStreamCfgBusiness::GetSnapshotCfgParameters(int loginID, int channel, tagNVX_JPEG_CAPTURE_CFG* record)
{
    return ReadChannel(loginID, kGetSnapshotCfg, channel, record);
}

int CStreamCfgBusiness::SetSnapshotCfgParameters(int loginID, int channel, tagNVX_JPEG_CAPTURE_CFG* record)
{
    return WriteChannel(loginID, kSetSnapshotCfg, channel, record);
}

bool CStreamCfgBusiness::ParaseAllHolidayEnable(int loginID)
{
    std::vector<std::uint8_t> plan(NVX_HOLIDAY_PLAN_SIZE, 0);
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(loginID, kGetHolidayPlan, -1, plan.data(), NVX_HOLIDAY_PLAN_SIZE, &returned))
        return false;
    for (int holiday = 0; holiday < NVX_MAX_HOLIDAYS; ++holiday) {
        if (plan[4 + holiday * NVX_HOLIDAY_ENTRY_SIZE] != 0)
            return true;
    }
    return false;
}

int CStreamCfgBusiness::GetCameraHolidayParameters(int loginID, int channel, int command, tagNVX_HOLIDAY_HANDLE* record)
{
    return ReadChannel(loginID, static_cast<std::uint32_t>(command), channel, record);
}

int CStreamCfgBusiness::SetCameraHolidayParameters(int loginID, int channel, int command, tagNVX_HOLIDAY_HANDLE* record)
{
    return WriteChannelOrError(loginID, static_cast<std::uint32_t>(command), channel, record);
}

int CStreamCfgBusiness::GetAudioDetection(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_AUDIO_EXCEPTION* records,
                                          int count)
{
    return ExchangeGroup(false, loginID, kGetAudioException, "GET_AUDIOEXCEPTIONPARAM", groups, records, count);
}

int CStreamCfgBusiness::SetAudioDetection(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_AUDIO_EXCEPTION* records,
                                          int count)
{
    return ExchangeGroup(true, loginID, kSetAudioException, "SET_AUDIOEXCEPTIONPARAM", groups, records, count);
}

int CStreamCfgBusiness::GetDefocusDetection(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_VCA_DEFOCUSPARAM* records,
                                            int count)
{
    return ExchangeGroup(false, loginID, kGetDefocus, "GET_DEFOCUSPARAM", groups, records, count);
}

int CStreamCfgBusiness::SetDefocusDetection(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_VCA_DEFOCUSPARAM* records,
                                            int count)
{
    return ExchangeGroup(true, loginID, kSetDefocus, "SET_DEFOCUSPARAM", groups, records, count);
}

int CStreamCfgBusiness::GetFaceDetectAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_DETECT_FACE* records,
                                           int count)
{
    return ExchangeGroup(false, loginID, kGetFaceDetect, "GET_FACE_DETECT", groups, records, count);
}

int CStreamCfgBusiness::SetFaceDetectAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_DETECT_FACE* records,
                                           int count)
{
    return ExchangeGroup(true, loginID, kSetFaceDetect, "SET_FACE_DETECT", groups, records, count);
}

int CStreamCfgBusiness::GetSceneChangeAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups,
                                            tagNVX_SCENECHANGE_DETECTION* records, int count)
{
    return ExchangeGroup(false, loginID, kGetSceneChange, "GET_SceneChange", groups, records, count);
}

int CStreamCfgBusiness::SetSceneChangeAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups,
                                            tagNVX_SCENECHANGE_DETECTION* records, int count)
{
    return ExchangeGroup(true, loginID, kSetSceneChange, "SET_SceneChange", groups, records, count);
}

int CStreamCfgBusiness::GetEnterRegionAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups,
                                            tagNVX_VCA_FIELDDETECION* records, int count)
{
    return ExchangeGroup(false, loginID, kGetFieldDetection, "GET_FIELD_DETECTION", groups, records, count);
}

int CStreamCfgBusiness::SetEnterRegionAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups,
                                            tagNVX_VCA_FIELDDETECION* records, int count)
{
    return ExchangeGroup(true, loginID, kSetFieldDetection, "SET_FIELD_DETECTION", groups, records, count);
}

int CStreamCfgBusiness::GetTraversePlaneAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups,
                                              tagNVX_VCA_TRAVERSE_PLANEPARAM* records, int count)
{
    return ExchangeGroup(false, loginID, kGetTraversePlane, "GET_TRAVERSE_PLANE_DETECTION", groups, records, count);
}

int CStreamCfgBusiness::SetTraversePlaneAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups,
                                              tagNVX_VCA_TRAVERSE_PLANEPARAM* records, int count)
{
    return ExchangeGroup(true, loginID, kSetTraversePlane, "SET_TRAVERSE_PLANE_DETECTION", groups, records, count);
}

int CStreamCfgBusiness::GetMotionParameters(int loginID, int channel, NVX_MOTION_V40* record)
{
    return ReadPicturePart(loginID, channel, &NVX_PICCFG_V40::struMotion, record);
}

int CStreamCfgBusiness::SetMotionParameters(int loginID, int channel, NVX_MOTION_V40* record)
{
    return WritePicturePart(loginID, channel, &NVX_PICCFG_V40::struMotion, record);
}

int CStreamCfgBusiness::GetCoverParameters(int loginID, int channel, NVX_HIDEALARM_V40* record)
{
    return ReadPicturePart(loginID, channel, &NVX_PICCFG_V40::struHideAlarm, record);
}

int CStreamCfgBusiness::SetCoverParameters(int loginID, int channel, NVX_HIDEALARM_V40* record)
{
    return WritePicturePart(loginID, channel, &NVX_PICCFG_V40::struHideAlarm, record);
}

int CStreamCfgBusiness::GetVideoLossParameters(int loginID, int channel, NVX_VILOST_V40* record)
{
    return ReadPicturePart(loginID, channel, &NVX_PICCFG_V40::struVILost, record);
}

int CStreamCfgBusiness::SetVideoLossParameters(int loginID, int channel, NVX_VILOST_V40* record)
{
    return WritePicturePart(loginID, channel, &NVX_PICCFG_V40::struVILost, record);
}

int CStreamCfgBusiness::GetVCADetection(int loginID, int channel, tagNVX_VCA_DETECTION_CFG_V40* record)
{
    return ReadChannel(loginID, kGetVcaDetection, channel, record);
}

int CStreamCfgBusiness::SetVCADetection(int loginID, int channel, tagNVX_VCA_DETECTION_CFG_V40* record)
{
    return WriteChannel(loginID, kSetVcaDetection, channel, record);
}

int CStreamCfgBusiness::GetAuxAlarmInfo(int loginID, int channel, tagNVX_IPC_AUX_ALARMCFG* block)
{
    if (loginID < 0 || !block)
        return -1;
    return ReadRecord(loginID, kGetAuxAlarm, channel, block);
}

int CStreamCfgBusiness::SetPirAlarmInfo(int loginID, int channel, tagNVX_IPC_PIR_ALARMCFG_EX* record)
{
    if (ChannelRefused(loginID, channel, record))
        return -1;
    return ChangeAuxAlarms(loginID, channel, [record](tagNVX_IPC_AUX_ALARMCFG& block) {
        for (NVX_IPC_AUX_ALARM& alarm : block.struAlarm) {
            if (alarm.byAlarmType == NVX_AUX_ALARM_PIR)
                std::memcpy(alarm.byAlarm, record, sizeof(*record));
        }
    });
}

int CStreamCfgBusiness::SetSingleWirelessAlarm(int loginID, int channel, int wirelessID,
                                               tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG* record)
{
    if (ChannelRefused(loginID, channel, record) || wirelessID < 0 || wirelessID > NVX_MAX_WIRELESS_ALARMS)
        return -1;
    return ChangeAuxAlarms(loginID, channel, [&](tagNVX_IPC_AUX_ALARMCFG& block) {
        for (NVX_IPC_AUX_ALARM& alarm : block.struAlarm) {
            if (alarm.byAlarmType != NVX_AUX_ALARM_WIRELESS)
                continue;
            for (int i = 0; i < NVX_MAX_WIRELESS_ALARMS; ++i) {
                std::uint8_t* place = alarm.byAlarm + i * sizeof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG);
                if (place[offsetof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG, byID)] == wirelessID) {
                    std::memcpy(place, record, sizeof(*record));
                    break;
                }
            }
        }
    });
}

namespace {

// The record at the start of the first entry of the kind.
template <class Record>
int SetFirstAuxAlarm(int loginID, int channel, std::uint8_t type, const Record* record)
{
    if (ChannelRefused(loginID, channel, record))
        return -1;
    return ChangeAuxAlarms(loginID, channel, [type, record](tagNVX_IPC_AUX_ALARMCFG& block) {
        for (NVX_IPC_AUX_ALARM& alarm : block.struAlarm) {
            if (alarm.byAlarmType == type) {
                std::memcpy(alarm.byAlarm, record, sizeof(*record));
                return;
            }
        }
    });
}

}  // namespace

int CStreamCfgBusiness::SetPirAlarmInfo(int loginID, int channel, tagNVX_IPC_PIR_ALARMCFG* record)
{
    return SetFirstAuxAlarm(loginID, channel, NVX_AUX_ALARM_PIR, record);
}

int CStreamCfgBusiness::SetWirelessAlarm(int loginID, int channel, tagNVX_IPC_WIRELESS_ALARMCFG* record)
{
    return SetFirstAuxAlarm(loginID, channel, NVX_AUX_ALARM_WIRELESS, record);
}

int CStreamCfgBusiness::GetCabacPatameters(int loginID, int channel, tagNVX_STREAM_CABAC* record)
{
    return ReadChannel(loginID, kGetCabac, channel, record);
}

int CStreamCfgBusiness::SetCallHelpAlarm(int loginID, int channel, tagNVX_IPC_CALLHELP_ALARMCFG* record)
{
    return SetFirstAuxAlarm(loginID, channel, NVX_AUX_ALARM_CALLHELP, record);
}

int CStreamCfgBusiness::SetCabacPatameters(int loginID, int channel, tagNVX_STREAM_CABAC* record)
{
    return WriteChannel(loginID, kSetCabac, channel, record);
}

int CStreamCfgBusiness::GetStorageServerSwitch(int loginID, int channel, tagNVX_STORAGE_SERVER_SWITCH_CFG* record)
{
    if (loginID < 0 || !record)
        return -1;
    return ReadRecord(loginID, kGetStorageSwitch, channel, record);
}

int CStreamCfgBusiness::SetStorageServerSwitch(int loginID, int channel,
                                               const tagNVX_STORAGE_SERVER_SWITCH_CFG* record)
{
    if (loginID < 0 || !record)
        return -1;
    tagNVX_STORAGE_SERVER_SWITCH_CFG copy = *record;
    return WriteRecord(loginID, kSetStorageSwitch, channel, &copy);
}

int CStreamCfgBusiness::GetStorageQuota(int loginID, tagNVX_DISK_QUOTA_CFG* record)
{
    if (loginID < 0 || !record)
        return -1;
    return ReadRecord(loginID, kGetDiskQuota, NVX_DISK_QUOTA_CHANNEL, record);
}

int CStreamCfgBusiness::GetPtzLockInfo(int loginID, int channel, tagNVX_PTZ_LOCKCFG* record)
{
    return ReadChannel(loginID, kGetPtzLock, channel, record);
}

int CStreamCfgBusiness::SetPtzLockInfo(int loginID, int channel, tagNVX_PTZ_LOCKCFG* record)
{
    return WriteChannel(loginID, kSetPtzLock, channel, record);
}

int CStreamCfgBusiness::GetDeviceConfig(int loginID, unsigned int command, tagNVX_STD_CONFIG* config)
{
    if (loginID < 0 || !config)
        return -1;
    if (!NVX_GetSTDConfig(loginID, command, config)) {
        NVX_GetLastError();
        return -1;
    }
    return 0;
}

int CStreamCfgBusiness::SetDeviceConfig(int loginID, unsigned int command, tagNVX_STD_CONFIG* config)
{
    if (loginID < 0 || !config)
        return -1;
    if (!NVX_SetSTDConfig(loginID, command, config)) {
        NVX_GetLastError();
        return -1;
    }
    return 0;
}

}  // namespace Corvane
