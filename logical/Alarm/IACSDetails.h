#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of an access-control alarm: the text alone.
class IACSDetails : public IAlarmDetails
{
};

}  // namespace corvane
