#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ACSEventLinkage.h"

namespace corvane {

// A row of table ACSDoorEvent: how one event type of a door is linked to the
// client's reactions.
struct ACSDoorEventInfo : ACSEventLinkage
{
    std::uint32_t DoorID = 0xFFFFFFFF;
    std::string DoorGUID;  // at most kGUIDWidth bytes
};

}  // namespace corvane
