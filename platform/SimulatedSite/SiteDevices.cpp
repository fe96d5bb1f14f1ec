// The site's devices and cloud accounts: adding a device with what its
// description left out given and nothing of it taken already, finding
// devices, and the changes a test or the network makes to them.
#include "SimulatedSite/Site.h"

#include "SimulatedSite/DeviceList.h"
#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/SiteShared.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Log.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <utility>

namespace simsite {

namespace {

// Device-category values of the client that a family's devices have when the
// description names none.
int UsualCategory(DeviceFamily family)
{
    switch (family) {
        case DeviceFamily::Cloud:
            return 100;
        case DeviceFamily::AlarmPanel:
            return 104;
        case DeviceFamily::ThirdParty:
            return 7;
        case DeviceFamily::Marb:
            break;
    }
    return 0;
}

const char* FamilyTag(DeviceFamily family)
{
    switch (family) {
        case DeviceFamily::Cloud:
            return "cloud";
        case DeviceFamily::AlarmPanel:
            return "panel";
        case DeviceFamily::ThirdParty:
            return "thirdparty";
        case DeviceFamily::Marb:
            break;
    }
    return "device";
}

// What names the device across runs: its GUID, else its family and ID.
std::string DeviceKey(const DeviceInfo& device)
{
    return device.guid.empty() ? std::string(FamilyTag(device.family)) + "-" + std::to_string(device.id) : device.guid;
}

// Which devices the operator added or deleted, in the state store.
using device_list::kAddedKind;

const char* KindTag(ElementKind kind)
{
    switch (kind) {
        case ElementKind::Channel:
            return "channel";
        case ElementKind::AlarmInput:
            return "alarminput";
        case ElementKind::AlarmOutput:
            return "alarmoutput";
        case ElementKind::Door:
            return "door";
        case ElementKind::Zone:
            return "zone";
        case ElementKind::CardReader:
            return "cardreader";
        case ElementKind::Controller:
            break;
    }
    return "controller";
}

// A panel's zones are known to the client by their ID, so their GUID is the
// ID in decimal; other elements are named after their device, kind and number.
std::string MakeElementGUID(DeviceFamily family, const std::string& deviceKey, ElementKind kind,
                            const ElementInfo& element)
{
    if (family == DeviceFamily::AlarmPanel && kind == ElementKind::Zone)
        return std::to_string(element.id);
    return deviceKey + "-" + KindTag(kind) + "-" + std::to_string(element.number);
}

// Whether every ID the device has or would be given, and the ID after each,
// stays an int: a site file may name any ID up to the int limit.
bool IdsFit(const DeviceInfo& device, int nextDeviceID, int nextElementID)
{
    constexpr std::int64_t kLast = std::numeric_limits<int>::max() - 1;
    const std::int64_t deviceID = device.id >= 0 ? device.id : nextDeviceID;
    std::int64_t highest = nextElementID - 1;
    std::int64_t unnumbered = 0;
    site_shared::ForEachElement(device, [&](ElementKind, const ElementInfo& element) {
        highest = std::max<std::int64_t>(highest, element.id);
        unnumbered += element.id < 0 ? 1 : 0;
    });
    return deviceID <= kLast && highest + unnumbered <= kLast;
}

// Gives the device what its description left out; answers the element ID
// that follows the device's.
int Complete(DeviceInfo& device, int nextDeviceID, int nextElementID)
{
    if (device.id < 0)
        device.id = nextDeviceID;
    if (device.category < 0)
        device.category = UsualCategory(device.family);
    if (device.channelCount == 0)
        device.channelCount = static_cast<int>(device.channels.size());
    // A storage server's IP channels reach up to its last recording.
    for (const RecordingInfo& recording : device.recordings)
        device.channelCount = std::max(device.channelCount, recording.channel - device.startChannelNo + 1);
    const std::string deviceKey = DeviceKey(device);
    site_shared::ForEachElement(device, [&](ElementKind, const ElementInfo& element) {
        nextElementID = std::max(nextElementID, element.id + 1);
    });
    site_shared::ForEachElement(device, [&](ElementKind kind, ElementInfo& element) {
        if (element.id < 0)
            element.id = nextElementID++;
        if (element.guid.empty())
            element.guid = MakeElementGUID(device.family, deviceKey, kind, element);
    });
    return nextElementID;
}

// The first thing of the device that is taken already, in the device itself
// or among the present ones; empty when nothing is.
std::string FindClash(const DeviceInfo& device, const std::vector<DeviceInfo>& present)
{
    std::string clash;
    const auto note = [&clash](bool clashes, const std::string& what) {
        if (clashes && clash.empty())
            clash = what;
    };
    std::set<std::string> elementGUIDs;
    site_shared::ForEachElement(device, [&](ElementKind, const ElementInfo& element) {
        note(!elementGUIDs.insert(element.guid).second, "element GUID " + element.guid);
    });
    for (const DeviceInfo& other : present) {
        note(!device.guid.empty() && other.guid == device.guid, "device GUID " + device.guid);
        note(device.loginID >= 0 && other.loginID == device.loginID, "login ID " + std::to_string(device.loginID));
        note(other.family == device.family && other.id == device.id, "device ID " + std::to_string(device.id));
        site_shared::ForEachElement(other, [&](ElementKind, const ElementInfo& element) {
            note(elementGUIDs.count(element.guid) > 0, "element GUID " + element.guid);
        });
    }
    return clash;
}

}  // namespace

bool CSite::AddDevice(int loginID, const DeviceInfo& device)
{
    if (loginID < 0)
        return false;
    DeviceInfo loggedIn = device;
    loggedIn.loginID = loginID;
    return AddDevice(std::move(loggedIn));
}

bool CSite::RemoveDevice(int loginID)
{
    if (loginID < 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(),
                                    [loginID](const DeviceInfo& device) { return device.loginID == loginID; });
    if (found == m_vecDevices.end())
        return false;
    m_vecDevices.erase(found);
    ++m_nGeneration;
    return true;
}

bool CSite::SetCapability(int loginID, const std::string& kind, const std::string& document)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DeviceInfo* found = FindLoggedInNTS(loginID);
    if (!found)
        return false;
    if (document.empty())
        found->capabilities.erase(kind);
    else
        found->capabilities[kind] = document;
    ++m_nGeneration;
    return true;
}

bool CSite::SetRecorderUsers(int loginID, std::vector<RecorderUserInfo> users)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DeviceInfo* found = FindLoggedInNTS(loginID);
    if (!found)
        return false;
    found->users = std::move(users);
    ++m_nGeneration;
    return true;
}

std::optional<DeviceInfo> CSite::FindDevice(int loginID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const DeviceInfo* device = FindLoggedInNTS(loginID);
    if (!device)
        return std::nullopt;
    return *device;
}

// The whole device is checked before anything changes, so a refused device
// leaves the site as it was.
bool CSite::AddDevice(DeviceInfo device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IdsFit(device, m_nNextDeviceID, m_nNextElementID)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Device \"%s\" not added: its IDs run past the largest ID.",
                          device.name.c_str());
        return false;
    }
    const int nextElementID = Complete(device, m_nNextDeviceID, m_nNextElementID);
    const std::string clash = FindClash(device, m_vecDevices);
    if (!clash.empty()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Device \"%s\" not added: its %s is taken.", device.name.c_str(), clash.c_str());
        return false;
    }
    m_nNextDeviceID = std::max(m_nNextDeviceID, device.id + 1);
    m_nNextElementID = nextElementID;
    m_vecDevices.push_back(std::move(device));
    ResolveRecordingsNTS();
    ++m_nGeneration;
    return true;
}

void CSite::ResolveRecordingsNTS()
{
    for (DeviceInfo& server : m_vecDevices) {
        for (RecordingInfo& recording : server.recordings) {
            const auto camera = std::find_if(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
                return !device.guid.empty() && device.guid == recording.device;
            });
            if (camera == m_vecDevices.end())
                continue;
            if (recording.address.empty()) {
                recording.address = camera->address;
                recording.port = camera->port;
            }
            recording.userName = camera->userName;
            recording.password = camera->password;
        }
    }
}

bool CSite::AddCloudAccount(const CloudAccountInfo& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool taken = std::any_of(m_vecCloudAccounts.begin(), m_vecCloudAccounts.end(),
                                   [&](const CloudAccountInfo& present) { return present.id == account.id; });
    if (taken) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Cloud account %d not added: the ID is taken.", account.id);
        return false;
    }
    m_vecCloudAccounts.push_back(account);
    return true;
}

void CSite::ClearDevices()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nGeneration;
    m_vecDevices.clear();
    m_vecCloudAccounts.clear();
}

std::vector<DeviceInfo> CSite::GetDevices(DeviceFamily family) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<DeviceInfo> devices;
    std::copy_if(m_vecDevices.begin(), m_vecDevices.end(), std::back_inserter(devices),
                 [family](const DeviceInfo& device) { return device.family == family; });
    return devices;
}

std::vector<DeviceInfo> CSite::GetAddedDevices(DeviceFamily family) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<DeviceInfo> devices;
    std::copy_if(m_vecDevices.begin(), m_vecDevices.end(), std::back_inserter(devices),
                 [family](const DeviceInfo& device) { return device.family == family && device.added; });
    return devices;
}

std::optional<DeviceInfo> CSite::FindDeviceByGUID(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        if (!guid.empty() && device.guid == guid)
            return device;
    }
    return std::nullopt;
}

bool CSite::SetDeviceAdded(DeviceFamily family, int id, bool added)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (DeviceInfo& device : m_vecDevices) {
        if (device.family == family && device.id == id) {
            if (m_pKeptState && device.added != added && !m_pKeptState->Put(kAddedKind, DeviceKey(device), added))
                return false;
            device.added = added;
            ++m_nGeneration;
            return true;
        }
    }
    return false;
}

void CSite::LayKeptAddedNTS()
{
    const std::map<std::string, Json::Value> kept = m_pKeptState->Kind(kAddedKind);
    for (DeviceInfo& device : m_vecDevices) {
        const auto found = kept.find(DeviceKey(device));
        if (found == kept.end())
            continue;
        if (!found->second.isBool()) {
            FOUNDRY_LOG_ERROR(kSiteLogger,
                              "Whether device \"%s\" is added is malformed in the state store; it stays "
                              "as described.",
                              device.name.c_str());
            continue;
        }
        device.added = found->second.asBool();
        ++m_nGeneration;
    }
}

std::optional<DeviceInfo> CSite::FindDeviceByID(DeviceFamily family, int id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        if (device.family == family && device.id == id)
            return device;
    }
    return std::nullopt;
}

std::optional<DeviceInfo> CSite::FindDeviceByGUIDOrName(const std::string& key) const
{
    if (const std::optional<DeviceInfo> device = FindDeviceByGUID(key))
        return device;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        if (!key.empty() && device.name == key)
            return device;
    }
    return std::nullopt;
}

std::vector<CloudAccountInfo> CSite::GetCloudAccounts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecCloudAccounts;
}

std::optional<CloudAccountInfo> CSite::FindCloudAccount(int id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const CloudAccountInfo& account : m_vecCloudAccounts) {
        if (account.id == id)
            return account;
    }
    return std::nullopt;
}

bool CSite::ChangeDevice(const std::function<bool(const DeviceInfo&)>& match,
                         const std::function<void(DeviceInfo&)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (DeviceInfo& device : m_vecDevices) {
        if (match(device)) {
            change(device);
            ++m_nGeneration;
            return true;
        }
    }
    return false;
}

}  // namespace simsite
