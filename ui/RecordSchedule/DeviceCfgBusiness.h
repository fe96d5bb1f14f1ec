#pragma once

#include "NuvexSDK/DeviceConfig.h"

struct NVX_ALARMOUTCFG_V30;
struct NVX_IPALARMOUTCFG;
struct NVX_VIDEOOUT_V30;
struct tagNVX_ALARMINCFG_V40;
struct tagNVX_IPALARMINCFG_V40;
struct tagNVX_IPALARMOUTCFG_V40;
struct tagNVX_IPPARACFG_V40;

namespace Corvane {

// Reads and writes the device-wide parameter blocks of a device (channel -1):
// 0 on success, -1 for a negative login, a null record or a failed exchange.
// A failed read leaves the caller's record as it was. Holds no state.
class CDeviceCfgBusiness
{
public:
    int GetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record);
    int SetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record);
    int RebootDevice(int loginID);
    // Restores the device's factory configuration; it takes effect once the
    // device reboots.
    int ResetDevice(int loginID);

    // IP channels: group 0, or the group given (refused when negative).
    int GetIPParametersV40(int loginID, tagNVX_IPPARACFG_V40* record);
    int GetGroupIPParametersV40(int loginID, int group, tagNVX_IPPARACFG_V40* record);

    // The video output; a failed read writes a debug line.
    int GetVideoOutInfo(int loginID, NVX_VIDEOOUT_V30* record);

    // The settings of the 96 alarm outputs (32 local, then the first 64 IP
    // outputs) and, when holidays is not null, their 96 holiday schedules;
    // outputs the device does not have stay zero. The IP alarm-output list
    // is read only when the device has IP channels. -1 only when the login
    // is negative, a buffer is missing or the device record cannot be read.
    int GetAlarmOutputV40Settings(int loginID, NVX_ALARMOUTCFG_V30* outputs, tagNVX_IPALARMOUTCFG_V40* ipList,
                                  tagNVX_HOLIDAY_HANDLE* holidays);
    // The same with the older IP alarm-output list.
    int GetAlarmOutputSettings(int loginID, NVX_ALARMOUTCFG_V30* outputs, NVX_IPALARMOUTCFG* ipList,
                               tagNVX_HOLIDAY_HANDLE* holidays);

    // An alarm input by its number, with the device's IP alarm-input list
    // (read only when the device has IP channels). -1 for a negative number
    // or when the device record cannot be read; the two reads themselves are
    // not judged: what failed stays zeroed, its size word 0.
    int GetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record,
                                tagNVX_IPALARMINCFG_V40* ipList);
    // A record of size 0 holds nothing read: it is not sent, and that is no failure.
    int SetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record);
    // The input's holiday schedule; an input the device does not have (not
    // local, not in its IP list) gives a zeroed record and 0.
    int GetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record);
    int SetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record);
};

}  // namespace Corvane
