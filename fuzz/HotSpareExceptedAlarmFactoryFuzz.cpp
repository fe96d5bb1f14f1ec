// A hot-spare exception (command 0x4006) that states its own length.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CHotSpareExceptedAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x4006, data, size);
    return 0;
}
