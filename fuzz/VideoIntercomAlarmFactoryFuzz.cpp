// A video-intercom station's alarm (command 0x1133), 560 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/VideoIntercomAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CVideoIntercomAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1133, data, size);
    return 0;
}
