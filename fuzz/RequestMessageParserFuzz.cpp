// A request of the video-wall client (an access-control alarm or a
// heartbeat) as it would arrive over the message pipe.

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "logical/ProcessComm/VideoWallProcessComm/RequestBase.h"
#include "logical/ProcessComm/VideoWallProcessComm/RequestMessageParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<Corvane::CRequestBase> request = Corvane::CRequestMessageParser::Parse(text);
    if (request && (!request->IsValid() || request->GetMessageType() < 0 || request->GetMessageType() > 1))
        corvane_fuzz::Fail(QStringLiteral("an invalid request or one of no request kind was returned"));
    return 0;
}
