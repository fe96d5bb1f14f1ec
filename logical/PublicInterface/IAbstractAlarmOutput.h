#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/AbstractAlarmOutputStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

namespace corvane {

class IAbstractAlarmOutputObserver;
struct TriggerActionStruct;
namespace Event {
enum EventType : std::int32_t;
}

// An alarm output (relay) of a plug-in device. The caller owns a copy until it
// hands it back to the manager that made it.
class IAbstractAlarmOutput : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractAlarmOutput() override = default;

    // Stable for the element's life: it names the element across restarts.
    virtual std::string GetAlarmOutputGUID() const = 0;
    virtual std::string GetAlarmOutputName() const = 0;
    virtual std::int32_t GetAlarmOutputNo() const = 0;
    virtual bool IsOnline() const = 0;
    // The output's own record, as the output describes itself.
    virtual AbstractAlarmOutputStruct ToAbstractStruct() const = 0;
    // The switch state of the output.
    virtual bool IsOpened() const = 0;
    virtual bool SetOpened(bool on) = 0;
    // The client-side linkage of one event of the output.
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // After UnregisterObserver returns, the observer is called no more.
    virtual void RegisterObserver(IAbstractAlarmOutputObserver* observer) = 0;
    virtual void UnregisterObserver(IAbstractAlarmOutputObserver* observer) = 0;
};

}  // namespace corvane
