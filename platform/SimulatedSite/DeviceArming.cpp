#include "SimulatedSite/DeviceArming.h"

#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Log.h"

#include <utility>

namespace simsite {

namespace {

// What an offline device's arming fails with: the device SDK's "not connected".
constexpr std::int32_t kArmingSdkErrorType = 1;
constexpr std::int32_t kArmingNotConnected = 7;
constexpr char kArmingKind[] = "arming";

Json::Value KeptSwitch(bool enabled)
{
    Json::Value value(Json::objectValue);
    value["enabled"] = enabled;
    return value;
}

}  // namespace

std::string CDeviceArming::CloudKey(int deviceID)
{
    return "cloud:" + std::to_string(deviceID);
}

ArmingState CDeviceArming::Get(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapStates.find(key);
    return found == m_mapStates.end() ? ArmingState() : found->second;
}

void CDeviceArming::Set(const std::string& key, const ArmingState& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapStates[key] = state;
}

bool CDeviceArming::Apply(const std::string& key, bool arm)
{
    return Change(key, [arm](ArmingState& state) -> std::optional<ArmingReport> {
        state.enabled = arm;
        state.armed = arm && state.online;
        if (!arm)
            return std::nullopt;
        if (state.armed)
            return ArmingReport::Armed;
        state.errorType = kArmingSdkErrorType;
        state.errorCode = kArmingNotConnected;
        return ArmingReport::Failed;
    });
}

void CDeviceArming::Refuse(const std::string& key, std::int32_t errorType, std::int32_t errorCode)
{
    Change(key, [=](ArmingState& state) -> std::optional<ArmingReport> {
        state.errorType = errorType;
        state.errorCode = errorCode;
        return std::nullopt;
    });
}

void CDeviceArming::ReportArmed(const std::string& key)
{
    Change(key, [](ArmingState& state) -> std::optional<ArmingReport> {
        state.armed = true;
        return ArmingReport::Armed;
    });
}

void CDeviceArming::ReportFailure(const std::string& key, std::int32_t errorType, std::int32_t errorCode)
{
    Change(key, [=](ArmingState& state) -> std::optional<ArmingReport> {
        state.armed = false;
        state.errorType = errorType;
        state.errorCode = errorCode;
        return ArmingReport::Failed;
    });
}

void CDeviceArming::SetOnline(const std::string& key, bool online)
{
    Change(key, [online](ArmingState& state) -> std::optional<ArmingReport> {
        state.online = online;
        if (online)
            return std::nullopt;
        state.armed = false;
        return ArmingReport::Offline;
    });
}

bool CDeviceArming::Change(const std::string& key, const StateChange& apply)
{
    ArmingChange change;
    change.key = key;
    std::optional<ArmingReport> report;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ArmingState state = m_mapStates[key];
        report = apply(state);
        if (m_pStore && state.enabled != m_mapStates[key].enabled &&
            !m_pStore->Put(kArmingKind, key, KeptSwitch(state.enabled))) {
            return false;
        }
        m_mapStates[key] = state;
        change.state = state;
    }
    if (!report)
        return true;
    change.report = *report;
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    for (const auto& listener : m_mapListeners)
        listener.second(change);
    return true;
}

int CDeviceArming::AddListener(Listener listener)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    m_mapListeners.emplace(++m_nNextListenerID, std::move(listener));
    return m_nNextListenerID;
}

void CDeviceArming::RemoveListener(int listenerID)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    m_mapListeners.erase(listenerID);
}

void CDeviceArming::KeepIn(std::shared_ptr<CStateStore> store)
{
    const std::map<std::string, Json::Value> kept =
        store ? store->Kind(kArmingKind) : std::map<std::string, Json::Value>();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pStore = std::move(store);
    for (const auto& [key, value] : kept) {
        if (!value.isObject() || !value["enabled"].isBool()) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "The kept arming switch of %s is malformed; it is left out.", key.c_str());
            continue;
        }
        ArmingState& state = m_mapStates[key];
        state.enabled = value["enabled"].asBool();
        state.armed = state.enabled && state.online;
    }
}

void CDeviceArming::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapStates.clear();
    m_pStore.reset();
}

}  // namespace simsite
