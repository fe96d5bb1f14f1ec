#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/SiteElement.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmInputObserver.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// An alarm-input copy of the site.
class CSiteAlarmInput final : public CSiteElement<corvane::IAbstractAlarmInput, corvane::IAbstractAlarmInputObserver>
{
public:
    CSiteAlarmInput(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage);

    std::int32_t GetAlarmInputID() const override;
    std::string GetAlarmInputGUID() const override;
    std::int32_t GetAlarmInputNo() const override;
    std::string GetAlarmInputName() const override;
    std::int32_t GetAlarmInputType() const override;
    bool IsOnline() const override;
    corvane::AbstractAlarmInputStruct ToAbstractStruct() const override;
    bool CanRefreshName() const override;
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override;

private:
    CEventLinkage<corvane::TriggerActionStruct>& m_linkage;
};

}  // namespace DevicePlugins
