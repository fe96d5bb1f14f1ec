#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IStandUpAlarmDetails.h"

namespace corvane {

// The details of a stand-up alarm.
class CStandUpAlarmDetails : public CAlarmDetailsRecord<IStandUpAlarmDetails, IAlarmDetails::StandUpDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
