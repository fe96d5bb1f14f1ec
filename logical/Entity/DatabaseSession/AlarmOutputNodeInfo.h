#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ElementNodeWidths.h"

namespace corvane {

// A row of table AlarmOutputNode: an alarm output of a group, bound to one element of a
// device-manager plug-in.
struct AlarmOutputNodeInfo
{
    AlarmOutputNodeInfo() = default;
    // Texts longer than their columns are cut.
    AlarmOutputNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name, std::uint32_t absAlarmOutputId,
        const std::string& alarmOutputGuid, const std::string& pid);

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t GroupID = 0xFFFFFFFF;
    std::string Name;  // at most ElementNode::kNameWidth bytes
    std::uint32_t AbsAlarmOutputID = 0xFFFFFFFF;
    std::string AlarmOutputGUID;  // at most ElementNode::kGUIDWidth bytes
    std::string PID;  // at most ElementNode::kPIDWidth bytes
    std::int32_t Sequence = -1;
};

}  // namespace corvane
