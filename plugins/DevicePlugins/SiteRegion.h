#pragma once

#include "DevicePlugins/SiteLinkedElement.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAbstractRegionObserver.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// A region copy of the site: a zone of a maker's device or of an alarm panel.
class CSiteRegion final : public CSiteSwitchedElement<corvane::IAbstractRegion, corvane::IAbstractRegionObserver,
                                                      corvane::TriggerMultiCameraActionStruct>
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
};

}  // namespace DevicePlugins
