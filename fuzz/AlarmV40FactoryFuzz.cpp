// A device alarm report of the V40 record (command 0x4007): the input's first
// 140 bytes are the record's fixed part, the rest its list, whose length the
// device layer states as 140 + the list's bytes.

#include <algorithm>
#include <vector>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/Alarmer.h"
#include "logical/Alarm/AlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAlarmV40Factory factory;
    corvane_fuzz::SettleAlarms();
    NVX_ALARMINFO_V40 info{};
    const std::size_t fixed = std::min<std::size_t>(size, kAlarmInfoV40FixedLength);
    std::copy(data, data + fixed, reinterpret_cast<std::uint8_t*>(&info));
    std::vector<std::uint32_t> list((size - fixed + 3) / 4);
    std::copy(data + fixed, data + size, reinterpret_cast<std::uint8_t*>(list.data()));
    info.pAlarmData = list.empty() ? nullptr : list.data();
    NVX_ALARMER sender{};
    sender.loginID = corvane_fuzz::kAlarmLoginID;
    factory.ReceiveRawData(0x4007, &sender, reinterpret_cast<char*>(&info),
                           static_cast<unsigned int>(kAlarmInfoV40FixedLength + size - fixed));
    corvane_fuzz::SettleAlarms();
    return 0;
}
