#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a person-density alarm: the text alone.
class IPersonDensityDetails : public IAlarmDetails
{
};

}  // namespace corvane
