#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a ship-detection alarm: the text alone.
class IShipsDetectionAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
