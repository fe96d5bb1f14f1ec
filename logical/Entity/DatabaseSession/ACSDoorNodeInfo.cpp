#include "logical/Entity/DatabaseSession/ACSDoorNodeInfo.h"

#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::Cut;

ACSDoorNodeInfo::ACSDoorNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name,
    std::uint32_t absDoorId, const std::string& doorGuid, const std::string& pid)
    : ID(id),
      GroupID(groupId),
      Name(Cut(name, ElementNode::kNameWidth)),
      AbsDoorID(absDoorId),
      DoorGUID(Cut(doorGuid, ElementNode::kGUIDWidth)),
      PID(Cut(pid, ElementNode::kPIDWidth))
{
}

}  // namespace corvane
