#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"
#include "logical/PublicInterface/IGroupElement.h"
#include "logical/PublicInterface/RegionStruct.h"

namespace corvane {

class IRegionObserver;
struct TriggerMultiCameraActionStruct;

namespace Event {
enum EventType : std::int32_t;
}  // namespace Event

// An arming region (zone of an alarm panel) as the plug-ins and the maker's
// libraries see it: a copy that the caller owns and gives back through
// IGroupManager::DestroyRegionCopy. The order of the operations is fixed.
class IRegion : public IGroupElement, public IAbstractMarbDeviceElement
{
public:
    ~IRegion() override = default;

    std::string GetPluginID() const override = 0;
    virtual std::uint32_t GetRegionID() const = 0;
    virtual std::int32_t GetAbstractRegionID() const = 0;
    virtual std::string GetAbstractRegionGUID() const = 0;
    virtual std::string GetRegionName() const = 0;
    // -1 without a device element.
    virtual std::int32_t GetRegionNo() const = 0;
    virtual bool IsOnline() const = 0;
    virtual RegionStruct ToStruct() const = 0;
    virtual bool RefreshName() = 0;
    // A region event may bring up several cameras.
    virtual bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) = 0;
    // The contract of ICamera's three observer operations.
    virtual bool RegisterObserver(IRegionObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IRegionObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IRegionObserver* observer) = 0;
    std::string GetDeviceGUID() const override = 0;
};

}  // namespace corvane
