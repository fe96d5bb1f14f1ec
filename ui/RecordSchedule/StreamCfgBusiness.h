#pragma once

#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/DeviceParameterRecords.h"

struct NVX_HIDEALARM_V40;
struct NVX_MOTION_V40;
struct NVX_VILOST_V40;
struct tagNVX_DETECT_FACE;
struct tagNVX_IPC_AUX_ALARMCFG;
struct tagNVX_IPC_CALLHELP_ALARMCFG;
struct tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG;
struct tagNVX_IPC_PIR_ALARMCFG_EX;
struct tagNVX_PTZ_LOCKCFG;
struct tagNVX_SCENECHANGE_DETECTION;
struct tagNVX_STD_CONFIG;
struct tagNVX_VCA_DETECTION_CFG_V40;
struct tagNVX_VCA_FIELDDETECION;
struct tagNVX_VCA_TRAVERSE_PLANEPARAM;

namespace Corvane {

// Reads and writes the per-channel parameter blocks of a device: each call is
// one short exchange with the device SDK and returns 0, or -1 for a refused
// argument (a negative login or channel, a null record) or a failed exchange;
// the holiday writes return the SDK's error number instead. A failed read
// leaves the caller's record as it was. Holds no state: any thread may use it.
class CStreamCfgBusiness
{
public:
    int GetRecordParameters(int loginID, int channel, NVX_RECORD_V30* record);
    int SetRecordParameters(int loginID, int channel, NVX_RECORD_V30* record);
    int GetRecordParameters(int loginID, int channel, NVX_RECORD_V40* record);
    int SetRecordParameters(int loginID, int channel, NVX_RECORD_V40* record);
    int GetRecordHolidayParameters(int loginID, int channel, tagNVX_HOLIDAY_RECORD* record);
    int SetRecordHolidayParameters(int loginID, int channel, tagNVX_HOLIDAY_RECORD* record);

    int GetSnapshotSchedParameters(int loginID, int channel, tagNVX_SCHED_CAPTURECFG* record);
    int SetSnapshotSchedParameters(int loginID, int channel, tagNVX_SCHED_CAPTURECFG* record);
    int GetSnapshotCfgParameters(int loginID, int channel, tagNVX_JPEG_CAPTURE_CFG* record);
    int SetSnapshotCfgParameters(int loginID, int channel, tagNVX_JPEG_CAPTURE_CFG* record);

    // Whether the device's holiday plan enables at least one holiday; false
    // when the plan cannot be read.
    bool ParaseAllHolidayEnable(int loginID);

    // An event's holiday schedule, by the event's read or write command.
    int GetCameraHolidayParameters(int loginID, int channel, int command, tagNVX_HOLIDAY_HANDLE* record);
    int SetCameraHolidayParameters(int loginID, int channel, int command, tagNVX_HOLIDAY_HANDLE* record);

    // Several channels at once, one group entry and one record per channel:
    // -1 when count is not positive, the exchange fails or any channel fails.
    int GetAudioDetection(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_AUDIO_EXCEPTION* records, int count);
    int SetAudioDetection(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_AUDIO_EXCEPTION* records, int count);
    int GetDefocusDetection(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_VCA_DEFOCUSPARAM* records, int count);
    int SetDefocusDetection(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_VCA_DEFOCUSPARAM* records, int count);
    int GetFaceDetectAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_DETECT_FACE* records, int count);
    int SetFaceDetectAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_DETECT_FACE* records, int count);
    int GetSceneChangeAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_SCENECHANGE_DETECTION* records,
                            int count);
    int SetSceneChangeAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_SCENECHANGE_DETECTION* records,
                            int count);
    int GetEnterRegionAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_VCA_FIELDDETECION* records, int count);
    int SetEnterRegionAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_VCA_FIELDDETECION* records, int count);
    int GetTraversePlaneAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_VCA_TRAVERSE_PLANEPARAM* records,
                              int count);
    int SetTraversePlaneAlarm(int loginID, tagNVX_CHANNEL_GROUP* groups, tagNVX_VCA_TRAVERSE_PLANEPARAM* records,
                              int count);

    // The motion, tampering and video-loss parts of the channel's picture
    // configuration. A Set reads the whole configuration, replaces its part
    // and writes it back, so the other parts go back as they were read.
    int GetMotionParameters(int loginID, int channel, NVX_MOTION_V40* record);
    int SetMotionParameters(int loginID, int channel, NVX_MOTION_V40* record);
    int GetCoverParameters(int loginID, int channel, NVX_HIDEALARM_V40* record);
    int SetCoverParameters(int loginID, int channel, NVX_HIDEALARM_V40* record);
    int GetVideoLossParameters(int loginID, int channel, NVX_VILOST_V40* record);
    int SetVideoLossParameters(int loginID, int channel, NVX_VILOST_V40* record);

    int GetVCADetection(int loginID, int channel, tagNVX_VCA_DETECTION_CFG_V40* record);
    int SetVCADetection(int loginID, int channel, tagNVX_VCA_DETECTION_CFG_V40* record);

    // A network camera's auxiliary alarms; any channel number is passed on.
    int GetAuxAlarmInfo(int loginID, int channel, tagNVX_IPC_AUX_ALARMCFG* block);
    // Puts the record into every PIR entry of the auxiliary alarms and writes them back.
    int SetPirAlarmInfo(int loginID, int channel, tagNVX_IPC_PIR_ALARMCFG_EX* record);
    // Puts the record at the start of the first PIR entry, or of the first
    // wireless entry, and writes the auxiliary alarms back.
    int SetPirAlarmInfo(int loginID, int channel, tagNVX_IPC_PIR_ALARMCFG* record);
    int SetWirelessAlarm(int loginID, int channel, tagNVX_IPC_WIRELESS_ALARMCFG* record);
    // Puts the record in place of the first record with that ID (at most 8)
    // of every wireless entry, and writes the auxiliary alarms back.
    int SetSingleWirelessAlarm(int loginID, int channel, int wirelessID, tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG* record);
    // Puts the record at the start of the first call-help entry and writes them back.
    int SetCallHelpAlarm(int loginID, int channel, tagNVX_IPC_CALLHELP_ALARMCFG* record);

    int GetCabacPatameters(int loginID, int channel, tagNVX_STREAM_CABAC* record);
    int SetCabacPatameters(int loginID, int channel, tagNVX_STREAM_CABAC* record);

    // A storage server's switches of a channel (any channel number is passed
    // on); the write sends a copy with its size word, the caller's record stays.
    int GetStorageServerSwitch(int loginID, int channel, tagNVX_STORAGE_SERVER_SWITCH_CFG* record);
    int SetStorageServerSwitch(int loginID, int channel, const tagNVX_STORAGE_SERVER_SWITCH_CFG* record);
    // A storage server's disk quota.
    int GetStorageQuota(int loginID, tagNVX_DISK_QUOTA_CFG* record);

    int GetPtzLockInfo(int loginID, int channel, tagNVX_PTZ_LOCKCFG* record);
    int SetPtzLockInfo(int loginID, int channel, tagNVX_PTZ_LOCKCFG* record);

    // A standard-configuration get or set with the caller's call record.
    int GetDeviceConfig(int loginID, unsigned int command, tagNVX_STD_CONFIG* config);
    int SetDeviceConfig(int loginID, unsigned int command, tagNVX_STD_CONFIG* config);
};

}  // namespace Corvane
