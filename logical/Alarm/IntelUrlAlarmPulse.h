#pragma once

#include <ctime>
#include <string>

#include "logical/Alarm/AlarmPulseRecord.h"
#include "logical/Alarm/IIntelUrlAlarmPulse.h"

namespace corvane {

// The pulse of an intelligent alarm whose pictures travel as URLs; unnumbered until the alarm center numbers it.
class CIntelUrlAlarmPulse : public CAlarmPulseRecord<IIntelUrlAlarmPulse, IAlarmPulse::IntelUrlPulse, 0xFFFFFFFF>
{
public:
    CIntelUrlAlarmPulse(std::time_t triggerTime, const std::string& picUrl)
        : CAlarmPulseRecord(triggerTime), m_strPicUrl(picUrl)
    {
    }

    // The picture URL of this repetition.
    std::string GetIntelUrlAlarmURL() const override { return m_strPicUrl; }

private:
    std::string m_strPicUrl;
};

}  // namespace corvane
