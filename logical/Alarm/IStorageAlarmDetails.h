#pragma once

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a storage alarm: the text alone.
class IStorageAlarmDetails : public IAlarmDetails
{
};

}  // namespace corvane
