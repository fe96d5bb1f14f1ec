#pragma once

#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

// The IAlarm of a cloud-service alarm that answers SkyletExtension; it adds
// nothing, it only tells the alarm's kind.
class ISkyletAlarm : public IAlarm
{
};

}  // namespace corvane
