#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ACSEventLinkage.h"

namespace corvane {

// A row of table ACSCardReaderEvent: how one event type of a card reader is linked to the
// client's reactions.
struct ACSCardReaderEventInfo : ACSEventLinkage
{
    std::uint32_t CardReaderID = 0xFFFFFFFF;
    std::string CardReaderGUID;  // at most kGUIDWidth bytes
};

}  // namespace corvane
