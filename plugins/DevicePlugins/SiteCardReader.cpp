#include "DevicePlugins/SiteCardReader.h"

#include <utility>

namespace DevicePlugins {

namespace {

// Online, offline, enabled, disabled, renamed, state changed, removed: as a door.
constexpr KindTable kCardReaderKinds = {1, 2, kNotReported, kNotReported, 3, kNotReported, 1000};

}  // namespace

CSiteCardReader::CSiteCardReader(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage,
                                 CEventTypeSwitches& switches)
    : CSiteSwitchedElement(std::move(source), &corvane::IACSDoorObserver::UpdateACSDoorState, kCardReaderKinds, linkage,
                           &switches)
{
}

std::string CSiteCardReader::GetCardReaderGUID() const
{
    return Source().ElementGUID();
}

std::string CSiteCardReader::GetCardReaderName() const
{
    return Element().name;
}

std::int32_t CSiteCardReader::GetCardReaderNo() const
{
    return Element().number;
}

bool CSiteCardReader::IsOnline() const
{
    return Element().online;
}

corvane::AbstractACSCardReaderStruct CSiteCardReader::ToAbstractStruct() const
{
    return Records::CardReader(Source().PluginID(), View());
}

}  // namespace DevicePlugins
