// A matrix's hardware exception (command 0x1104), exactly 156 bytes.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/MatrixAlarmResultFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CMatrixAlarmResultFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1104, data, size);
    return 0;
}
