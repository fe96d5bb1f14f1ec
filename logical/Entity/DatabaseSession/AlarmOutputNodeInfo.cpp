#include "logical/Entity/DatabaseSession/AlarmOutputNodeInfo.h"

#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::Cut;

AlarmOutputNodeInfo::AlarmOutputNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name,
    std::uint32_t absAlarmOutputId, const std::string& alarmOutputGuid, const std::string& pid)
    : ID(id),
      GroupID(groupId),
      Name(Cut(name, ElementNode::kNameWidth)),
      AbsAlarmOutputID(absAlarmOutputId),
      AlarmOutputGUID(Cut(alarmOutputGuid, ElementNode::kGUIDWidth)),
      PID(Cut(pid, ElementNode::kPIDWidth))
{
}

}  // namespace corvane
