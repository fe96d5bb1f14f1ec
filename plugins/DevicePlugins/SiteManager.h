#pragma once

#include "DevicePlugins/ManagerCore.h"

#include <cstddef>
#include <string>
#include <utility>

namespace DevicePlugins {

// The part every device manager of the simulated site shares: its kind and
// plug-in ID, and what tests ask of it (the copies out, and waiting for the
// element reports).
template <class Interface, int ManagerType>
class CSiteManager : public Interface
{
public:
    int GetManagerType() const override { return ManagerType; }
    std::string GetPluginID() const override { return m_core.PluginID(); }

    std::size_t GetHandedOutCopyCount() const { return m_core.Copies().GetHandedOutCount(); }
    std::size_t GetReturnedCopyCount() const { return m_core.Copies().GetTakenBackCount(); }
    // Copies handed out and not given back; 0 once every caller has returned
    // what it got.
    std::size_t GetOutstandingCopyCount() const { return m_core.Copies().GetOutstandingCount(); }
    // Returns once every change the site told so far has been reported to the
    // copies' observers.
    void FlushNotifications() { m_core.FlushNotifications(); }

    simsite::CSite& Site() const { return m_core.Site(); }

    // See CManagerCore::KeepLinkageIn.
    bool KeepLinkageIn(const std::string& path) { return m_core.KeepLinkageIn(path); }

protected:
    CSiteManager(simsite::CSite& site, std::string pluginID) : m_core(site, std::move(pluginID)) {}

    CManagerCore m_core;
};

}  // namespace DevicePlugins
