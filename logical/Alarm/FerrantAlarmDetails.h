#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IFerrantDetails.h"

namespace corvane {

// The details of a panel-brand alarm.
class CFerrantAlarmDetails : public CAlarmDetailsRecord<IFerrantDetails, IAlarmDetails::FerrantDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
