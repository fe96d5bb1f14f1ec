#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IVehicleDetectionAlarmDetails.h"

namespace corvane {

// The details of a vehicle-detection alarm.
class CVehicleDetectionAlarmDetails
    : public CAlarmDetailsRecord<IVehicleDetectionAlarmDetails, IAlarmDetails::VehicleDetectionDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
