#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ElementNodeWidths.h"

namespace corvane {

// A row of table AlarmInputNode: an alarm input of a group, bound to one element of a
// device-manager plug-in.
struct AlarmInputNodeInfo
{
    AlarmInputNodeInfo() = default;
    // Texts longer than their columns are cut.
    AlarmInputNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name, std::uint32_t absAlarmInputId,
        const std::string& pid, const std::string& alarmInputGuid);

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t GroupID = 0xFFFFFFFF;
    std::string Name;  // at most ElementNode::kNameWidth bytes
    std::uint32_t AbsAlarmInputID = 0xFFFFFFFF;
    std::string PID;  // at most ElementNode::kPIDWidth bytes
    bool IsSubsystem = false;
    std::int32_t Sequence = -1;
    std::string AlarmInputGUID;  // at most ElementNode::kGUIDWidth bytes
};

}  // namespace corvane
