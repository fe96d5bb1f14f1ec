#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/IAlarmOutputObserver.h"
#include "logical/PublicInterface/ElementDelegate.h"
#include "logical/PublicInterface/IAlarmOutput.h"

namespace corvane {

// The copy of an alarm-output node; it keeps the node alive until destroyed.
class CAlarmOutputNodeDelegate final : public CElementDelegate<IAlarmOutput, CAlarmOutputNode, IAlarmOutputObserver>
{
public:
    explicit CAlarmOutputNodeDelegate(const Foundry::CScopedRefptr<CAlarmOutputNode>& node);
    ~CAlarmOutputNodeDelegate() override;

    std::uint32_t GetAlarmOutputID() const override;
    std::string GetAbstractAlarmOutputGUID() const override;
    std::string GetAlarmOutputName() const override;
    std::int32_t GetAlarmOutputNo() const override;
    AlarmOutputStruct ToStruct() const override;
    bool RefreshName() override;
    bool IsOnline() const override;
    bool IsOpened() const override;
    bool SetOpened(bool opened) override;
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    std::int32_t GetAbstractAlarmOutputID() const override;
};

}  // namespace corvane
