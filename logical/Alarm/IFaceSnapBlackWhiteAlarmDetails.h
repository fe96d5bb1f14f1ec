#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a face-capture block-list or allow-list alarm: the text alone.
class IFaceSnapBlackWhiteAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
