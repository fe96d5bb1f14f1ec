#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/EventTypeSwitches.h"
#include "DevicePlugins/SiteElement.h"
#include "logical/PublicInterface/IACSDoorObserver.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DevicePlugins {

// A door copy of an access controller of the site.
class CSiteDoor final : public CSiteElement<corvane::IAbstractACSDoor, corvane::IACSDoorObserver>
{
public:
    // Without switches the door keeps no event types of its own.
    CSiteDoor(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage,
              CEventTypeSwitches* switches = nullptr);

    std::string GetDoorGUID() const override;
    std::string GetDoorName() const override;
    std::int32_t GetDoorNo() const override;
    bool IsOnline() const override;
    corvane::AbstractACSDoorStruct ToAbstractStruct() const override;
    // Journalled in the site as "<plug-in ID>.SetDoorVisible" (GUID, 1 or 0).
    void SetDoorVisible(bool visible) override;
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override;
    bool SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled) override;
    bool IsEventTypeEnabled(std::int32_t type) const override;

private:
    CEventLinkage<corvane::TriggerActionStruct>& m_linkage;
    CEventTypeSwitches* const m_pSwitches;
};

}  // namespace DevicePlugins
