#pragma once

#include <cstdint>

namespace corvane {

// Turns the device access gateway's exception notifications into a
// device-offline alarm and log-out, a stopped voice talk, or a log entry.
// The process-wide object is Foundry::CSingleton<CSDKException>::Instance().
class CSDKException
{
public:
    // Registers SDKExceptionCallBack with the gateway; run after the alarm
    // center has started.
    void InitException();
    // Unregisters it; no notification is handled once this returns.
    void UninitException();

    // Runs on the gateway's threads, one notification at a time. Only
    // notifications of source 0 (the device SDK) are handled.
    static void SDKExceptionCallBack(int source, std::uint32_t type, long loginID, long handle, void* userData);
};

}  // namespace corvane
