// A device alarm report of the basic record (command 0x1100), as a device sends it.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/AlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1100, data, size);
    return 0;
}
