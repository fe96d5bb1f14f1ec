#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IHighFrequencyAlarmDetails.h"

namespace corvane {

// The details of a frequently-appearing-person alarm.
class CHighFrequencyAlarmDetails
    : public CAlarmDetailsRecord<IHighFrequencyAlarmDetails, IAlarmDetails::HighFrequencyDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
