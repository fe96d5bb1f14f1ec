#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/SiteElement.h"
#include "logical/PublicInterface/IACSDoorObserver.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// A door copy of an access controller of the site.
class CSiteDoor final : public CSiteElement<corvane::IAbstractACSDoor, corvane::IACSDoorObserver>
{
public:
    CSiteDoor(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage);

    std::string GetDoorGUID() const override;
    std::string GetDoorName() const override;
    std::int32_t GetDoorNo() const override;
    bool IsOnline() const override;
    corvane::AbstractACSDoorStruct ToAbstractStruct() const override;
    // Journalled in the site as "<plug-in ID>.SetDoorVisible" (GUID, 1 or 0).
    void SetDoorVisible(bool visible) override;
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override;

private:
    CEventLinkage<corvane::TriggerActionStruct>& m_linkage;
};

}  // namespace DevicePlugins
