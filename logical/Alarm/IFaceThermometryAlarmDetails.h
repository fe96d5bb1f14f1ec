#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a face-thermometry alarm: the text alone.
class IFaceThermometryAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
