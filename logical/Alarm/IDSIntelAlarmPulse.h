#pragma once

#include "logical/Alarm/AlarmPulseRecord.h"
#include "logical/Alarm/IIDSIntelAlarmPulse.h"

namespace corvane {

// The pulse of an intelligent channel alarm.
class CIDSIntelAlarmPulse : public CAlarmPulseRecord<IIDSIntelAlarmPulse, IAlarmPulse::IDSIntelPulse, 0>
{
public:
    using CAlarmPulseRecord::CAlarmPulseRecord;
};

}  // namespace corvane
