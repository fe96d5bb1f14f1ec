#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a video-quality diagnosis alarm: the text alone.
class IVQDAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
