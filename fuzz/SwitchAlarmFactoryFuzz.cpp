// A switch alarm of an alarm host (command 0x1122), 80 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/SwitchAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CSwitchAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1122, data, size);
    return 0;
}
