#include "logical/Entity/DatabaseSession/DecodeOutputNodeInfo.h"

#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::Cut;

DecodeOutputNodeInfo::DecodeOutputNodeInfo(std::uint32_t id, std::uint32_t groupId, const std::string& name,
    std::uint32_t absDecodeOutputId, const std::string& pid)
    : ID(id),
      GroupID(groupId),
      Name(Cut(name, ElementNode::kNameWidth)),
      AbsDecodeOutputID(absDecodeOutputId),
      PID(Cut(pid, ElementNode::kPIDWidth))
{
}

}  // namespace corvane
