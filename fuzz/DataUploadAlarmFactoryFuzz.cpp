// Data an alarm host uploads (command 0x1129), 80 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/DataUploadAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CDataUploadAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1129, data, size);
    return 0;
}
