#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Featrix {

struct CapabilityError;

// A device's AlarmHostAbility description as the device-manager plug-ins keep it in a
// device record; built from the device's text, an empty text for none. What
// the arming-region page reads of it: the zone types the host offers and the
// zones it reserves for emergency help calls and consultation.
class AlarmHostAbility
{
public:
    // The most zone-type keywords kept of a document.
    static constexpr std::size_t kMaxZoneTypes = 32;

    // Kept as given; the members below stay their defaults (FromDocument reads them).
    explicit AlarmHostAbility(const std::string& description = std::string()) : m_strDescription(description) {}
    // The ability a document describes, its members read.
    static AlarmHostAbility FromDocument(const std::string& document);
    // The ability of the host logged in under loginID, read; false, with the
    // error, when it gives none.
    static bool GetAlarmHostAbility(AlarmHostAbility& ability, CapabilityError& error, int loginID);

    const std::string& GetDescription() const { return m_strDescription; }
    bool IsEmpty() const { return m_strDescription.empty(); }

    // A document was read (FromDocument).
    bool bReady = false;
    // <zoneType>: whether it is there, and its keywords in the host's order.
    bool bZoneTypes = false;
    std::vector<std::string> vecZoneTypes;
    // <helpCallZone> and <consultZone>: the entries as given, each meant to
    // hold one zone number counted from 1.
    std::vector<std::string> vecHelpCallZones;
    std::vector<std::string> vecConsultZones;

private:
    std::string m_strDescription;
};

}  // namespace Featrix
