// A GPS fix of a mobile device (command 0x1202), 76 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/GPSAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CGPSAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1202, data, size);
    return 0;
}
