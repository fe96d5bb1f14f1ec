#include "logical/Entity/DatabaseSession/ChannelControllerNodeInfo.h"

#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::Cut;

ChannelControllerNodeInfo::ChannelControllerNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name,
    std::uint32_t absControllerId, const std::string& controllerGuid, const std::string& pid)
    : ID(id),
      GroupID(groupId),
      Name(Cut(name, ElementNode::kNameWidth)),
      AbsControllerID(absControllerId),
      ControllerGUID(Cut(controllerGuid, ElementNode::kGUIDWidth)),
      PID(Cut(pid, ElementNode::kPIDWidth))
{
}

}  // namespace corvane
