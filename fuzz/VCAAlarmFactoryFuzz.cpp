// A behaviour-analysis report (command 0x1102): the input's first 352 bytes
// are the record, the rest the picture data it points at, whose length the
// record then states as the SDK does. A shorter input is handed over as it is.

#include <cstring>
#include <vector>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/Alarmer.h"
#include "logical/Alarm/VCAAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CVCAAlarmFactory factory;
    if (size < sizeof(NVX_VCA_ALARM)) {
        corvane_fuzz::FeedAlarmFactory(factory, 0x1102, data, size);
        return 0;
    }
    corvane_fuzz::SettleAlarms();
    NVX_VCA_ALARM report;
    std::memcpy(&report, data, sizeof(report));
    std::vector<char> picture(data + sizeof(report), data + size);
    report.pPicData = picture.empty() ? nullptr : picture.data();
    if (!picture.empty())
        report.dwPicDataLen = static_cast<std::uint32_t>(picture.size());
    NVX_ALARMER sender{};
    sender.loginID = corvane_fuzz::kAlarmLoginID;
    factory.ReceiveRawData(0x1102, &sender, reinterpret_cast<char*>(&report), sizeof(report));
    corvane_fuzz::SettleAlarms();
    return 0;
}
