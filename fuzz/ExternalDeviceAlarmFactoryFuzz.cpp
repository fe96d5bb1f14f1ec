// The state of an external device of an alarm host (command 0x1128), 96 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/ExternalDeviceAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CExternalDeviceAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1128, data, size);
    return 0;
}
