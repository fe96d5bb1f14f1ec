#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ElementNodeWidths.h"

namespace corvane {

// A row of table DecodeOutputNode: a decode output of a group, bound to one element of a
// device-manager plug-in.
struct DecodeOutputNodeInfo
{
    DecodeOutputNodeInfo() = default;
    // Texts longer than their columns are cut.
    DecodeOutputNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name,
        std::uint32_t absDecodeOutputId, const std::string& pid);

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t GroupID = 0xFFFFFFFF;
    std::string Name;  // at most ElementNode::kNameWidth bytes
    std::uint32_t AbsDecodeOutputID = 0xFFFFFFFF;
    std::string PID;  // at most ElementNode::kPIDWidth bytes
    bool IsSubsystem = false;
    std::int32_t Sequence = -1;
};

}  // namespace corvane
