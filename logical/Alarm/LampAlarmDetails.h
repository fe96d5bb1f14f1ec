#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/ILampAlarmDetails.h"

namespace corvane {

// The details of a lamp alarm.
class CLampAlarmDetails : public CAlarmDetailsRecord<ILampAlarmDetails, IAlarmDetails::LampDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
