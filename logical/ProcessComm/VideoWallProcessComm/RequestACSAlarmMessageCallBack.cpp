#include "logical/ProcessComm/VideoWallProcessComm/RequestACSAlarmMessageCallBack.h"

#include "CMarkup/MarkupSTL.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"

namespace Corvane {

CRequestACSAlarmMessageCallBack::CRequestACSAlarmMessageCallBack(CMarkupSTL& xml) : CRequestBase(xml)
{
    if (xml.FindElem("AlarmInfo"))
        m_alarmInfo.Parse(xml.GetSubDoc());
}

int CRequestACSAlarmMessageCallBack::GetMessageType() const
{
    return kACSAlarmRequest;
}

}  // namespace Corvane
