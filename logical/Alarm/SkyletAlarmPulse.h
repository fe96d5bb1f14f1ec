#pragma once

#include <ctime>
#include <string>

#include "logical/Alarm/AlarmPulseRecord.h"
#include "logical/Alarm/ISkyletAlarmPulse.h"

namespace corvane {

// The pulse of a cloud-service alarm; unnumbered until the alarm center numbers it.
class CSkyletAlarmPulse : public CAlarmPulseRecord<ISkyletAlarmPulse, IAlarmPulse::SkyletPulse, 0xFFFFFFFF>
{
public:
    CSkyletAlarmPulse(std::time_t triggerTime, const std::string& picUrl)
        : CAlarmPulseRecord(triggerTime), m_strPicUrl(picUrl)
    {
    }

    // The picture URL of this repetition.
    std::string GetSkyletPicURL() const override { return m_strPicUrl; }

private:
    std::string m_strPicUrl;
};

}  // namespace corvane
