#pragma once

#include "logical/Alarm/IAlarmDetails.h"

namespace corvane {

// The details of a face-thermometry alarm: the text alone.
class IFaceThermometryAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
