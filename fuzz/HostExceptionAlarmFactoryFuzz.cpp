// An alarm host's exception (command 0x1123), 44 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/HostExceptionAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CHostExceptionAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1123, data, size);
    return 0;
}
