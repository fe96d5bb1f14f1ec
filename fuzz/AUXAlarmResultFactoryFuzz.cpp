// An auxiliary alarm of a network camera (command 0x2820), exactly 340 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/AUXAlarmResultFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAUXAlarmResultFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x2820, data, size);
    return 0;
}
