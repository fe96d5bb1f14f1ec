#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IMixedTrafficDetectionAlarmDetails.h"

namespace corvane {

// The details of a mixed-traffic detection alarm.
class CMixedTrafficDetectionAlarmDetails
    : public CAlarmDetailsRecord<IMixedTrafficDetectionAlarmDetails, IAlarmDetails::MixedTrafficDetectionDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
