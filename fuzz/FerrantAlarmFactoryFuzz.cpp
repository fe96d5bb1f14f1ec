// A panel-brand panel's text (command 100), told its length, without terminator.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/FerrantAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CFerrantAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 100, data, size);
    return 0;
}
