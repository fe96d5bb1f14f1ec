#include "SimulatedSite/Site.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

namespace simsite {

namespace {

// The client's device category of storage servers.
constexpr int kStorageServerCategory = 2;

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

// Visits every element of a device, const or not, kind by kind.
template <class Device, class Visit>
void ForEachElement(Device& device, Visit visit)
{
    for (ElementKind kind : kElementKinds) {
        for (auto& element : device.Elements(kind))
            visit(kind, element);
    }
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
    ForEachElement(device, [&](ElementKind, const ElementInfo& element) {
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
    const std::string deviceKey =
        device.guid.empty() ? std::string(FamilyTag(device.family)) + "-" + std::to_string(device.id) : device.guid;
    ForEachElement(device, [&](ElementKind, const ElementInfo& element) {
        nextElementID = std::max(nextElementID, element.id + 1);
    });
    ForEachElement(device, [&](ElementKind kind, ElementInfo& element) {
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
    ForEachElement(device, [&](ElementKind, const ElementInfo& element) {
        note(!elementGUIDs.insert(element.guid).second, "element GUID " + element.guid);
    });
    for (const DeviceInfo& other : present) {
        note(!device.guid.empty() && other.guid == device.guid, "device GUID " + device.guid);
        note(device.loginID >= 0 && other.loginID == device.loginID, "login ID " + std::to_string(device.loginID));
        note(other.family == device.family && other.id == device.id, "device ID " + std::to_string(device.id));
        ForEachElement(other, [&](ElementKind, const ElementInfo& element) {
            note(elementGUIDs.count(element.guid) > 0, "element GUID " + element.guid);
        });
    }
    return clash;
}

}  // namespace

CSite::CSite()
{
    m_config.SetDescriber([this](const std::string& guid) { return FindDeviceByGUID(guid); });
    m_accessHosts.SetDescriber([this](const std::string& guid) { return FindDeviceByGUID(guid); });
}

CSite* CSite::Instance()
{
    return Foundry::CSingleton<CSite>::Instance();
}

void CSite::HoldCaptures(const std::string& channelGUID, bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (hold)
        m_setHeldCaptures.insert(channelGUID);
    else
        m_setHeldCaptures.erase(channelGUID);
}

bool CSite::IsCaptureHeld(const std::string& channelGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setHeldCaptures.count(channelGUID) != 0;
}

void CSite::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nGeneration;
    m_vecDevices.clear();
    m_vecCloudAccounts.clear();
    m_vecAlarmSchedule.clear();
    m_vecIntelligentStreams.clear();
    m_nNextDeviceID = 1;
    m_nNextElementID = 1;
    m_vecJournal.clear();
    m_mapScripts.clear();
    m_mapScriptedRecords.clear();
    m_setHeldCaptures.clear();
    m_mapLocalConfig.clear();
    m_bAudioCaptureRunning = false;
    m_mapBroadcastMembers.clear();
    m_nNextBroadcastHandle = 0;
    m_mapAlarmChannels.clear();
    m_mapUploads.clear();
    m_mapFaceUploads.clear();
    m_mapFaceRecords.clear();
    m_uploadScript = UploadScript();
    m_mapPictures.clear();
    m_mapStreamMediaServers.clear();
    m_mapQuickConfigStates.clear();
    m_mapStorageServers.clear();
    m_mapLoginHolds.clear();
    m_nNextHandle = 0;
    m_media.Reset();
    m_config.Reset();
    m_diskFormats.Reset();
    m_logs.Reset();
    m_accessHosts.Reset();
    m_chanCtrlLinks.Reset();
    m_cards.Reset();
    m_arming.Reset();
    m_thermal.Reset();
    m_ptz.Reset();
    std::lock_guard<std::mutex> logins(m_loginMutex);
    m_mapLoginAnswers.clear();
    m_mapHeldLogins.clear();
    ++m_nLoginResets;
    m_loginChanged.notify_all();
}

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
            device.added = added;
            ++m_nGeneration;
            return true;
        }
    }
    return false;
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

void CSite::SetAlarmSchedule(std::vector<AlarmScheduleEntry> schedule)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecAlarmSchedule = std::move(schedule);
}

std::vector<AlarmScheduleEntry> CSite::GetAlarmSchedule() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecAlarmSchedule;
}

void CSite::SetIntelligentAlarmStreams(std::vector<IntelligentAlarmStreamEntry> streams)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecIntelligentStreams = std::move(streams);
}

std::vector<IntelligentAlarmStreamEntry> CSite::GetIntelligentAlarmStreams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecIntelligentStreams;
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

std::optional<ElementView> CSite::FindElement(const std::string& elementGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        for (ElementKind kind : kElementKinds) {
            for (const ElementInfo& element : device.Elements(kind)) {
                if (element.guid == elementGUID)
                    return ViewOf(device, kind, element);
            }
        }
    }
    return std::nullopt;
}

std::optional<ElementView> CSite::FindElementByID(DeviceFamily family, ElementKind kind, int id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        if (device.family != family)
            continue;
        for (const ElementInfo& element : device.Elements(kind)) {
            if (element.id == id)
                return ViewOf(device, kind, element);
        }
    }
    return std::nullopt;
}

bool CSite::SetElementOnline(const std::string& elementGUID, bool online)
{
    return ChangeElement(elementGUID, online ? ChangeKind::Online : ChangeKind::Offline, 0,
                         [online](ElementInfo& element) { return std::exchange(element.online, online) != online; });
}

bool CSite::SetElementEnabled(const std::string& elementGUID, bool enabled)
{
    return ChangeElement(
        elementGUID, enabled ? ChangeKind::Enabled : ChangeKind::Disabled, 0,
        [enabled](ElementInfo& element) { return std::exchange(element.enabled, enabled) != enabled; });
}

bool CSite::RenameElement(const std::string& elementGUID, const std::string& name)
{
    return ChangeElement(elementGUID, ChangeKind::Renamed, 0,
                         [&name](ElementInfo& element) { return std::exchange(element.name, name) != name; });
}

bool CSite::SetElementState(const std::string& elementGUID, int value)
{
    return ChangeElement(elementGUID, ChangeKind::StateChanged, value, [](ElementInfo&) { return true; });
}

// The client switched the output itself, so nobody is told.
bool CSite::SetAlarmOutputOpened(const std::string& elementGUID, bool opened)
{
    return ChangeElement(elementGUID, ChangeKind::StateChanged, 0, [opened](ElementInfo& element) {
        element.opened = opened;
        return false;
    });
}

bool CSite::RemoveElement(const std::string& elementGUID)
{
    std::optional<ElementChange> change;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (DeviceInfo& device : m_vecDevices) {
            for (ElementKind kind : kElementKinds) {
                std::vector<ElementInfo>& elements = device.Elements(kind);
                const auto found = std::find_if(elements.begin(), elements.end(), [&](const ElementInfo& element) {
                    return element.guid == elementGUID;
                });
                if (found != elements.end() && !change) {
                    elements.erase(found);
                    ++m_nGeneration;
                    change = ElementChange{elementGUID, kind, ChangeKind::Removed, 0};
                }
            }
        }
    }
    if (change)
        TellElementListeners(*change);
    return change.has_value();
}

// Applies the change under the site's mutex and tells the listeners after
// releasing it, so a listener may read the site.
bool CSite::ChangeElement(const std::string& elementGUID, ChangeKind change, int value,
                          const std::function<bool(ElementInfo&)>& apply)
{
    bool found = false;
    std::optional<ElementChange> told;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (DeviceInfo& device : m_vecDevices) {
            ForEachElement(device, [&](ElementKind kind, ElementInfo& element) {
                if (found || element.guid != elementGUID)
                    return;
                found = true;
                ++m_nGeneration;
                if (apply(element))
                    told = ElementChange{elementGUID, kind, change, value};
            });
        }
    }
    if (told)
        TellElementListeners(*told);
    return found;
}

int CSite::AddElementListener(ElementListener listener)
{
    std::lock_guard<std::mutex> lock(m_elementListenerMutex);
    const int listenerID = m_nNextElementListenerID++;
    m_mapElementListeners.emplace(listenerID, std::move(listener));
    return listenerID;
}

void CSite::RemoveElementListener(int listenerID)
{
    std::lock_guard<std::mutex> lock(m_elementListenerMutex);
    m_mapElementListeners.erase(listenerID);
}

void CSite::TellElementListeners(const ElementChange& change)
{
    std::lock_guard<std::mutex> lock(m_elementListenerMutex);
    for (const auto& [listenerID, listener] : m_mapElementListeners)
        listener(change);
}

void CSite::SetCallDelay(CallDelay delay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callDelay = std::move(delay);
}

Outcome CSite::Call(const std::string& function, std::vector<std::string> arguments)
{
    CallDelay delay;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        delay = m_callDelay;
    }
    if (delay)
        delay(function);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecJournal.push_back({function, std::move(arguments)});
    const auto script = m_mapScripts.find(function);
    if (script == m_mapScripts.end() || script->second.empty())
        return Outcome::Success();
    const Outcome outcome = script->second.front();
    script->second.pop_front();
    return outcome;
}

void CSite::ScriptOutcome(const std::string& function, const Outcome& outcome)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapScripts[function].push_back(outcome);
}

void CSite::ScriptRecords(const std::string& function, std::vector<std::vector<std::uint8_t>> records)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapScriptedRecords[function] = std::move(records);
}

std::optional<std::vector<std::vector<std::uint8_t>>> CSite::TakeScriptedRecords(const std::string& function)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapScriptedRecords.find(function);
    if (found == m_mapScriptedRecords.end())
        return std::nullopt;
    std::vector<std::vector<std::uint8_t>> records = std::move(found->second);
    m_mapScriptedRecords.erase(found);
    return records;
}

std::vector<SdkCall> CSite::GetJournal() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecJournal;
}

std::vector<SdkCall> CSite::GetCalls(const std::string& function) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SdkCall> calls;
    for (const SdkCall& call : m_vecJournal) {
        if (call.function == function)
            calls.push_back(call);
    }
    return calls;
}

void CSite::ClearJournal()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecJournal.clear();
}

void CSite::SetLocalConfig(int type, std::vector<std::uint8_t> block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapLocalConfig[type] = std::move(block);
}

std::optional<std::vector<std::uint8_t>> CSite::GetLocalConfig(int type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapLocalConfig.find(type);
    if (found == m_mapLocalConfig.end())
        return std::nullopt;
    return found->second;
}

bool CSite::StartAudioCapture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !std::exchange(m_bAudioCaptureRunning, true);
}

bool CSite::StopAudioCapture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_bAudioCaptureRunning, false);
}

bool CSite::IsAudioCaptureRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bAudioCaptureRunning;
}

int CSite::AddBroadcastMember(int loginID, int channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FindLoggedInNTS(loginID))
        return -1;
    const int handle = m_nNextBroadcastHandle++;
    m_mapBroadcastMembers[handle] = {loginID, channel};
    return handle;
}

bool CSite::RemoveBroadcastMember(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapBroadcastMembers.erase(handle) > 0;
}

std::map<int, std::pair<int, int>> CSite::GetBroadcastMembers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapBroadcastMembers;
}

std::optional<DeviceInfo> CSite::FindDeviceByAddress(const std::string& address, std::uint16_t port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        if (device.address == address && device.port == port)
            return device;
    }
    return std::nullopt;
}

int CSite::LogIn(const std::string& address, std::uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
        return device.address == address && device.port == port;
    });
    return found == m_vecDevices.end() ? -1 : LogInNTS(*found);
}

void CSite::SetLoginAnswer(const std::string& guid, const LoginAnswer& answer)
{
    std::lock_guard<std::mutex> lock(m_loginMutex);
    if (answer.delayMs <= 0 && !answer.held)
        m_mapLoginAnswers.erase(guid);
    else
        m_mapLoginAnswers[guid] = answer;
    m_loginChanged.notify_all();
}

void CSite::ReleaseLogins(const std::string& guid)
{
    std::lock_guard<std::mutex> lock(m_loginMutex);
    const auto found = m_mapLoginAnswers.find(guid);
    if (found != m_mapLoginAnswers.end())
        found->second.held = false;
    m_loginChanged.notify_all();
}

bool CSite::AwaitLogin(const std::string& guid)
{
    std::unique_lock<std::mutex> lock(m_loginMutex);
    const auto held = [&] {
        const auto found = m_mapLoginAnswers.find(guid);
        return found != m_mapLoginAnswers.end() && found->second.held;
    };
    if (held()) {
        const std::uint64_t resets = m_nLoginResets;
        ++m_mapHeldLogins[guid];
        m_loginChanged.notify_all();
        m_loginChanged.wait(lock, [&] { return resets != m_nLoginResets || !held(); });
        if (resets != m_nLoginResets)
            return false;
        --m_mapHeldLogins[guid];
    }
    const auto found = m_mapLoginAnswers.find(guid);
    const int delayMs = found == m_mapLoginAnswers.end() ? 0 : found->second.delayMs;
    lock.unlock();
    if (delayMs > 0)
        m_config.Wait(delayMs);
    return true;
}

bool CSite::WaitForHeldLogins(const std::string& guid, int count, std::chrono::milliseconds bound) const
{
    std::unique_lock<std::mutex> lock(m_loginMutex);
    return m_loginChanged.wait_for(lock, bound, [&] {
        const auto found = m_mapHeldLogins.find(guid);
        return found != m_mapHeldLogins.end() && found->second >= count;
    });
}

std::optional<ChannelRef> CSite::FindRecorder(const ChannelRef& camera) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& server : m_vecDevices) {
        for (const RecordingInfo& recording : server.recordings) {
            if (recording.device == camera.device && recording.cameraChannel == camera.channel)
                return ChannelRef{server.guid, recording.channel};
        }
    }
    return std::nullopt;
}

bool CSite::SetStorageServer(const ChannelRef& camera, const std::string& serverGUID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool known = std::any_of(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
        return device.guid == serverGUID && device.category == kStorageServerCategory;
    });
    if (!serverGUID.empty() && !known)
        return false;
    m_mapStorageServers[{camera.device, camera.channel}] = serverGUID;
    return true;
}

std::string CSite::StorageServerOf(const ChannelRef& camera) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto given = m_mapStorageServers.find({camera.device, camera.channel});
        if (given != m_mapStorageServers.end())
            return given->second;
    }
    const std::optional<ChannelRef> recorder = FindRecorder(camera);
    return recorder ? recorder->device : std::string();
}

ChannelRef CSite::SourceOf(const ChannelRef& channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto server = std::find_if(m_vecDevices.begin(), m_vecDevices.end(),
                                     [&](const DeviceInfo& device) { return device.guid == channel.device; });
    if (channel.device.empty() || server == m_vecDevices.end())
        return channel;
    for (const RecordingInfo& recording : server->recordings) {
        if (recording.channel == channel.channel)
            return ChannelRef{recording.device, recording.cameraChannel};
    }
    return channel;
}

int CSite::LogInDevice(DeviceFamily family, int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
        return device.family == family && device.id == id;
    });
    return found == m_vecDevices.end() ? -1 : LogInNTS(*found);
}

int CSite::LogInNTS(DeviceInfo& device)
{
    if (device.loginID < 0) {
        // One above the highest in use, so that login IDs a test chose stay free.
        int highest = -1;
        for (const DeviceInfo& other : m_vecDevices)
            highest = std::max(highest, other.loginID);
        device.loginID = highest + 1;
        ++m_nGeneration;
    }
    return device.loginID;
}

bool CSite::LogOut(int loginID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (DeviceInfo& device : m_vecDevices) {
        if (loginID >= 0 && device.loginID == loginID) {
            device.loginID = -1;
            ++m_nGeneration;
            return true;
        }
    }
    return false;
}

int CSite::HoldLogin(const std::string& address, std::uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
        return device.address == address && device.port == port;
    });
    if (found == m_vecDevices.end())
        return -1;
    const bool earlier = found->loginID >= 0;
    const int loginID = LogInNTS(*found);
    m_mapLoginHolds.emplace(loginID, earlier);
    return loginID;
}

bool CSite::ReleaseLogin(int loginID)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapLoginHolds.find(loginID);
        if (found != m_mapLoginHolds.end()) {
            const bool earlier = found->second;
            m_mapLoginHolds.erase(found);
            if (earlier)
                return true;
        }
    }
    return LogOut(loginID);
}

int CSite::OpenLogins() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_mapLoginHolds.size());
}

std::optional<DeviceInfo> CSite::ResolveDevice(const std::string& name, const std::string& serialNo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        if (serialNo.empty() ? device.name == name : device.serialNo == serialNo)
            return device;
    }
    return std::nullopt;
}

const DeviceInfo* CSite::FindLoggedInNTS(int loginID) const
{
    for (const DeviceInfo& device : m_vecDevices) {
        if (loginID >= 0 && device.loginID == loginID)
            return &device;
    }
    return nullptr;
}

DeviceInfo* CSite::FindLoggedInNTS(int loginID)
{
    return const_cast<DeviceInfo*>(static_cast<const CSite*>(this)->FindLoggedInNTS(loginID));
}

int CSite::OpenAlarmChannel(int loginID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FindLoggedInNTS(loginID))
        return -1;
    const int handle = m_nNextHandle++;
    m_mapAlarmChannels[handle] = loginID;
    return handle;
}

std::map<int, int> CSite::GetAlarmChannels() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapAlarmChannels;
}

int CSite::StartUpload(int loginID, std::uint32_t channel, std::vector<std::uint8_t> picture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const DeviceInfo* device = FindLoggedInNTS(loginID);
    if (!device)
        return -1;
    const int handle = m_nNextHandle++;
    const std::string url = "http://" + device->address + ":" + std::to_string(device->port) + "/pictures/" +
                            std::to_string(channel) + "/" + std::to_string(handle) + ".jpg";
    const int running = std::max(m_uploadScript.runningPolls, 0);
    const int state = running > 0 ? 2 : m_uploadScript.finalState;
    m_mapUploads[handle] = UploadInfo{loginID, channel, state, url, running, m_uploadScript.finalState};
    if (state != 3 && state != 4)
        m_mapPictures[url] = std::move(picture);
    return handle;
}

std::optional<UploadInfo> CSite::PollUpload(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapUploads.find(handle);
    if (found == m_mapUploads.end())
        return std::nullopt;
    UploadInfo& upload = found->second;
    if (upload.runningPolls > 0) {
        --upload.runningPolls;
        return upload;
    }
    if (upload.state != upload.finalState) {
        upload.state = upload.finalState;
        if (upload.state == 3 || upload.state == 4)
            m_mapPictures.erase(upload.url);
    }
    KeepFaceRecordNTS(handle, upload);
    return upload;
}

int CSite::StartFaceUpload(int loginID, const std::string& faceLibraryID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const DeviceInfo* device = FindLoggedInNTS(loginID);
    if (!device)
        return -1;
    const int handle = m_nNextHandle++;
    const int running = std::max(m_uploadScript.runningPolls, 0);
    const int state = running > 0 ? 2 : m_uploadScript.finalState;
    m_mapUploads[handle] = UploadInfo{loginID, 0, state, std::string(), running, m_uploadScript.finalState};
    m_mapFaceUploads[handle] = FaceUpload{device->guid, FaceRecordInfo{faceLibraryID, {}, {}}, false};
    return handle;
}

bool CSite::SendFaceUpload(int handle, std::vector<std::uint8_t> picture, std::string record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapFaceUploads.find(handle);
    if (found == m_mapFaceUploads.end() || found->second.sent)
        return false;
    found->second.record.picture = std::move(picture);
    found->second.record.record = std::move(record);
    found->second.sent = true;
    return true;
}

void CSite::KeepFaceRecordNTS(int handle, const UploadInfo& upload)
{
    const auto found = m_mapFaceUploads.find(handle);
    if (found == m_mapFaceUploads.end() || !found->second.sent || upload.state != 1)
        return;
    m_mapFaceRecords[found->second.deviceGUID].push_back(std::move(found->second.record));
    m_mapFaceUploads.erase(found);
}

std::vector<FaceRecordInfo> CSite::GetFaceRecords(const std::string& deviceGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapFaceRecords.find(deviceGUID);
    return found == m_mapFaceRecords.end() ? std::vector<FaceRecordInfo>() : found->second;
}

void CSite::SetUploadScript(const UploadScript& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_uploadScript = script;
}

std::size_t CSite::OpenUploadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapUploads.size();
}

std::optional<UploadInfo> CSite::FindUpload(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapUploads.find(handle);
    if (found == m_mapUploads.end())
        return std::nullopt;
    return found->second;
}

bool CSite::SetUploadResult(int handle, int state, const std::string& url)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapUploads.find(handle);
    if (found == m_mapUploads.end())
        return false;
    UploadInfo& upload = found->second;
    const auto picture = m_mapPictures.find(upload.url);
    if (picture != m_mapPictures.end() && url != upload.url) {
        m_mapPictures[url] = std::move(picture->second);
        m_mapPictures.erase(upload.url);
    }
    upload.state = state;
    upload.finalState = state;
    upload.runningPolls = 0;
    upload.url = url;
    return true;
}

bool CSite::CloseUpload(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapFaceUploads.erase(handle);
    return m_mapUploads.erase(handle) > 0;
}

void CSite::StorePicture(const std::string& url, std::vector<std::uint8_t> picture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapPictures[url] = std::move(picture);
}

std::optional<std::vector<std::uint8_t>> CSite::FindPicture(const std::string& url) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapPictures.find(url);
    if (found == m_mapPictures.end())
        return std::nullopt;
    return found->second;
}

void CSite::AddExceptionListener(ExceptionListener listener)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    m_vecExceptionListeners.push_back(std::move(listener));
}

void CSite::RaiseException(const ExceptionEvent& event)
{
    std::vector<ExceptionListener> listeners;
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        listeners = m_vecExceptionListeners;
    }
    for (const ExceptionListener& listener : listeners)
        listener(event);
}

void CSite::SetStreamMediaServer(const std::string& address, std::uint16_t port, bool certificateAccepted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapStreamMediaServers[{address, port}] = certificateAccepted;
}

std::optional<bool> CSite::FindStreamMediaServer(const std::string& address, std::uint16_t port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapStreamMediaServers.find({address, port});
    return found == m_mapStreamMediaServers.end() ? std::nullopt : std::optional<bool>(found->second);
}

void CSite::ClearStreamMediaServers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapStreamMediaServers.clear();
}

void CSite::SetQuickConfigStates(const std::string& guid, std::vector<std::uint32_t> states)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapQuickConfigStates[guid] = std::move(states);
}

std::vector<std::uint32_t> CSite::GetQuickConfigStates(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapQuickConfigStates.find(guid);
    if (found == m_mapQuickConfigStates.end() || found->second.empty())
        return {1003, 1004, 1005, 1006, 1030, 1031, 1032, 1033, 1007, 1008, 1000};
    return found->second;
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
