// A video-intercom event (command 0x1132): the input's first 568 bytes are
// the record, the rest the picture it points at, whose length the record
// then states as the SDK does. A shorter input is handed over as it is.

#include <cstring>
#include <vector>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/Alarmer.h"
#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CVideoIntercomUploadAlarmFactory factory;
    if (size < sizeof(tagNVX_VIDEO_INTERCOM_EVENT)) {
        corvane_fuzz::FeedAlarmFactory(factory, 0x1132, data, size);
        return 0;
    }
    corvane_fuzz::SettleAlarms();
    tagNVX_VIDEO_INTERCOM_EVENT report;
    std::memcpy(&report, data, sizeof(report));
    std::vector<std::uint8_t> picture(data + sizeof(report), data + size);
    report.pPicData = picture.empty() ? nullptr : picture.data();
    if (!picture.empty())
        report.dwPicDataLen = static_cast<std::uint32_t>(picture.size());
    NVX_ALARMER sender{};
    sender.loginID = corvane_fuzz::kAlarmLoginID;
    factory.ReceiveRawData(0x1132, &sender, reinterpret_cast<char*>(&report), sizeof(report));
    corvane_fuzz::SettleAlarms();
    return 0;
}
