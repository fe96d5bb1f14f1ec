#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a vehicle-detection alarm: the text alone.
class IVehicleDetectionAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
