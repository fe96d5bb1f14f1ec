// A storage cluster's JSON report (command 0x6020), its bytes as they come, without terminator.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/ClusterDeviceAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CClusterDevAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x6020, data, size);
    return 0;
}
