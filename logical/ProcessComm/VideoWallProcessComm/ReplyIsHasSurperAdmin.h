#pragma once

// The reply telling whether the video-wall client has a super administrator.

#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"

namespace Corvane {

class CReplyIsHasSurperAdmin : public CReplyBase
{
public:
    explicit CReplyIsHasSurperAdmin(CMarkupSTL& xml) : CReplyBase(xml) {}
    int GetMessageType() const override { return kHasSurperAdminReply; }
};

}  // namespace Corvane
