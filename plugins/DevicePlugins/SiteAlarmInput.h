#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/EventTypeSwitches.h"
#include "DevicePlugins/SiteElement.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmInputObserver.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DevicePlugins {

// An alarm-input copy of the site.
class CSiteAlarmInput final : public CSiteElement<corvane::IAbstractAlarmInput, corvane::IAbstractAlarmInputObserver>
{
public:
    // Without switches the input keeps no event types of its own.
    CSiteAlarmInput(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage,
                    CEventTypeSwitches* switches = nullptr);

    std::int32_t GetAlarmInputID() const override;
    std::string GetAlarmInputGUID() const override;
    std::int32_t GetAlarmInputNo() const override;
    std::string GetAlarmInputName() const override;
    std::int32_t GetAlarmInputType() const override;
    std::int32_t GetRelatedChannelNo() const override;
    bool IsOnline() const override;
    corvane::AbstractAlarmInputStruct ToAbstractStruct() const override;
    bool CanRefreshName() const override;
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override;
    bool SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled) override;
    bool IsEventTypeEnabled(std::int32_t type) const override;

private:
    CEventLinkage<corvane::TriggerActionStruct>& m_linkage;
    CEventTypeSwitches* const m_pSwitches;
};

}  // namespace DevicePlugins
