#pragma once

#include "logical/Alarm/IAlarmDetails.h"

namespace corvane {

// The details of a people-counting alarm: the text alone.
class IPeopleCountAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
