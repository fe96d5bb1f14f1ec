#pragma once

#include <cstdint>

#include "libFoundry/Error.h"

// The device access gateway: it reports device exceptions (a lost connection,
// a broken voice talk, a broken playback) to the one registered callback, on
// a thread of its own, and reads, writes and switches access-control devices.
// In this stand-in the notifications come from the simulated device site
// (simsite::CSite::RaiseException) and the devices are the site's
// access-control hosts (simsite::CAccessControlHosts).
namespace Portico {

// Notification types of the exception callback.
constexpr std::uint32_t kExceptionExchange = 0x8000;       // the connection to a device was lost
constexpr std::uint32_t kExceptionVoiceTalk = 0x8001;      // a voice talk broke
constexpr std::uint32_t kExceptionPlaybackFirst = 0x8002;  // 0x8002 to 0x8008: a playback broke
constexpr std::uint32_t kExceptionPlaybackLast = 0x8008;
constexpr std::uint32_t kExceptionPlaybackStream = 0x8010;  // a playback stream broke

// source: 0 for the device network SDK; type: one of the kinds above.
using ExceptionCallBack = void (*)(int source, std::uint32_t type, long loginID, long handle, void* userData);

// Registers the callback and its user data, replacing the previous ones; a
// null callback stops the notifications. When it returns, no call of the
// previous callback is still running on another thread.
bool Portico_SetExceptionCallBack(ExceptionCallBack callback, void* userData);

// Simulation hook: blocks until every notification raised before the call
// has been delivered. Must not be called from inside the callback.
void Portico_WaitExceptionsDelivered();

// The device of a call: its GUID text, NUL-terminated. Callers zero-fill
// the record and copy at most 255 characters.
struct struPorticoDevTarget
{
    char szDeviceID[256];
};

// Object kinds of Portico_DoControl.
constexpr std::int32_t kObjectAlarmOutput = 0;
constexpr std::int32_t kObjectDoor = 1;
// Commands for an alarm output.
constexpr std::int32_t kAlarmOutputOn = 0;
constexpr std::int32_t kAlarmOutputOff = 1;
// Commands for a door.
constexpr std::int32_t kDoorNormallyOpen = 0;
constexpr std::int32_t kDoorClose = 1;
constexpr std::int32_t kDoorOpen = 2;
constexpr std::int32_t kDoorNormallyClose = 3;

struct struPorticoControlInfo
{
    std::int32_t nObjectType = kObjectAlarmOutput;
    std::int32_t nCommand = 0;
};

// A device's wall-clock time; month 1 to 12.
struct struPorticoDevTime
{
    std::int32_t nYear = 0;
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    std::int32_t nHour = 0;
    std::int32_t nMinute = 0;
    std::int32_t nSecond = 0;
};

// Error numbers of failed calls, recorded with source
// Foundry::Error::kSourceNetSDK: numbered as the device SDK's, so the
// client's error texts fit them.
constexpr std::int32_t kPorticoErrParameter = 1;        // null, malformed or unknown argument, no such door or output
constexpr std::int32_t kPorticoErrNotLoggedIn = 2;      // the device is offline (not logged in)
constexpr std::int32_t kPorticoErrNotConnected = 7;     // no device has the identifier
constexpr std::int32_t kPorticoErrBufferTooSmall = 12;  // the reply does not fit the caller's buffer
constexpr std::int32_t kPorticoErrTimeout = 13;         // the device did not answer within the call time-out
constexpr std::int32_t kPorticoErrBadDocument = 17;     // a document that is not well-formed or not of the layout
constexpr std::int32_t kPorticoErrNotSupport = 23;      // the device has no such configuration command

// Every call below is synchronous and returns 0 on success, else the error
// number, which is then also the calling thread's Portico_GetLastError.

// Answers the query document into reply (NUL-terminated); replyLength, when
// given, receives the reply's length without the NUL.
int Portico_GetDevConfig(const struPorticoDevTarget& target, const char* query, char* reply, unsigned int replySize,
                         unsigned int* replyLength);
// Stores the setting document's parameters on the device.
int Portico_SetDevConfig(const struPorticoDevTarget& target, const char* document);
// Switches alarm output or door number (the device's own numbering).
int Portico_DoControl(const struPorticoDevTarget& target, int number, struPorticoControlInfo info);
int Portico_SetDevTime(const struPorticoDevTarget& target, struPorticoDevTime time);
// The error of the calling thread's last failed call; {kSourceNetSDK, 0}
// when none has failed.
Foundry::Error::_ErrorCode Portico_GetLastError();

// How long a call waits for its device before it fails with
// kPorticoErrTimeout: it bounds how long a dead device holds the caller.
constexpr int kDefaultCallTimeoutMs = 5000;
// A value of 0 or less restores the default.
void Portico_SetCallTimeout(int milliseconds);
int Portico_GetCallTimeout();

}  // namespace Portico
