#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/ISkyletAlarmDetails.h"

namespace corvane {

// The details of a cloud-service alarm.
class CSkyletAlarmDetails : public CAlarmDetailsRecord<ISkyletAlarmDetails, IAlarmDetails::SkyletDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
