#pragma once

// The reply telling whether a super administrator was registered.

#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"

namespace Corvane {

class CReplyRegisterSurperAdmin : public CReplyBase
{
public:
    explicit CReplyRegisterSurperAdmin(CMarkupSTL& xml) : CReplyBase(xml) {}
    int GetMessageType() const override { return kRegisterSurperAdminReply; }
};

}  // namespace Corvane
