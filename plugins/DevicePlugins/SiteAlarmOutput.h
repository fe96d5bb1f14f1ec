#pragma once

#include "DevicePlugins/SiteLinkedElement.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractAlarmOutputObserver.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// An alarm-output (relay) copy of the site.
class CSiteAlarmOutput final
    : public CSiteLinkedElement<corvane::IAbstractAlarmOutput, corvane::IAbstractAlarmOutputObserver,
                                corvane::TriggerActionStruct>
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
};

}  // namespace DevicePlugins
