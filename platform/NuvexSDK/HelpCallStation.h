#pragma once

#include <cstdint>

// What a help-call station (device type 149) answers beyond the common
// configuration blocks: its call-wait time, a standard configuration (2214),
// and its call control, a standard control (2223: hold the call or refuse
// it). Both fail or wait as a test scripts the device's configuration faults.

constexpr std::uint32_t NVX_GET_CALL_WAIT_TIME = 2214;
constexpr std::uint32_t NVX_HELP_CALL_CONTROL = 2223;
constexpr int NVX_ASSISTANT_ALARM_LAMP = 5;
constexpr int NVX_HELP_CALL_STATION_TYPE = 149;

struct tagNVX_STD_CONFIG;
struct tagNVX_STD_CONTROL;

// Inside the SDK stand-in only: the two calls once journalled.
namespace nvx::details {

// The 520-byte record into the output buffer.
bool GetCallWaitTime(int loginID, const tagNVX_STD_CONFIG* config);
// The 516-byte control record in the condition buffer; NVX_ERR_NOT_SUPPORT
// on a device that is no help-call station.
bool ControlHelpCall(int loginID, const tagNVX_STD_CONTROL* control);

}  // namespace nvx::details
