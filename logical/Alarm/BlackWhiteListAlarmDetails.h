#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IBlackWhiteAlarmDetails.h"

namespace corvane {

// The details of a block-list or allow-list alarm.
class CBlackWhiteListAlarmDetails
    : public CAlarmDetailsRecord<IBlackWhiteAlarmDetails, IAlarmDetails::BlackWhiteListDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
