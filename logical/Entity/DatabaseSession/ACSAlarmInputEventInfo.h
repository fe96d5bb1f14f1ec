#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ACSEventLinkage.h"

namespace corvane {

// A row of table ACSAlarmInputEvent: how one event type of an alarm input is linked to the
// client's reactions.
struct ACSAlarmInputEventInfo : ACSEventLinkage
{
    std::uint32_t AlarmInputID = 0xFFFFFFFF;
    std::string AlarmInputGUID;  // at most kGUIDWidth bytes
};

}  // namespace corvane
