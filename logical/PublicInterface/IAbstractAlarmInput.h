#pragma once

#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class IAbstractAlarmInputObserver;
struct TriggerActionStruct;

namespace Event {
enum EventType : std::int32_t;
}  // namespace Event

// An alarm input of a plug-in device. The caller owns a copy until it hands it
// back to the manager that made it.
//
// The input's own operations answer "unknown" unless a plug-in overrides them,
// so that elements written before they existed still build.
class IAbstractAlarmInput : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractAlarmInput() override = default;

    // The input's identifier on the plug-in side.
    virtual std::int32_t GetAlarmInputID() const { return -1; }
    // Stable across copies and restarts of the plug-in.
    virtual std::string GetAlarmInputGUID() const { return {}; }
    virtual std::int32_t GetAlarmInputNo() const { return -1; }
    virtual std::string GetAlarmInputName() const { return {}; }
    // Type 4 is left out of group listings on request.
    virtual std::int32_t GetAlarmInputType() const { return 0; }
    virtual bool IsOnline() const { return false; }
    // The input's own record, as the input describes itself.
    virtual AbstractAlarmInputStruct ToAbstractStruct() const { return {}; }
    virtual std::int32_t GetRelatedChannelNo() const { return -1; }
    // True when the node's name is to follow the device's.
    virtual bool CanRefreshName() const { return false; }
    // The client linkage of one event of the input; true when filled or stored.
    virtual bool GetEvent(TriggerActionStruct& /*action*/, Event::EventType /*type*/) const { return false; }
    virtual bool SetEvent(Event::EventType /*type*/, const TriggerActionStruct& /*action*/) { return false; }
    // Enables or disables each listed event type of the input; true when stored.
    virtual bool SetEventTypesEnabled(const std::vector<std::int32_t>& /*types*/, bool /*enabled*/) { return false; }
    virtual bool IsEventTypeEnabled(std::int32_t /*type*/) const { return false; }
    // From registration on, the element reports changes on its own thread; no
    // call reaches the observer once UnregisterObserver has returned.
    virtual void RegisterObserver(IAbstractAlarmInputObserver* /*observer*/) {}
    virtual void UnregisterObserver(IAbstractAlarmInputObserver* /*observer*/) {}
};

}  // namespace corvane
