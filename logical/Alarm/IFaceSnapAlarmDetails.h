#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a face-capture alarm: the text alone.
class IFaceSnapAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
