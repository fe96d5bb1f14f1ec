// A cloud-service alarm message: the input is its document, the second of
// its three texts, for the site's cloud camera.

#include <string>

#include "AlarmFuzzSupport.h"
#include "logical/Alarm/SkyletAlarmFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CSkyletAlarmFactory factory;
    corvane_fuzz::SettleAlarms();
    factory.ReceiveRawData("", std::string(reinterpret_cast<const char*>(data), size), "");
    corvane_fuzz::SettleAlarms();
    return 0;
}
