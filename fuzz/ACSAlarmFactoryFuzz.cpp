// An access-control event as the gateway hands it over: the input's first 912
// bytes are the event record, then come the two pictures it points at, each as
// long as the record states but no longer than what is left (a picture with
// no byte left has no data), and the rest is the extension document. A
// shorter input is the document of a card swipe at the site's controller.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "AlarmFuzzSupport.h"
#include "Portico/PorticoEventInfo.h"
#include "logical/Alarm/ACSAlarmFactory.h"
#include "logical/Alarm/AlarmImageUploader.h"

namespace {

using Record = Portico::struPorticoEventInfo;

// A card granted at reader 1 of the site's controller.
Record CardSwipe()
{
    Record record{};
    record.dwEventCode = 0x30902;
    std::strncpy(record.szDeviceID, corvane_fuzz::kAcsGUID, sizeof record.szDeviceID);
    std::strncpy(record.szEventTime, "2026-03-05 10:00:00", sizeof record.szEventTime);
    return record;
}

// Points the picture at the next bytes of the input, as many as the record
// states and are left.
void TakePicture(const std::uint8_t*& at, const std::uint8_t* end, std::uint64_t& length,
                 const unsigned char*& data)
{
    const std::uint64_t left = static_cast<std::uint64_t>(end - at);
    if (left == 0) {
        data = nullptr;
        return;
    }
    length = std::min(length, left);
    data = at;
    at += length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CACSAlarmFactory factory;
    static const bool uploading = [] {
        corvane::CAlarmImageUploader::Instance()->InitAlarmImageUploader();
        return true;
    }();
    (void)uploading;
    corvane_fuzz::SettleAlarms();
    Record record = CardSwipe();
    const std::uint8_t* at = data;
    const std::uint8_t* end = data + size;
    if (size >= sizeof(Record)) {
        std::memcpy(&record, data, sizeof(Record));
        at += sizeof(Record);
        TakePicture(at, end, record.nPicLen1, record.pPicData1);
        TakePicture(at, end, record.nPicLen2, record.pPicData2);
    }
    // The gateway's document ends at its NUL.
    const std::string document(at, end);
    factory.ReceiveRawData(record, document.c_str());
    corvane_fuzz::SettleAlarms();
    return 0;
}
