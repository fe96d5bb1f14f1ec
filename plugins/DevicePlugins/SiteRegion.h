#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/EventTypeSwitches.h"
#include "DevicePlugins/SiteElement.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAbstractRegionObserver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DevicePlugins {

// A region copy of the site: a zone of a maker's device or of an alarm panel.
class CSiteRegion final : public CSiteElement<corvane::IAbstractRegion, corvane::IAbstractRegionObserver>
{
public:
    // Without switches the region keeps no event types of its own.
    CSiteRegion(CElementSource source, CEventLinkage<corvane::TriggerMultiCameraActionStruct>& linkage,
                CEventTypeSwitches* switches = nullptr);

    std::string GetRegionGUID() const override;
    std::int32_t GetRegionNo() const override;
    std::string GetRegionName() const override;
    bool IsOnline() const override;
    corvane::AbstractRegionStruct ToAbstractStruct() const override;
    std::int32_t GetRegionType() const override;
    bool CanRefreshName() const override;
    bool GetEvent(corvane::TriggerMultiCameraActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerMultiCameraActionStruct& action) override;
    bool SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled) override;
    bool IsEventTypeEnabled(std::int32_t type) const override;

private:
    CEventLinkage<corvane::TriggerMultiCameraActionStruct>& m_linkage;
    CEventTypeSwitches* const m_pSwitches;
};

}  // namespace DevicePlugins
