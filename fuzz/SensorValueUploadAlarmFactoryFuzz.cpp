// A sensor value of an alarm host (command 0x1120), 80 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/SensorValueUploadAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CSensorValueUploadAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1120, data, size);
    return 0;
}
