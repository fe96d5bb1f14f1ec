#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a human-capture alarm: the text alone.
class IHumanSnapAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
