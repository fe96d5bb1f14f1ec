#pragma once

#include <cstdint>

// The device access gateway: it reports device exceptions (a lost connection,
// a broken voice talk, a broken playback) to the one registered callback, on
// a thread of its own. In this stand-in the notifications come from the
// simulated device site (simsite::CSite::RaiseException).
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

}  // namespace Portico
