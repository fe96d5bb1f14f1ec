#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IShipsDetectionAlarmDetails.h"

namespace corvane {

// The details of a ship-detection alarm.
class CShipsDetectionAlarmDetails
    : public CAlarmDetailsRecord<IShipsDetectionAlarmDetails, IAlarmDetails::ShipsDetectionDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
