#pragma once

#include <cstdint>

#include "logical/PublicInterface/IAbstractDevice.h"

namespace corvane {

class IAbstractFerrantDeviceObserver;
struct TriggerActionStruct;
namespace Event {
enum EventType : std::int32_t;
}

// An intrusion-alarm panel of the panel plug-in, also a device as the device
// lists see it (name, category). The manager keeps the object: it stays
// valid while the manager lives.
class IAbstractFerrantDevice : public IAbstractDevice
{
public:
    ~IAbstractFerrantDevice() override = default;

    // The guard-state observers of a device beside the panel's own.
    using IAbstractDevice::RegisterObserver;
    using IAbstractDevice::UnregisterObserver;

    // Asks the panel to log in and returns at once; IsLogin tells when it
    // has. False when the panel refused the request.
    virtual bool Login() = 0;
    virtual bool IsLogin() = 0;
    unsigned int GetDeviceID() const override = 0;
    // Asks the panel for its log between begin and end (seconds since 1970);
    // true when it accepted. The log then comes to the observers, in one or
    // more kLogData reports.
    virtual bool SearchLog(std::int64_t begin, std::int64_t end) = 0;
    // Reports reach the observer on the plug-in's thread from registration
    // on; none reaches it once UnregisterObserver has returned, even one
    // being delivered when it was called.
    virtual void RegisterObserver(IAbstractFerrantDeviceObserver* observer) = 0;
    virtual void UnregisterObserver(IAbstractFerrantDeviceObserver* observer) = 0;

    // The client linkage the panel keeps for one of its event types; false,
    // action untouched, when none is kept. A panel that keeps none answers
    // as these defaults do.
    virtual bool GetEvent(TriggerActionStruct& /*action*/, Event::EventType /*type*/) const { return false; }
    virtual bool SetEvent(Event::EventType /*type*/, const TriggerActionStruct& /*action*/) { return false; }
};

}  // namespace corvane
