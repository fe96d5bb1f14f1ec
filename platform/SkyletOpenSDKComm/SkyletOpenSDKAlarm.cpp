#include "SkyletOpenSDKComm/SkyletOpenSDKAlarm.h"

#include <mutex>

#include "SkyletOpenSDKComm/SkyletOpenSDKSim.h"

namespace SkyletOpenSDKComm {

namespace {

struct AlarmRegistration
{
    std::mutex mutex;  // held while a message is delivered
    AlarmMsgCallBack callback = nullptr;
    void* user = nullptr;
};

AlarmRegistration& Registration()
{
    static AlarmRegistration registration;
    return registration;
}

}  // namespace

void CSkyletOpenSDKAlarm::SetAlarmMsgCallBack(AlarmMsgCallBack callback, void* user)
{
    AlarmRegistration& registration = Registration();
    std::lock_guard<std::mutex> lock(registration.mutex);
    registration.callback = callback;
    registration.user = callback ? user : nullptr;
}

bool sim::DeliverAlarmMessage(const char* first, const char* second, const char* third)
{
    AlarmRegistration& registration = Registration();
    std::lock_guard<std::mutex> lock(registration.mutex);
    if (registration.callback == nullptr)
        return false;
    registration.callback(first, second, third, registration.user);
    return true;
}

}  // namespace SkyletOpenSDKComm
