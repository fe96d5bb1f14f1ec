#pragma once

#include "logical/Alarm/IAlarmDetails.h"

namespace corvane {

// The details of a cloud-service alarm: the text alone.
class ISkyletAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
