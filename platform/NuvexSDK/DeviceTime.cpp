// A device's time of the log and picture searches and the site's seconds.
#include "NuvexSDK/DeviceTime.h"

#include "SimulatedSite/DeviceLogs.h"

namespace nvx::details {

std::int64_t Seconds(const NVX_TIME& time)
{
    return simsite::DeviceSeconds(time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond);
}

NVX_TIME DeviceTime(std::int64_t seconds)
{
    int fields[6];
    simsite::DeviceFields(seconds, fields);
    return NVX_TIME{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

}  // namespace nvx::details
