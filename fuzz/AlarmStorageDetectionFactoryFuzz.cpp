// A storage-detection report of a channel's disk (command 0x4015), 296 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/AlarmStorageDetectionFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAlarmStorageDetectionFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x4015, data, size);
    return 0;
}
