#pragma once

// Alarms of fixed type about the devices' own condition and events: video
// quality, lamps, storage and video-intercom uploads.

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/DeviceInfoAlarmDetails.h"
#include "logical/Alarm/FixedTypeIntelAlarm.h"
#include "logical/Alarm/LampAlarmDetails.h"
#include "logical/Alarm/StorageAlarmDetails.h"
#include "logical/Alarm/VQDAlarmDetails.h"

namespace corvane {

// A video-quality diagnosis.
class CVQDExIntelAlarm : public CFixedTypeIntelAlarm<CVQDAlarmDetails, 18>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CVQDExIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                     const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                     const std::string& channelName, std::time_t pulseTime, const std::string& details,
                     std::uint32_t picID);
};

class CLampIntelAlarm : public CFixedTypeIntelAlarm<CLampAlarmDetails, 100700>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CLampIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                    const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                    const std::string& channelName, std::time_t pulseTime, const std::string& details,
                    std::uint32_t picID);
};

// A storage detection.
class CStorageAlarm : public CFixedTypeIntelAlarm<CStorageAlarmDetails, 100902>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CStorageAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                  const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                  const std::string& channelName, std::time_t pulseTime, const std::string& details,
                  std::uint32_t picID);
};

// An event a video-intercom device uploads; its details hold only the text.
class CVideoIntercomUploadAlarm : public CFixedTypeIntelAlarm<CDeviceInfoAlarmDetails, 100600>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CVideoIntercomUploadAlarm(const std::string& deviceGUID, const std::string& deviceName,
                              Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                              const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                              const std::string& details, std::uint32_t picID);
};

}  // namespace corvane
