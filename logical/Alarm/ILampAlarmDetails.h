#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a lamp alarm: the text alone.
class ILampAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
