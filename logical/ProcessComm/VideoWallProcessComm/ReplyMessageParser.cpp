#include "logical/ProcessComm/VideoWallProcessComm/ReplyMessageParser.h"

#include "logical/ProcessComm/VideoWallProcessComm/MessageParse.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyACSDeviceDetailCallBack.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyACSDeviceInfoCallBack.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyIsHasSurperAdmin.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyIsSurperAdmin.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyRegisterSurperAdmin.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyTransferDataToVideoWall.h"

namespace Corvane {
namespace {

const MessageRule<CReplyBase> kReplyRules[] = {
    {"has_surper_admin", &MakeMessage<CReplyIsHasSurperAdmin, CReplyBase>},
    {"is_surper_admin", &MakeMessage<CReplyIsSurperAdmin, CReplyBase>},
    {"register_surper_admin", &MakeMessage<CReplyRegisterSurperAdmin, CReplyBase>},
    {"transfer_data_to_videowall", &MakeMessage<CReplyTransferDataToVideoWall, CReplyBase>},
    {"get_acs_data", &MakeMessage<CReplyACSDeviceInfoCallBack, CReplyBase>},
    {"get_acs_detail_data", &MakeMessage<CReplyACSDeviceDetailCallBack, CReplyBase>},
};

}  // namespace

std::unique_ptr<CReplyBase> CReplyMessageParser::Parse(const std::string& text)
{
    return ParseMessage(text, "reply", kReplyRules);
}

}  // namespace Corvane
