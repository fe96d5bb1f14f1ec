#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/ISmokeFireDetecionAlarmDetails.h"

namespace corvane {

// The details of a fire, smoke or smoke-and-fire detection alarm.
class CSmokeForeDetecionAlarmDetails
    : public CAlarmDetailsRecord<ISmokeFireDetecionAlarmDetails, IAlarmDetails::SmokeFireDetectionDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
