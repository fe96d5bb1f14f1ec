#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/ITemperatureDiffAlarmDetails.h"

namespace corvane {

// The details of a temperature-difference alarm.
class CTemperatureDiffAlarmDetails
    : public CAlarmDetailsRecord<ITemperatureDiffAlarmDetails, IAlarmDetails::TemperatureDiffDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
