#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IPersonDensityDetails.h"

namespace corvane {

// The details of a person-density alarm.
class CPersonDensityDetails : public CAlarmDetailsRecord<IPersonDensityDetails, IAlarmDetails::PersonDensityDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
