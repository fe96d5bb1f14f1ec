#pragma once

#include <ctime>
#include <string>

#include "logical/Alarm/AlarmPulseRecord.h"
#include "logical/Alarm/IDeviceInfoAlarmPulse.h"

namespace corvane {

// The pulse of a device-information alarm.
class CDeviceInfoPulse : public CAlarmPulseRecord<IDeviceInfoAlarmPulse, IAlarmPulse::DeviceInfoPulse, 0>
{
public:
    CDeviceInfoPulse(std::time_t triggerTime, const std::string& deviceInfo)
        : CAlarmPulseRecord(triggerTime), m_strDeviceInfo(deviceInfo)
    {
    }

    // The device-information text of this repetition.
    std::string GetDeviceInfo() const override { return m_strDeviceInfo; }

private:
    std::string m_strDeviceInfo;
};

}  // namespace corvane
