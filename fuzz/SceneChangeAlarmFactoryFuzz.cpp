// A device report of a camera's scene change (command 0x1130), 280 bytes, as a device sends it.

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/SceneChangeAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CSceneChangeAlarmFactory factory;
    corvane_fuzz::FeedAlarmFactory(factory, 0x1130, data, size);
    return 0;
}
