// A CVR device report (command 0x4009), 792 bytes; its list pointer is never read.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAlarmCVRDeviceV40Factory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x4009, data, size);
    return 0;
}
