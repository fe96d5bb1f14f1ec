#pragma once

#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class IACSDoorObserver;
struct TriggerActionStruct;
namespace Event {
enum EventType : std::int32_t;
}

// A card reader of a plug-in access-control device. The caller owns a copy
// until it hands it back to the manager that made it.
class IAbstractACSCardReader : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractACSCardReader() override = default;

    // Stable across copies and restarts of the plug-in.
    virtual std::string GetCardReaderGUID() const = 0;
    virtual std::string GetCardReaderName() const = 0;
    virtual std::int32_t GetCardReaderNo() const = 0;
    virtual bool IsOnline() const = 0;
    virtual AbstractACSCardReaderStruct ToAbstractStruct() const = 0;
    // The client linkage of one event of the reader.
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // Enables or disables each listed event type of the reader; true when stored.
    virtual bool SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled) = 0;
    virtual bool IsEventTypeEnabled(std::int32_t type) const = 0;
    // A reader reports its changes as a door does, with the door's kinds.
    virtual void RegisterObserver(IACSDoorObserver* observer) = 0;
    virtual void UnregisterObserver(IACSDoorObserver* observer) = 0;
};

}  // namespace corvane
