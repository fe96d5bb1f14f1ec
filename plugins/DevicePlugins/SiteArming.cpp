#include "DevicePlugins/SiteArming.h"

#include <algorithm>

#include "DevicePlugins/SiteCall.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/IAbstractDeviceObserver.h"

namespace DevicePlugins {

CSiteArming::CSiteArming(simsite::CSite& site, std::string pluginID, Identity identity, Kinds kinds)
    : m_site(site), m_strPluginID(std::move(pluginID)), m_identity(std::move(identity)), m_kinds(kinds),
      m_nListenerID(m_site.Arming().AddListener([this](const simsite::ArmingChange& change) { Report(change); }))
{
}

// Removing the listener waits for a report in progress.
CSiteArming::~CSiteArming()
{
    m_site.Arming().RemoveListener(m_nListenerID);
}

bool CSiteArming::IsOnline() const
{
    return m_site.Arming().Get(m_identity.key).online;
}

bool CSiteArming::IsArmingEnabled() const
{
    return m_site.Arming().Get(m_identity.key).enabled;
}

bool CSiteArming::IsArmed() const
{
    return m_site.Arming().Get(m_identity.key).armed;
}

std::pair<std::int32_t, std::int32_t> CSiteArming::GetArmingError() const
{
    const simsite::ArmingState state = m_site.Arming().Get(m_identity.key);
    return {state.errorType, state.errorCode};
}

bool CSiteArming::SetArming(bool arm)
{
    if (!CallSite(m_site, m_strPluginID, "SetArming", {m_identity.key, arm ? "1" : "0"})) {
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        m_site.Arming().Refuse(m_identity.key, error.source, error.code);
        return false;
    }
    if (m_site.Arming().Apply(m_identity.key, arm))
        return true;
    SetPluginError(simsite::kStateNotKept);
    m_site.Arming().Refuse(m_identity.key, Foundry::Error::kSourceNetSDK, simsite::kStateNotKept);
    return false;
}

void CSiteArming::RegisterObserver(corvane::IAbstractDeviceObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    if (observer && std::find(m_vecObservers.begin(), m_vecObservers.end(), observer) == m_vecObservers.end())
        m_vecObservers.push_back(observer);
}

void CSiteArming::UnregisterObserver(corvane::IAbstractDeviceObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    m_vecObservers.erase(std::remove(m_vecObservers.begin(), m_vecObservers.end(), observer), m_vecObservers.end());
}

void CSiteArming::Report(const simsite::ArmingChange& change)
{
    if (change.key != m_identity.key)
        return;
    corvane::IAbstractDeviceObserver::Param param;
    param.deviceGUID = m_identity.deviceGUID;
    param.deviceID = m_identity.deviceID;
    switch (change.report) {
        case simsite::ArmingReport::Armed:
            param.kind = m_kinds.armed;
            break;
        case simsite::ArmingReport::Failed:
            param.kind = m_kinds.failed;
            param.errorType = change.state.errorType;
            param.errorCode = change.state.errorCode;
            break;
        case simsite::ArmingReport::Offline:
            param.kind = m_kinds.offline;
            break;
    }
    std::lock_guard<std::mutex> lock(m_observerMutex);
    for (corvane::IAbstractDeviceObserver* observer : m_vecObservers)
        observer->UpdateDeviceState(param);
}

}  // namespace DevicePlugins
