#pragma once

#include <cstddef>
#include <string>

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

// The alarm messages of the cloud device service: the second of the three
// texts of a message is a JSON document naming the device by serial number,
// its channel, the alarm kind, the time and a picture address. Raises a
// cloud-service alarm on the channel; a message it cannot use is logged and
// dropped. Not a command factory: the center hands it the cloud library's
// messages.
class CSkyletAlarmFactory
{
public:
    // Longer documents are dropped, logged.
    static constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;

    struct RawSkyletAlarm
    {
        std::string first;
        std::string document;
        std::string third;
    };
    using CSkyletAlarmTask = CAlarmFactoryTask<RawSkyletAlarm>;

    virtual ~CSkyletAlarmFactory() = default;

    // On the cloud library's thread; copies the texts and returns at once.
    virtual void ReceiveRawData(const std::string& first, const std::string& document, const std::string& third);

private:
    void ProduceEIT(const RawSkyletAlarm& raw);
};

namespace details {

// The alarm type of a cloud alarm kind; 205499 for a kind the client does not
// raise.
Alarm::AlarmType SkyletAlarm2AlarmType(int kind);

}  // namespace details

}  // namespace corvane
