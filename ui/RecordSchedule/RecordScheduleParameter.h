#pragma once

#include <memory>

#include "Featrix/PlaybackCapability.h"
#include "NuvexSDK/DeviceConfig.h"

namespace Corvane {

class CDeviceCfgBusiness;
class CStreamCfgBusiness;

// The device parameters a record-schedule page is editing: the capabilities
// and device record of the device in hand and the record schedule and holiday
// schedule of the selected camera channel. Each page owns one, so pages never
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

    bool Reboot(const int& loginID);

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
};

}  // namespace Corvane
