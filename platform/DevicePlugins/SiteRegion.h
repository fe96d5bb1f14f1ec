#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/SiteElement.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAbstractRegionObserver.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// A region copy of the site: a zone of a maker's device or of an alarm panel.
class CSiteRegion final : public CSiteElement<corvane::IAbstractRegion, corvane::IAbstractRegionObserver>
{
public:
    CSiteRegion(CElementSource source, CEventLinkage<corvane::TriggerMultiCameraActionStruct>& linkage);

    std::string GetRegionGUID() const override;
    std::int32_t GetRegionNo() const override;
    std::string GetRegionName() const override;
    bool IsOnline() const override;
    corvane::AbstractRegionStruct ToAbstractStruct() const override;
    std::int32_t GetRegionType() const override;
    bool CanRefreshName() const override;
    bool GetEvent(corvane::TriggerMultiCameraActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerMultiCameraActionStruct& action) override;

private:
    CEventLinkage<corvane::TriggerMultiCameraActionStruct>& m_linkage;
};

}  // namespace DevicePlugins
