#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IPeopleCountAlarmDetails.h"

namespace corvane {

// The details of a people-counting alarm.
class CPeopleCountAlarmDetails : public CAlarmDetailsRecord<IPeopleCountAlarmDetails, IAlarmDetails::PeopleCountDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
