// A video-quality report (command 0x6000): the input is the report as it came, of any length.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/VQDAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CVQDAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x6000, data, size);
    return 0;
}
