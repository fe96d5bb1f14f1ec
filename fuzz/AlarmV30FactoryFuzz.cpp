// A device alarm report of the V30 record (command 0x4000), as a device sends it.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/AlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAlarmV30Factory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x4000, data, size);
    return 0;
}
