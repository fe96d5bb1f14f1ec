#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a fire, smoke or smoke-and-fire detection alarm: the text alone.
class ISmokeFireDetecionAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
