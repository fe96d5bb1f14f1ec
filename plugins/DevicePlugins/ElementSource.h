#pragma once

#include "SimulatedSite/SiteRecords.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// Where an element copy gets its answers: its element and device as the site
// has them at the moment of the question.
class CElementSource
{
public:
    CElementSource(simsite::CSite& site, std::string pluginID, simsite::ElementView view);
    CElementSource(const CElementSource& other);

    simsite::CSite& Site() const { return m_site; }
    const std::string& PluginID() const { return m_strPluginID; }
    const std::string& ElementGUID() const { return m_strElementGUID; }

    // Once the element is gone from the site, the copy answers as it was last
    // seen, offline and disabled.
    simsite::ElementView View() const;
    // The site's storage server that records the element (a channel); empty
    // when none does.
    std::string StorageServerGUID() const;
    // Names the storage server of the element (a channel); false when the
    // site has no such server.
    bool SetStorageServerGUID(const std::string& serverGUID) const;

private:
    simsite::CSite& m_site;
    const std::string m_strPluginID;
    const std::string m_strElementGUID;
    mutable std::mutex m_mutex;
    mutable simsite::ElementView m_lastView;
    // The site's generation m_lastView was read at; none at first.
    mutable std::uint64_t m_nSeenGeneration = ~std::uint64_t(0);
};

}  // namespace DevicePlugins
