// A device's multipart alarm message (command 0x4993): a header naming the
// boundary, a JSON event part and optionally a JPEG picture part. The parts
// are checked, then the whole message goes through the factory to the alarm
// center.

#include <algorithm>
#include <string>
#include <vector>

#include "AlarmFuzzSupport.h"
#include "FuzzSupport.h"
#include "logical/Alarm/MimeJsonAlarmFactory.h"

namespace {

// Every body handed on is bytes of the message itself.
bool MimeFuzzTakenFrom(const std::vector<char>& message, const std::string& body)
{
    return body.empty() || std::search(message.begin(), message.end(), body.begin(), body.end()) != message.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exactly the input's bytes, so that a read past them is caught.
    const std::vector<char> message(data, data + size);
    corvane::MimeAlarmInfo info;
    const bool parsed = corvane::ParseMimeAlarmInfo(message.data(), static_cast<std::uint32_t>(message.size()), info);
    if (parsed && info.json.empty())
        corvane_fuzz::Fail("a message was taken without a JSON part");
    if (!MimeFuzzTakenFrom(message, info.json) || !MimeFuzzTakenFrom(message, info.picture))
        corvane_fuzz::Fail("a part body holds bytes that are not in the message");
    static corvane::CMimeJsonAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x4993, data, size);
    return 0;
}
