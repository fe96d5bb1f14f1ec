#include "logical/ProcessComm/VideoWallProcessComm/ReplyACSDeviceInfoCallBack.h"

#include "CMarkup/MarkupSTL.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"

namespace Corvane {

CReplyACSDeviceInfoCallBack::CReplyACSDeviceInfoCallBack(CMarkupSTL& xml) : CReplyBase(xml)
{
    if (IsValid() && xml.FindElem("DeviceList"))
        m_deviceList.Parse(xml.GetSubDoc());
}

int CReplyACSDeviceInfoCallBack::GetMessageType() const
{
    return kACSDeviceInfoReply;
}

}  // namespace Corvane
