#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ElementNodeWidths.h"

namespace corvane {

// A row of table RegionNode: an arming region (a zone of an alarm panel) of a group, bound to one element of a
// device-manager plug-in.
struct RegionNodeInfo
{
    RegionNodeInfo() = default;
    // Texts longer than their columns are cut.
    RegionNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name, std::uint32_t absRegionId,
        const std::string& pid, const std::string& regionGuid);

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t GroupID = 0xFFFFFFFF;
    std::string Name;  // at most ElementNode::kNameWidth bytes
    std::uint32_t AbsRegionID = 0xFFFFFFFF;
    std::string PID;  // at most ElementNode::kPIDWidth bytes
    std::int32_t Sequence = -1;
    std::string RegionGUID;  // at most ElementNode::kGUIDWidth bytes
};

}  // namespace corvane
