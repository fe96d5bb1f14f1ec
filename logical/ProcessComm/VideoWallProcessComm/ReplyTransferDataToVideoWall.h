#pragma once

// The reply telling whether client data was taken over.

#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"

namespace Corvane {

class CReplyTransferDataToVideoWall : public CReplyBase
{
public:
    explicit CReplyTransferDataToVideoWall(CMarkupSTL& xml) : CReplyBase(xml) {}
    int GetMessageType() const override { return kTransferDataReply; }
};

}  // namespace Corvane
