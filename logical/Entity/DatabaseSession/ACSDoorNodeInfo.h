#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ElementNodeWidths.h"

namespace corvane {

// A row of table DoorNode: an access-control door of a group, bound to one element of a
// device-manager plug-in.
struct ACSDoorNodeInfo
{
    ACSDoorNodeInfo() = default;
    // Texts longer than their columns are cut.
    ACSDoorNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name, std::uint32_t absDoorId,
        const std::string& doorGuid, const std::string& pid);

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t GroupID = 0xFFFFFFFF;
    std::string Name;  // at most ElementNode::kNameWidth bytes
    std::uint32_t AbsDoorID = 0xFFFFFFFF;
    std::string DoorGUID;  // at most ElementNode::kGUIDWidth bytes
    std::string PID;  // at most ElementNode::kPIDWidth bytes
    std::int32_t Sequence = -1;
};

}  // namespace corvane
