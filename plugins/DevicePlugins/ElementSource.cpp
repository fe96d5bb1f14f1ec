#include "DevicePlugins/ElementSource.h"

#include "SimulatedSite/Site.h"

#include <utility>

namespace DevicePlugins {

CElementSource::CElementSource(simsite::CSite& site, std::string pluginID, simsite::ElementView view)
    : m_site(site), m_strPluginID(std::move(pluginID)), m_strElementGUID(view.element.guid), m_lastView(std::move(view))
{
}

CElementSource::CElementSource(const CElementSource& other)
    : m_site(other.m_site), m_strPluginID(other.m_strPluginID), m_strElementGUID(other.m_strElementGUID)
{
    std::lock_guard<std::mutex> lock(other.m_mutex);
    m_lastView = other.m_lastView;
}

simsite::ElementView CElementSource::View() const
{
    // Read before the look-up: a change in between only makes the next
    // question look again.
    const std::uint64_t generation = m_site.Generation();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (generation == m_nSeenGeneration)
            return m_lastView;
    }
    std::optional<simsite::ElementView> current = m_site.FindElement(m_strElementGUID);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nSeenGeneration = generation;
    if (current) {
        m_lastView = std::move(*current);
    } else {
        m_lastView.element.online = false;
        m_lastView.element.enabled = false;
    }
    return m_lastView;
}

std::string CElementSource::StorageServerGUID() const
{
    const simsite::ElementView view = View();
    return m_site.StorageServerOf({view.device.guid, view.element.number});
}

bool CElementSource::SetStorageServerGUID(const std::string& serverGUID) const
{
    const simsite::ElementView view = View();
    return m_site.SetStorageServer({view.device.guid, view.element.number}, serverGUID);
}

}  // namespace DevicePlugins
