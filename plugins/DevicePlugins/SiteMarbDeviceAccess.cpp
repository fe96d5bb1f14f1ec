// An access controller's linkage capability and element lists, as the site
// describes them; a device of any other category reports none.
#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/SiteLookup.h"
#include "DevicePlugins/SiteMarbDevice.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ACSLinkageAbilityStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace DevicePlugins {

namespace {

std::optional<simsite::DeviceInfo> FindAccessHost(const simsite::CSite& site, const std::string& guid)
{
    std::optional<simsite::DeviceInfo> device = site.FindDeviceByGUID(guid);
    if (device && device->category != corvane::Device::AccessControlDevice)
        device.reset();
    return device;
}

template <class Record, class Build>
bool ListAccessElements(const simsite::CSite& site, const std::string& guid, simsite::ElementKind kind,
                        std::vector<Record>& records, Build build)
{
    std::optional<simsite::DeviceInfo> device = FindAccessHost(site, guid);
    if (device)
        AppendRecords(std::move(*device), kind, records, build);
    return device.has_value();
}

}  // namespace

bool CSiteMarbDevice::GetACSLinkageAbility(corvane::ACSLinkageAbilityStruct& ability) const
{
    const std::optional<simsite::DeviceInfo> device = FindAccessHost(m_site, m_strDeviceGUID);
    if (!device)
        return false;
    const simsite::DeviceInfo::AccessLinkage& linkage = device->accessLinkage;
    ability.MaxLinkageCount = linkage.capacity;
    ability.SourceAbility = linkage.sourceKeywords;
    ability.ModeAbility = linkage.modeKeywords;
    ability.TargetAbility = linkage.targetKeywords;
    ability.LadderControl = linkage.ladder;
    ability.AudioIdMin = linkage.audioIdMin;
    ability.AudioIdMax = linkage.audioIdMax;
    ability.AudioPlayModes = linkage.audioPlayModes;
    return true;
}

bool CSiteMarbDevice::GetAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>& alarmInputs) const
{
    return ListAccessElements(m_site, m_strDeviceGUID, simsite::ElementKind::AlarmInput, alarmInputs,
                              Records::Bind(m_strPluginID, &Records::AlarmInput));
}

bool CSiteMarbDevice::GetCaseAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>& alarmInputs) const
{
    std::optional<simsite::DeviceInfo> device = FindAccessHost(m_site, m_strDeviceGUID);
    if (!device)
        return false;
    // The case inputs take the alarm inputs' place in a copy, under GUIDs of their own.
    device->alarmInputs = std::move(device->caseAlarmInputs);
    for (simsite::ElementInfo& input : device->alarmInputs)
        if (input.guid.empty())
            input.guid = m_strDeviceGUID + "-case-" + std::to_string(input.number);
    AppendRecords(std::move(*device), simsite::ElementKind::AlarmInput, alarmInputs,
                  Records::Bind(m_strPluginID, &Records::AlarmInput));
    return true;
}

bool CSiteMarbDevice::GetDoorStructs(std::vector<corvane::AbstractACSDoorStruct>& doors) const
{
    return ListAccessElements(m_site, m_strDeviceGUID, simsite::ElementKind::Door, doors,
                              Records::Bind(m_strPluginID, &Records::Door));
}

bool CSiteMarbDevice::GetCardReaderStructs(std::vector<corvane::AbstractACSCardReaderStruct>& cardReaders) const
{
    return ListAccessElements(m_site, m_strDeviceGUID, simsite::ElementKind::CardReader, cardReaders,
                              Records::Bind(m_strPluginID, &Records::CardReader));
}

bool CSiteMarbDevice::GetRegionStructs(std::vector<corvane::AbstractRegionStruct>& zones) const
{
    return ListAccessElements(m_site, m_strDeviceGUID, simsite::ElementKind::Zone, zones,
                              Records::Bind(m_strPluginID, &Records::Region));
}

bool CSiteMarbDevice::GetDoorStructByGUID(corvane::AbstractACSDoorStruct& door, const std::string& doorGUID) const
{
    std::vector<corvane::AbstractACSDoorStruct> doors;
    GetDoorStructs(doors);
    const auto found = std::find_if(doors.begin(), doors.end(),
                                    [&](const corvane::AbstractACSDoorStruct& each) { return each.DoorGUID == doorGUID; });
    if (found == doors.end())
        return false;
    door = *found;
    return true;
}

unsigned int CSiteMarbDevice::GetAlarmOutputCount() const
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID);
    return device ? static_cast<unsigned int>(device->alarmOutputs.size()) : 0;
}

}  // namespace DevicePlugins
