#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a temperature-difference alarm: the text alone.
class ITemperatureDiffAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
