#include "logical/Entity/DatabaseSession/AlarmInputNodeInfo.h"

#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::Cut;

AlarmInputNodeInfo::AlarmInputNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name,
    std::uint32_t absAlarmInputId, const std::string& pid, const std::string& alarmInputGuid)
    : ID(id),
      GroupID(groupId),
      Name(Cut(name, ElementNode::kNameWidth)),
      AbsAlarmInputID(absAlarmInputId),
      PID(Cut(pid, ElementNode::kPIDWidth)),
      AlarmInputGUID(Cut(alarmInputGuid, ElementNode::kGUIDWidth))
{
}

}  // namespace corvane
