#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IVQDAlarmDetails.h"

namespace corvane {

// The details of a video-quality diagnosis alarm.
class CVQDAlarmDetails : public CAlarmDetailsRecord<IVQDAlarmDetails, IAlarmDetails::VQDDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
