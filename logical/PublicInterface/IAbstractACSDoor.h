#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

namespace corvane {

class IACSDoorObserver;
struct TriggerActionStruct;
namespace Event {
enum EventType : std::int32_t;
}

// A door of a plug-in access-control device. The caller owns a copy until it
// hands it back to the manager that made it.
class IAbstractACSDoor : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractACSDoor() override = default;

    // Stable for the element's life: it names the element across restarts.
    virtual std::string GetDoorGUID() const = 0;
    virtual std::string GetDoorName() const = 0;
    virtual std::int32_t GetDoorNo() const = 0;
    virtual bool IsOnline() const = 0;
    // The door's own record, as the door describes itself.
    virtual AbstractACSDoorStruct ToAbstractStruct() const = 0;
    virtual void SetDoorVisible(bool visible) = 0;
    // The client-side linkage of one event of the door.
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // Enables or disables each listed event type of the door; true when
    // stored. A door that keeps no such switches answers false.
    virtual bool SetEventTypesEnabled(const std::vector<std::int32_t>& /*types*/, bool /*enabled*/) { return false; }
    virtual bool IsEventTypeEnabled(std::int32_t /*type*/) const { return false; }
    // After UnregisterObserver returns, the observer is called no more.
    virtual void RegisterObserver(IACSDoorObserver* observer) = 0;
    virtual void UnregisterObserver(IACSDoorObserver* observer) = 0;
};

}  // namespace corvane
