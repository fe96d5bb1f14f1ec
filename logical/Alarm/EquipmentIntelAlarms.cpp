#include "logical/Alarm/EquipmentIntelAlarms.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CVQDExIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CLampIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CStorageAlarm)
CORVANE_DEFINE_ALARM_POOL(CVideoIntercomUploadAlarm)

CVideoIntercomUploadAlarm::CVideoIntercomUploadAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                     Device::DeviceCategory category, const std::string& pluginID,
                                                     std::time_t occurredTime, const std::string& channelGUID,
                                                     const std::string& channelName, std::time_t pulseTime,
                                                     const std::string& details, std::uint32_t picID)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details, kNoneID, std::string(), std::string(), std::string(),
                           kNoneID, kNoneID, std::string(), kNoneID)
{
}

}  // namespace corvane
