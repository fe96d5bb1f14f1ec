#pragma once

#include "logical/Alarm/AlarmPulseRecord.h"
#include "logical/Alarm/IScreenControllerAlarmPulse.h"

namespace corvane {

// The pulse of a screen-controller or signal-input alarm.
class CScreenControllerAlarmPulse
    : public CAlarmPulseRecord<IScreenControllerAlarmPulse, IAlarmPulse::ScreenControllerPulse, 0>
{
public:
    using CAlarmPulseRecord::CAlarmPulseRecord;
};

}  // namespace corvane
