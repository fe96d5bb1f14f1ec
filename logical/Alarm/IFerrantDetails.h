#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a panel-brand alarm: the text alone.
class IFerrantDetails : public IAlarmDetails
{
};

}  // namespace corvane
