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
class CVQDExIntelAlarm : public COnePictureIntelAlarm<CVQDAlarmDetails, 18>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CLampIntelAlarm : public COnePictureIntelAlarm<CLampAlarmDetails, 100700>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

// A storage detection.
class CStorageAlarm : public COnePictureIntelAlarm<CStorageAlarmDetails, 100902>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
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
