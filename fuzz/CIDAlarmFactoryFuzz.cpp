// A Contact ID event of an alarm host (command 0x1127), 168 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/CIDAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CCIDAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1127, data, size);
    return 0;
}
