#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/IDoorObserver.h"
#include "logical/PublicInterface/ElementDelegate.h"
#include "logical/PublicInterface/IDoor.h"

namespace corvane {

// The copy of a door node; it keeps the node alive until destroyed.
class CDoorNodeDelegate final : public CElementDelegate<IDoor, CDoorNode, IDoorObserver>
{
public:
    explicit CDoorNodeDelegate(const Foundry::CScopedRefptr<CDoorNode>& node);
    ~CDoorNodeDelegate() override;

    std::uint32_t GetDoorID() const override;
    std::int32_t GetAbstractDoorID() const override;
    std::string GetAbstractDoorGUID() const override;
    std::string GetDoorName() const override;
    std::int32_t GetDoorNo() const override;
    DoorStruct ToStruct() const override;
    bool RefreshName() override;
    bool IsOnline() const override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
};

}  // namespace corvane
