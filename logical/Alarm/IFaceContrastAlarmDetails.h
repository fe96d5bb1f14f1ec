#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a face-comparison alarm: the text alone.
class IFaceContrastAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
