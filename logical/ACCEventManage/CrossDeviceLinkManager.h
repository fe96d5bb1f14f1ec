#pragma once

// The gateway calls behind the cross-device actions: each switches one alarm
// output or door of a target device, or sets its time, through the device
// access gateway and its call time-out. A refused call leaves the gateway's
// code as the thread's last error and is logged with device and number.

#include <string>

#include "Portico/Portico.h"

namespace CORVANE {

// Process-wide through Foundry::CSingleton<CCrossDeviceLinkManager>::Instance();
// no state, so any thread may call it. The calls block until the device
// answers or the gateway gives up.
class CCrossDeviceLinkManager
{
public:
    // Alarm outputs are counted from 1; doors go by the device's door numbers.
    bool SetAlarmOutputOpen(const std::string& host, int number);
    bool SetAlarmOutputClose(const std::string& host, int number);
    bool SetDoorNormallyOpen(const std::string& host, int number);
    bool SetDoorClose(const std::string& host, int number);
    bool SetDoorOpen(const std::string& host, int number);
    bool SetDoorNormallyClose(const std::string& host, int number);
    // Any other control, kind and command as the gateway takes them.
    bool SetDeviceControl(const std::string& host, int number, int kind, int command);
    bool SynchronizeTime(const std::string& host, Portico::struPorticoDevTime time);
};

}  // namespace CORVANE
