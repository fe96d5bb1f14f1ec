#pragma once

#include "DevicePlugins/SiteLinkedElement.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmInputObserver.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// An alarm-input copy of the site.
class CSiteAlarmInput final
    : public CSiteSwitchedElement<corvane::IAbstractAlarmInput, corvane::IAbstractAlarmInputObserver,
                                  corvane::TriggerActionStruct>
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
};

}  // namespace DevicePlugins
