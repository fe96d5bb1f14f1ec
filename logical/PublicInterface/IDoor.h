#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/DoorStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"
#include "logical/PublicInterface/IGroupElement.h"

namespace corvane {

class IDoorObserver;
struct TriggerActionStruct;

namespace Event {
enum EventType : std::int32_t;
}  // namespace Event

// An access-control door as the plug-ins and the maker's libraries see it: a
// copy that the caller owns and gives back through
// IGroupManager::DestroyDoorCopy. The order of the operations is fixed.
class IDoor : public IGroupElement, public IAbstractMarbDeviceElement
{
public:
    ~IDoor() override = default;

    std::string GetPluginID() const override = 0;
    virtual std::uint32_t GetDoorID() const = 0;
    virtual std::int32_t GetAbstractDoorID() const = 0;
    virtual std::string GetAbstractDoorGUID() const = 0;
    virtual std::string GetDoorName() const = 0;
    // -1 without a device element.
    virtual std::int32_t GetDoorNo() const = 0;
    virtual DoorStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    virtual bool IsOnline() const = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // The contract of ICamera's three observer operations.
    virtual bool RegisterObserver(IDoorObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IDoorObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IDoorObserver* observer) = 0;
    std::string GetDeviceGUID() const override = 0;
};

}  // namespace corvane
