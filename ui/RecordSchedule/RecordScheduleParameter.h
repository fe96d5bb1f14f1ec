#pragma once

#include <memory>

#include <QVector>

#include "Featrix/CaptureAbility.h"
#include "Featrix/PlaybackCapability.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "NuvexSDK/NuvexSDK.h"

namespace Corvane {

class CDeviceCfgBusiness;
class CStreamCfgBusiness;

// The device parameters a record-schedule page is editing: the capabilities
// and device record of the device in hand, the record schedule, holiday
// schedule and capture blocks of the selected camera channel, and the
// IP-channel configuration, channel record, record status, switches and
// disks of a storage server. Each page owns one, so pages never
// overwrite each other's blocks; its section objects share it. Every Get
// clears its blocks and reads them again; every Set writes them as held.
// Results: true on success; after a failure NVX_GetLastError() tells why.
// No locks: the owner runs one operation at a time.
class CRecordScheduleParameter
{
public:
    CRecordScheduleParameter();
    virtual ~CRecordScheduleParameter();
    CRecordScheduleParameter(const CRecordScheduleParameter&) = delete;
    CRecordScheduleParameter& operator=(const CRecordScheduleParameter&) = delete;

    // Capabilities, holiday flag and device record; true when the device record was read.
    bool GetDeviceParameter(const int& loginID);
    bool IsHolidayEnable() const { return m_bHolidayEnable; }

    // The channel's record schedule, and its holiday schedule when asked for
    // and the device has a holiday enabled.
    bool GetCameraRecordParmeter(const int& loginID, int channel, bool bHoliday);
    // Writes the record schedule, then the holiday schedule when asked for
    // and it was read for this channel; sets m_bNeedReboot when the record
    // stream type changed.
    bool SetCameraRecordParmeter(const int& loginID, int channel, bool bHoliday);

    // The channel's capture capability and the capture blocks it offers.
    bool GetCameraCaptureParmeter(const int& loginID, int channel, bool bHoliday);
    // Writes the capture settings, then the capture schedule, each when held.
    bool SetCameraCaptureParmeter(const int& loginID, int channel);

    bool Reboot(const int& loginID);

    // A storage server's kind and IP-channel configuration, every group it
    // reports (at most 16); true without a read for login -1. A group that
    // cannot be read ends the read with the groups before it held.
    bool GetStorageServerParameter(const int& loginID, int deviceType);
    // Writes held group `group`; false without a write for a group not held.
    bool SetStorageServerParameter(const int& loginID, int group);
    // The server channel's record schedule and, with status, its group's
    // record status and its channel-input capability; true with cleared
    // records for login -1 or a channel below 1.
    bool GetServerChannelRecordParameter(const int& loginID, int channel, bool bWithStatus);
    bool SetServerChannelRecordParemeter(const int& loginID, int channel, bool bWithStatus);
    bool GetServerChannelSwitchParameter(const int& loginID, int channel);
    bool SetServerChannelSwitchParameter(const int& loginID, int channel);
    bool GetCVRRelatedHD(const int& loginID);
    bool GetServerQuota(const int& loginID, tagNVX_DISK_QUOTA_CFG* quota);
    // Whether the channel can keep additional information with its recordings.
    bool bSupportAddInfo(const int& loginID, int channel);

    // Where server channel c lies in the held configuration: the device
    // numbers slot j of group g as start + 64 g + j, start the first IP
    // channel of group 0. False for a channel below start.
    bool ServerChannelPlace(int channel, int& group, int& slot) const;
    int ServerChannelNumber(int group, int slot) const;

    std::unique_ptr<CStreamCfgBusiness> m_pStreamCfgBusiness;
    std::unique_ptr<CDeviceCfgBusiness> m_pDeviceCfgBusiness;
    Featrix::BasicCapability m_basicCapability{std::string()};
    Featrix::RecordAbility m_recordAbility{std::string()};
    NVX_DEVICECFG_V40 m_struDeviceCfgV40{};
    bool m_bHolidayEnable = false;
    Featrix::ChannelInputAbility m_channelInputAbility{std::string()};
    NVX_RECORD_V40 m_struRecordV40{};
    tagNVX_HOLIDAY_RECORD m_struHolidayRecord{};
    // m_struHolidayRecord holds the channel's holiday schedule as the device keeps it.
    bool m_bHolidayRecordRead = false;
    bool m_bNeedReboot = false;

    Featrix::ChannelInputAbility m_channelInputAbilityCVR{std::string()};
    Featrix::JpegCaptureAbility m_jpegCaptureAbility{std::string()};
    tagNVX_JPEG_CAPTURE_CFG m_struJpegCaptureCfg{};
    tagNVX_SCHED_CAPTURECFG m_struSchedCaptureCfg{};
    bool m_bSupportCaptureCfg = false;
    bool m_bSupportCaptureSched = false;

    bool m_bIsCVR = false;
    bool m_bIs256NVR = false;
    int m_nGroupCount = 0;
    int m_nChannelCount = 0;
    tagNVX_IPPARACFG_V40 m_struIPParaCfgV40{};
    QVector<tagNVX_IPPARACFG_V40> m_vecIPParaCfgV40;
    NVX_RECORD_V40 m_struServerRecordV40{};
    tagNVX_CHAN_GROUP_RECORD_STATUS m_struChanGroupRecordStatus{};
    tagNVX_STORAGE_SERVER_SWITCH_CFG m_struStorageServerSwitch{};
    NVX_HDCFG m_struHDCfg{};
};

}  // namespace Corvane
