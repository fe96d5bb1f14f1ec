#pragma once

#include "DevicePlugins/SiteLinkedElement.h"
#include "logical/PublicInterface/IACSDoorObserver.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// A door copy of an access controller of the site.
class CSiteDoor final
    : public CSiteSwitchedElement<corvane::IAbstractACSDoor, corvane::IACSDoorObserver, corvane::TriggerActionStruct>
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
};

}  // namespace DevicePlugins
