#pragma once

#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class IAbstractRegionObserver;
struct TriggerMultiCameraActionStruct;

namespace Event {
enum EventType : std::int32_t;
}  // namespace Event

// An arming region (zone) of a plug-in device or alarm panel. The caller owns a
// copy until it hands it back to the manager that made it.
//
// The region's own operations answer "unknown" unless a plug-in overrides
// them, so that elements written before they existed still build.
class IAbstractRegion : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractRegion() override = default;

    // Stable across copies and restarts of the plug-in.
    virtual std::string GetRegionGUID() const { return {}; }
    // The zone number on the device.
    virtual std::int32_t GetRegionNo() const { return -1; }
    virtual std::string GetRegionName() const { return {}; }
    virtual bool IsOnline() const { return false; }
    // The region's own record, as the region describes itself.
    virtual AbstractRegionStruct ToAbstractStruct() const { return {}; }
    virtual std::int32_t GetRegionType() const { return -1; }
    // True when the node's name is to follow the device's.
    virtual bool CanRefreshName() const { return false; }
    // The client linkage of one event of the region; true when filled or stored.
    virtual bool GetEvent(TriggerMultiCameraActionStruct& /*action*/, Event::EventType /*type*/) const { return false; }
    virtual bool SetEvent(Event::EventType /*type*/, const TriggerMultiCameraActionStruct& /*action*/) { return false; }
    // Enables or disables each listed event type of the region; true when stored.
    virtual bool SetEventTypesEnabled(const std::vector<std::int32_t>& /*types*/, bool /*enabled*/) { return false; }
    virtual bool IsEventTypeEnabled(std::int32_t /*type*/) const { return false; }
    // From registration on, the element reports changes on its own thread; no
    // call reaches the observer once UnregisterObserver has returned.
    virtual void RegisterObserver(IAbstractRegionObserver* /*observer*/) {}
    virtual void UnregisterObserver(IAbstractRegionObserver* /*observer*/) {}
};

}  // namespace corvane
