#pragma once

namespace SkyletOpenSDKComm {

// The cloud SDK's alarm messages: three texts, the second the JSON message.
using AlarmMsgCallBack = void (*)(const char* first, const char* second, const char* third, void* user);

// A handle on the cloud SDK's alarm side. The registration lives in the
// library, so the handle may go right after the call.
class CSkyletOpenSDKAlarm
{
public:
    // Replaces the registered callback; a null callback stops the messages.
    // Waits for a message being delivered, so once it returns the previous
    // callback is not called again.
    void SetAlarmMsgCallBack(AlarmMsgCallBack callback, void* user);
};

}  // namespace SkyletOpenSDKComm
