// A device report of a struck vandal-proof camera (command 0x4013), 416 bytes, as a device sends it.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/VanDalproofAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CVanDalproofAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x4013, data, size);
    return 0;
}
