// A CVR health report (command 0x4005), 376 bytes, as a recorder sends it.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/AlarmCVRFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAlarmCVRFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x4005, data, size);
    return 0;
}
