#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/SiteElement.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractAlarmOutputObserver.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// An alarm-output (relay) copy of the site.
class CSiteAlarmOutput final : public CSiteElement<corvane::IAbstractAlarmOutput, corvane::IAbstractAlarmOutputObserver>
{
public:
    CSiteAlarmOutput(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage);

    std::string GetAlarmOutputGUID() const override;
    std::string GetAlarmOutputName() const override;
    std::int32_t GetAlarmOutputNo() const override;
    bool IsOnline() const override;
    corvane::AbstractAlarmOutputStruct ToAbstractStruct() const override;
    bool IsOpened() const override;
    // Switches the relay in the site; the call is journalled as
    // "<plug-in ID>.SetOpened" (GUID, 1 or 0) and may be scripted to fail.
    bool SetOpened(bool on) override;
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override;

private:
    CEventLinkage<corvane::TriggerActionStruct>& m_linkage;
};

}  // namespace DevicePlugins
