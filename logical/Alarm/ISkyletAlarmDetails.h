#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a cloud-service alarm: the text alone.
class ISkyletAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
