#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a frequently-appearing-person alarm: the text alone.
class IHighFrequencyAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
