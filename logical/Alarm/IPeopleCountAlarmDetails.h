#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a people-counting alarm: the text alone.
class IPeopleCountAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
