// A device alarm report of the V40 record (command 0x4007): the input's first
// 140 bytes are the record's fixed part, the rest its list, whose length the
// device layer states as 140 + the list's bytes. A shorter input is a short
// delivery, handed over in a buffer of just its bytes with their length.

#include <algorithm>
#include <vector>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/Alarmer.h"
#include "logical/Alarm/AlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAlarmV40Factory factory;
    if (size < kAlarmInfoV40FixedLength) {
        corvane_fuzz::FeedAlarmFactory(factory, 0x4007, data, size);
        return 0;
    }
    corvane_fuzz::SettleAlarms();
    NVX_ALARMINFO_V40 info{};
    std::copy(data, data + kAlarmInfoV40FixedLength, reinterpret_cast<std::uint8_t*>(&info));
    std::vector<std::uint32_t> list((size - kAlarmInfoV40FixedLength + 3) / 4);
    std::copy(data + kAlarmInfoV40FixedLength, data + size, reinterpret_cast<std::uint8_t*>(list.data()));
    info.pAlarmData = list.empty() ? nullptr : list.data();
    NVX_ALARMER sender{};
    sender.loginID = corvane_fuzz::kAlarmLoginID;
    factory.ReceiveRawData(0x4007, &sender, reinterpret_cast<char*>(&info), static_cast<unsigned int>(size));
    corvane_fuzz::SettleAlarms();
    return 0;
}
