// A reply of the video-wall client as it arrives over the message pipe, read
// as the link reads it while a query waits.

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyACSDeviceDetailCallBack.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyACSDeviceInfoCallBack.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyMessageParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<Corvane::CReplyBase> reply = Corvane::CReplyMessageParser::Parse(text);
    if (!reply)
        return 0;
    if (!reply->IsValid() || reply->GetMessageType() < 2 || reply->GetMessageType() > 7)
        corvane_fuzz::Fail(QStringLiteral("an invalid reply or one of no reply kind was returned"));
    if (const auto* list = dynamic_cast<const Corvane::CReplyACSDeviceInfoCallBack*>(reply.get())) {
        if (list->GetDeviceList().bValid == list->GetDeviceList().vecDeviceIDs.empty())
            corvane_fuzz::Fail(QStringLiteral("a device list is valid exactly when it holds an ID"));
    }
    if (const auto* detail = dynamic_cast<const Corvane::CReplyACSDeviceDetailCallBack*>(reply.get())) {
        for (const auto* entities : {&detail->GetDevice().vecDoors, &detail->GetDevice().vecCardReaders,
                                     &detail->GetDevice().vecAlarmInputs, &detail->GetDevice().vecZoneInputs}) {
            for (const Corvane::ACSEntity& entity : *entities) {
                if (!entity.bValid)
                    corvane_fuzz::Fail(QStringLiteral("a device kept an entity that is not valid"));
            }
        }
    }
    return 0;
}
