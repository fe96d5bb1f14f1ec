#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/AlarmOutputStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"
#include "logical/PublicInterface/IGroupElement.h"

namespace corvane {

class IAlarmOutputObserver;
struct TriggerActionStruct;

namespace Event {
enum EventType : std::int32_t;
}  // namespace Event

// An alarm output (relay) as the plug-ins and the maker's libraries see it: a
// copy that the caller owns and gives back through
// IGroupManager::DestroyAlarmOutputCopy. The order of the operations is fixed.
class IAlarmOutput : public IGroupElement, public IAbstractMarbDeviceElement
{
public:
    ~IAlarmOutput() override = default;

    std::string GetPluginID() const override = 0;
    virtual std::uint32_t GetAlarmOutputID() const = 0;
    virtual std::string GetAbstractAlarmOutputGUID() const = 0;
    virtual std::string GetAlarmOutputName() const = 0;
    // -1 without a device element.
    virtual std::int32_t GetAlarmOutputNo() const = 0;
    virtual AlarmOutputStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    virtual bool IsOnline() const = 0;
    // Only while the node has its device element.
    virtual bool IsOpened() const = 0;
    virtual bool SetOpened(bool opened) = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // The contract of ICamera's three observer operations.
    virtual bool RegisterObserver(IAlarmOutputObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IAlarmOutputObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IAlarmOutputObserver* observer) = 0;
    std::string GetDeviceGUID() const override = 0;
    virtual std::int32_t GetAbstractAlarmOutputID() const = 0;
};

}  // namespace corvane
