#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a block-list or allow-list alarm: the text alone.
class IBlackWhiteAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
