#pragma once

#include "logical/Alarm/AlarmPulseRecord.h"
#include "logical/Alarm/IFerrantDeviceIntelAlarmPulse.h"

namespace corvane {

// The pulse of a panel-brand alarm.
class CFerrantDeviceIntelAlarmPulse
    : public CAlarmPulseRecord<IFerrantDeviceIntelAlarmPulse, IAlarmPulse::FerrantDeviceIntelPulse, 0>
{
public:
    using CAlarmPulseRecord::CAlarmPulseRecord;
};

}  // namespace corvane
