#include "logical/ProcessComm/VideoWallProcessComm/RequestACSHeartbeat.h"

#include "CMarkup/MarkupSTL.h"
#include "logical/ProcessComm/VideoWallProcessComm/MessageNumber.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"

namespace Corvane {

CRequestACSHeartbeat::CRequestACSHeartbeat(CMarkupSTL& xml) : CRequestBase(xml)
{
    if (xml.FindElem("currentTime"))
        m_nCurrentTime = ReadMessageNumber<std::int32_t>(xml.GetData());
}

int CRequestACSHeartbeat::GetMessageType() const
{
    return kACSHeartbeatRequest;
}

}  // namespace Corvane
