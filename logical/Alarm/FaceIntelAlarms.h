#pragma once

// Face and body alarms of fixed type. Picture buffers they keep are copied
// as records only: the bytes stay where the factory placed them.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/FaceSnapAlarmDetails.h"
#include "logical/Alarm/FaceSnapBlackWhiteListAlarmDetails.h"
#include "logical/Alarm/FaceThermometryAlarmDetails.h"
#include "logical/Alarm/FixedTypeIntelAlarm.h"
#include "logical/Alarm/HighFrequencyAlarmDetails.h"
#include "logical/Alarm/HumanSnapAlarmDetails.h"
#include "logical/Alarm/PanoramicLinkageAlarmDetails.h"

namespace corvane {

class CFaceSnapIntelAlarm : public COnePictureIntelAlarm<CFaceSnapAlarmDetails, 100101>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

// A face with its temperature; the temperatures are shown in the details text only.
class CFaceThermometryIntelAlarm : public CFixedTypeIntelAlarm<CFaceThermometryAlarmDetails, 100110>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CFaceThermometryIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                               Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                               const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                               const std::string& details, std::uint32_t picID, std::uint32_t picID2, float temperature,
                               float alarmTemperature);
};

// A captured face found in a black list.
class CFaceSnapBlackListIntelAlarm : public CTwoPictureIntelAlarm<CFaceSnapBlackWhiteListAlarmDetails, 100505>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

// A captured face found in a white list.
class CFaceSnapWhiteListIntelAlarm : public CTwoPictureIntelAlarm<CFaceSnapBlackWhiteListAlarmDetails, 100506>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

// A body capture with its sub-pictures and picture buffers, and the record
// of the targets it found.
class CHumanSnapAlarm : public CFixedTypeIntelAlarm<CHumanSnapAlarmDetails, 100104>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CHumanSnapAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                    const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                    const std::string& channelName, std::time_t pulseTime, const std::string& details,
                    std::uint32_t picID, std::vector<std::uint32_t> subPicIDs,
                    const std::vector<AlarmPictureBufferInfo>& picBuffers,
                    const IntelAlarmInfoStruct& info = IntelAlarmInfoStruct());

    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override;
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override;

private:
    std::vector<std::uint32_t> m_vecSubPicIDs;
    std::vector<AlarmPictureBufferInfo> m_vecPicBuffers;
};

// A panoramic-linkage capture with its sub-pictures.
class CPanoramicLinkageIntelAlarm : public CFixedTypeIntelAlarm<CPanoramicLinkageAlarmDetails, 100105>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CPanoramicLinkageIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                                const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                                const std::string& details, std::uint32_t picID, std::vector<std::uint32_t> subPicIDs);

    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override;

private:
    std::vector<std::uint32_t> m_vecSubPicIDs;
};

// A frequently appearing person, with the information and picture buffers of the finding.
class CHighFrequencyAlarm : public CFixedTypeIntelAlarm<CHighFrequencyAlarmDetails, 100112>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CHighFrequencyAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                        const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                        const std::string& channelName, std::time_t pulseTime, const std::string& details,
                        std::uint32_t picID, const std::vector<AlarmPictureBufferInfo>& picBuffers,
                        IntelAlarmInfoStruct info);

    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override;

private:
    std::vector<AlarmPictureBufferInfo> m_vecPicBuffers;
};

}  // namespace corvane
