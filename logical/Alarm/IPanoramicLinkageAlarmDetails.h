#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a panoramic-linkage alarm: the text alone.
class IPanoramicLinkageAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
