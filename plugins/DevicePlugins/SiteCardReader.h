#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/EventTypeSwitches.h"
#include "DevicePlugins/SiteElement.h"
#include "logical/PublicInterface/IACSDoorObserver.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DevicePlugins {

// A card-reader copy of an access controller of the site.
class CSiteCardReader final : public CSiteElement<corvane::IAbstractACSCardReader, corvane::IACSDoorObserver>
{
public:
    CSiteCardReader(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage,
                    CEventTypeSwitches& switches);

    std::string GetCardReaderGUID() const override;
    std::string GetCardReaderName() const override;
    std::int32_t GetCardReaderNo() const override;
    bool IsOnline() const override;
    corvane::AbstractACSCardReaderStruct ToAbstractStruct() const override;
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override;
    bool SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled) override;
    bool IsEventTypeEnabled(std::int32_t type) const override;

private:
    CEventLinkage<corvane::TriggerActionStruct>& m_linkage;
    CEventTypeSwitches& m_switches;
};

}  // namespace DevicePlugins
