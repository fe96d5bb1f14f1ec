#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
class IAbstractDeviceObserver;
}

namespace simsite {
class CSite;
struct ArmingChange;
}  // namespace simsite

namespace DevicePlugins {

// The guard state of one device of the site, as its device copy reports it:
// read from the site's arming store, changed through the journalled call
// "<plug-in ID>.SetArming" (key, "1" or "0"), whose scripted failure becomes
// the arming error (error source and code of the last error). The site's
// reports of the device reach the registered observers on the reporting
// thread, with the kinds of the device's family.
class CSiteArming
{
public:
    struct Kinds
    {
        std::int32_t armed;
        std::int32_t failed;
        std::int32_t offline;
    };
    // How a device names itself in its reports.
    struct Identity
    {
        std::string key;
        std::string deviceGUID;
        std::uint32_t deviceID = 0;
    };

    CSiteArming(simsite::CSite& site, std::string pluginID, Identity identity, Kinds kinds);
    CSiteArming(const CSiteArming&) = delete;
    CSiteArming& operator=(const CSiteArming&) = delete;
    ~CSiteArming();

    bool IsOnline() const;
    bool IsArmingEnabled() const;
    bool IsArmed() const;
    std::pair<std::int32_t, std::int32_t> GetArmingError() const;
    bool SetArming(bool arm);

    void RegisterObserver(corvane::IAbstractDeviceObserver* observer);
    void UnregisterObserver(corvane::IAbstractDeviceObserver* observer);

private:
    void Report(const simsite::ArmingChange& change);

    simsite::CSite& m_site;
    const std::string m_strPluginID;
    const Identity m_identity;
    const Kinds m_kinds;

    // Held while the observers are told, so that unregistering waits.
    std::mutex m_observerMutex;
    std::vector<corvane::IAbstractDeviceObserver*> m_vecObservers;
    const int m_nListenerID;
};

}  // namespace DevicePlugins
