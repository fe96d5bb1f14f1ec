#pragma once

#include "logical/Alarm/IAlarmDetails.h"

namespace corvane {

// The details of an access-control alarm: the text alone.
class IACSDetails : public IAlarmDetails
{
};

}  // namespace corvane
