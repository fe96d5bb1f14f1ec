#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/IRegionObserver.h"
#include "logical/Entity/RegionNode.h"
#include "logical/PublicInterface/ElementDelegate.h"
#include "logical/PublicInterface/IRegion.h"

namespace corvane {

// The copy of a region node; it keeps the node alive until destroyed.
class CRegionDelegate final : public CElementDelegate<IRegion, CRegionNode, IRegionObserver>
{
public:
    explicit CRegionDelegate(const Foundry::CScopedRefptr<CRegionNode>& node);
    ~CRegionDelegate() override;

    std::uint32_t GetRegionID() const override;
    std::int32_t GetAbstractRegionID() const override;
    std::string GetAbstractRegionGUID() const override;
    std::string GetRegionName() const override;
    std::int32_t GetRegionNo() const override;
    bool IsOnline() const override;
    RegionStruct ToStruct() const override;
    bool RefreshName() override;
    bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) override;
};

}  // namespace corvane
