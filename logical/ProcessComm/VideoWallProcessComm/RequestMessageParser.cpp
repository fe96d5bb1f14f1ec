#include "logical/ProcessComm/VideoWallProcessComm/RequestMessageParser.h"

#include "logical/ProcessComm/VideoWallProcessComm/MessageParse.h"
#include "logical/ProcessComm/VideoWallProcessComm/RequestACSAlarmMessageCallBack.h"
#include "logical/ProcessComm/VideoWallProcessComm/RequestACSHeartbeat.h"

namespace Corvane {
namespace {

const MessageRule<CRequestBase> kRequestRules[] = {
    {"acs_alarm", &MakeMessage<CRequestACSAlarmMessageCallBack, CRequestBase>},
    {"acs_heartbeat", &MakeMessage<CRequestACSHeartbeat, CRequestBase>},
};

}  // namespace

std::unique_ptr<CRequestBase> CRequestMessageParser::Parse(const std::string& text)
{
    return ParseMessage(text, "request", kRequestRules);
}

}  // namespace Corvane
