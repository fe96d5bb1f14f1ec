#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a stand-up alarm: the text alone.
class IStandUpAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
