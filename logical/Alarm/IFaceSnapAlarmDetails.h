#pragma once

#include "logical/Alarm/IAlarmDetails.h"

namespace corvane {

// The details of a face-capture alarm: the text alone.
class IFaceSnapAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
