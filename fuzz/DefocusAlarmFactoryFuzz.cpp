// A device report of a camera's picture out of focus (command 0x1151), 216 bytes, as a device sends it.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/DefocusAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CDefocusAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1151, data, size);
    return 0;
}
