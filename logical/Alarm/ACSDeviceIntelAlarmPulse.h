#pragma once

#include "logical/Alarm/AlarmPulseRecord.h"
#include "logical/Alarm/IACSDeviceIntelAlarmPulse.h"

namespace corvane {

// The pulse of an access-control alarm.
class CACSDeviceIntelAlarmPulse
    : public CAlarmPulseRecord<IACSDeviceIntelAlarmPulse, IAlarmPulse::ACSDeviceIntelPulse, 0>
{
public:
    using CAlarmPulseRecord::CAlarmPulseRecord;
};

}  // namespace corvane
