#pragma once

// The reply telling whether a user name and password are the super administrator's.

#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"

namespace Corvane {

class CReplyIsSurperAdmin : public CReplyBase
{
public:
    explicit CReplyIsSurperAdmin(CMarkupSTL& xml) : CReplyBase(xml) {}
    int GetMessageType() const override { return kIsSurperAdminReply; }
};

}  // namespace Corvane
