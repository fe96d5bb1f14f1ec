#pragma once

// The reply describing one access-control device of the video-wall client.

#include "logical/ProcessComm/VideoWallProcessComm/ACSDevice.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"

namespace Corvane {

class CReplyACSDeviceDetailCallBack : public CReplyBase
{
public:
    // The device is read from "Device" only when the common part is valid.
    explicit CReplyACSDeviceDetailCallBack(CMarkupSTL& xml);
    int GetMessageType() const override;

    const ACSDevice& GetDevice() const { return m_device; }

private:
    ACSDevice m_device;
};

}  // namespace Corvane
