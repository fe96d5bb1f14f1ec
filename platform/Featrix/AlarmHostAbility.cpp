#include "Featrix/AlarmHostAbility.h"

#include "Featrix/CapabilityDocument.h"
#include "Featrix/PlaybackCapability.h"
#include "libFoundry/Log.h"

namespace Featrix {

AlarmHostAbility AlarmHostAbility::FromDocument(const std::string& document)
{
    AlarmHostAbility ability(document);
    const details::XmlDocument xml = details::ReadCapability(document, "AlarmHostAbility");
    const xmlNode* root = details::CapabilityRoot(xml);
    ability.bReady = root != nullptr;
    if (!root)
        return ability;
    ability.bZoneTypes = details::FirstChild(root, "zoneType") != nullptr;
    ability.vecZoneTypes = details::ListOf(details::ChildText(root, "zoneType"));
    if (ability.vecZoneTypes.size() > kMaxZoneTypes) {
        FOUNDRY_LOG_WARN(details::kFeatrixLogger, "The host lists %zu zone types; the first %zu are kept.",
                         ability.vecZoneTypes.size(), kMaxZoneTypes);
        ability.vecZoneTypes.resize(kMaxZoneTypes);
    }
    ability.vecHelpCallZones = details::ListOf(details::ChildText(root, "helpCallZone"));
    ability.vecConsultZones = details::ListOf(details::ChildText(root, "consultZone"));
    return ability;
}

bool AlarmHostAbility::GetAlarmHostAbility(AlarmHostAbility& ability, CapabilityError& error, int loginID)
{
    std::string document;
    if (!details::AskCapability(loginID, -1, "AlarmHostAbility", document, error))
        return false;
    ability = FromDocument(document);
    return true;
}

}  // namespace Featrix
