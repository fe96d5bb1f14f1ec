#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/IAlarmInputObserver.h"
#include "logical/PublicInterface/ElementDelegate.h"
#include "logical/PublicInterface/IAlarmInput.h"

namespace corvane {

// The copy of an alarm-input node; it keeps the node alive until destroyed.
class CAlarmInputDelegate final : public CElementDelegate<IAlarmInput, CAlarmInputNode, IAlarmInputObserver>
{
public:
    explicit CAlarmInputDelegate(const Foundry::CScopedRefptr<CAlarmInputNode>& node);
    ~CAlarmInputDelegate() override;

    std::uint32_t GetAlarmInputID() const override;
    std::string GetAlarmInputName() const override;
    std::int32_t GetAbstractAlarmInputID() const override;
    std::string GetAbstractAlarmInputGUID() const override;
    std::int32_t GetAlarmInputType() const override;
    std::int32_t GetAlarmInputNo() const override;
    bool IsOnline() const override;
    std::int32_t GetRelatedChannelNo() const override;
    AlarmInputStruct ToStruct() const override;
    bool RefreshName() override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
};

}  // namespace corvane
