// A device report of a channel's audio exception (command 0x1150), 220 bytes, as a device sends it.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/AudioExceptionAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAudioExceptionAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1150, data, size);
    return 0;
}
