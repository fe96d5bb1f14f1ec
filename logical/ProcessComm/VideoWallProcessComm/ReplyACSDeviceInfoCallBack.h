#pragma once

// The reply listing the access-control devices of the video-wall client.

#include "logical/ProcessComm/VideoWallProcessComm/ACSDeviceList.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"

namespace Corvane {

class CReplyACSDeviceInfoCallBack : public CReplyBase
{
public:
    // The list is read from "DeviceList" only when the common part is valid.
    explicit CReplyACSDeviceInfoCallBack(CMarkupSTL& xml);
    int GetMessageType() const override;

    const ACSDeviceList& GetDeviceList() const { return m_deviceList; }

private:
    ACSDeviceList m_deviceList;
};

}  // namespace Corvane
