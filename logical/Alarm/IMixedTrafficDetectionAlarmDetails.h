#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a mixed-traffic detection alarm: the text alone.
class IMixedTrafficDetectionAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
