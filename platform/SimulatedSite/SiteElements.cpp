// The elements of the site's devices: finding them, the changes a test
// drives, and the listeners told of each change.
#include "SimulatedSite/Site.h"

#include "SimulatedSite/SiteShared.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace simsite {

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

std::string CSite::CameraChannelGUID(const std::string& channelGUID, bool cloud, std::uint32_t channelID) const
{
    if (!cloud || !channelGUID.empty())
        return channelGUID;
    if (channelID > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        return std::string();
    const std::optional<ElementView> channel =
        FindElementByID(DeviceFamily::Cloud, ElementKind::Channel, static_cast<int>(channelID));
    return channel ? channel->element.guid : std::string();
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
            site_shared::ForEachElement(device, [&](ElementKind kind, ElementInfo& element) {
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

}  // namespace simsite
