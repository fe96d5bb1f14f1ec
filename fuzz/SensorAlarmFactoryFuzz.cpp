// A sensor alarm of an alarm host (command 0x1121), 80 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/SensorAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CSensorAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1121, data, size);
    return 0;
}
