#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/AlarmInputStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"
#include "logical/PublicInterface/IGroupElement.h"

namespace corvane {

class IAlarmInputObserver;
struct TriggerActionStruct;

namespace Event {
enum EventType : std::int32_t;
}  // namespace Event

// An alarm input as the plug-ins and the maker's libraries see it: a copy
// that the caller owns and gives back through
// IGroupManager::DestroyAlarmInputCopy. The order of the operations is fixed.
class IAlarmInput : public IGroupElement, public IAbstractMarbDeviceElement
{
public:
    ~IAlarmInput() override = default;

    virtual std::uint32_t GetAlarmInputID() const = 0;
    virtual std::string GetAlarmInputName() const = 0;
    // The input's ID and GUID on the device side.
    virtual std::int32_t GetAbstractAlarmInputID() const = 0;
    virtual std::string GetAbstractAlarmInputGUID() const = 0;
    virtual std::int32_t GetAlarmInputType() const = 0;
    // -1 without a device element.
    virtual std::int32_t GetAlarmInputNo() const = 0;
    virtual bool IsOnline() const = 0;
    virtual std::int32_t GetRelatedChannelNo() const = 0;
    virtual AlarmInputStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // The contract of ICamera's three observer operations.
    virtual bool RegisterObserver(IAlarmInputObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IAlarmInputObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IAlarmInputObserver* observer) = 0;
};

}  // namespace corvane
