#include "logical/Entity/DatabaseSession/RegionNodeInfo.h"

#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::Cut;

RegionNodeInfo::RegionNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name,
    std::uint32_t absRegionId, const std::string& pid, const std::string& regionGuid)
    : ID(id),
      GroupID(groupId),
      Name(Cut(name, ElementNode::kNameWidth)),
      AbsRegionID(absRegionId),
      PID(Cut(pid, ElementNode::kPIDWidth)),
      RegionGUID(Cut(regionGuid, ElementNode::kGUIDWidth))
{
}

}  // namespace corvane
