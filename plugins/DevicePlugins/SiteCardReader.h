#pragma once

#include "DevicePlugins/SiteLinkedElement.h"
#include "logical/PublicInterface/IACSDoorObserver.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// A card-reader copy of an access controller of the site.
class CSiteCardReader final : public CSiteSwitchedElement<corvane::IAbstractACSCardReader, corvane::IACSDoorObserver,
                                                          corvane::TriggerActionStruct>
{
public:
    CSiteCardReader(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage,
                    CEventTypeSwitches& switches);

    std::string GetCardReaderGUID() const override;
    std::string GetCardReaderName() const override;
    std::int32_t GetCardReaderNo() const override;
    bool IsOnline() const override;
    corvane::AbstractACSCardReaderStruct ToAbstractStruct() const override;
};

}  // namespace DevicePlugins
