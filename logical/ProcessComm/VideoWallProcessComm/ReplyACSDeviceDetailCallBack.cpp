#include "logical/ProcessComm/VideoWallProcessComm/ReplyACSDeviceDetailCallBack.h"

#include "CMarkup/MarkupSTL.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"

namespace Corvane {

CReplyACSDeviceDetailCallBack::CReplyACSDeviceDetailCallBack(CMarkupSTL& xml) : CReplyBase(xml)
{
    if (IsValid() && xml.FindElem("Device"))
        m_device.Parse(xml.GetSubDoc());
}

int CReplyACSDeviceDetailCallBack::GetMessageType() const
{
    return kACSDeviceDetailReply;
}

}  // namespace Corvane
