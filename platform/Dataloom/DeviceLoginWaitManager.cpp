#include "Dataloom/DeviceLoginWaitManager.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace Dataloom {

// How one login ended: the login identifier (-1 failed) and why it failed.
struct DeviceLoginResult
{
    int loginID = -1;
    Foundry::Error::_ErrorCode error{Foundry::Error::kSourceClient, 0};
};

namespace {

using LoginResult = DeviceLoginResult;

using Foundry::Error::_ErrorCode;

constexpr _ErrorCode kNoError{Foundry::Error::kSourceClient, 0};

std::atomic<std::chrono::milliseconds::rep>& WaitBound()
{
    static std::atomic<std::chrono::milliseconds::rep> bound{CDeviceLoginWaitManager::kDefaultWaitBound.count()};
    return bound;
}

_ErrorCode SdkError(std::uint32_t code)
{
    return {Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(code)};
}

// The record of the maker's device with that GUID; false when there is no
// controller, no maker-device manager or no such device.
bool FindDevice(const std::string& deviceGUID, corvane::AbstractMarbDeviceStruct& device)
{
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    corvane::IAbstractMarbDeviceManager* manager = controller ? controller->GetMarbDeviceManager() : nullptr;
    return manager && manager->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID);
}

// The device SDK's login at the address the parameters give. Devices that an
// address server resolves are logged in by their plug-in, not here.
LoginResult LogIn(const corvane::LoginParam& param)
{
    if (param.AddressMode != 0)
        return {-1, SdkError(NVX_ERR_PARAMETER)};
    NVX_DEVICEINFO_V30 info{};
    const int loginID =
        NVX_Login_V30(param.Address.c_str(), param.Port, param.UserName.c_str(), param.Password.c_str(), &info);
    return loginID < 0 ? LoginResult{-1, SdkError(NVX_GetLastError())} : LoginResult{loginID, kNoError};
}

}  // namespace

// Shared with the login threads, which may outlive the manager.
struct CDeviceLoginWaitManager::State
{
    mutable std::mutex mutex;
    std::condition_variable ended;
    // Logins that ended, by GUID; a running one has no entry.
    std::map<std::string, DeviceLoginResult> results;
    std::set<std::string> running;
    // The GUID NoWaitLogin named last; empty before.
    std::string last;
    // The GUIDs MultiNoWaitLogin named last.
    std::set<std::string> lastMulti;
    // Raised by CancelWait: waits end at once until the next login.
    bool cancelled = false;
};

CDeviceLoginWaitManager::CDeviceLoginWaitManager(QObject* parent) : QObject(parent), m_pState(std::make_shared<State>())
{
}

CDeviceLoginWaitManager::~CDeviceLoginWaitManager() = default;

bool CDeviceLoginWaitManager::NoWaitLogin(const std::string& deviceGUID)
{
    corvane::AbstractMarbDeviceStruct device;
    const bool found = FindDevice(deviceGUID, device);
    std::unique_lock<std::mutex> lock(m_pState->mutex);
    m_pState->last = deviceGUID;
    m_pState->cancelled = false;
    if (!found || device.UserID >= 0) {
        m_pState->results[deviceGUID] =
            found ? LoginResult{device.UserID, kNoError} : LoginResult{-1, SdkError(NVX_ERR_PARAMETER)};
        if (!found)
            FOUNDRY_LOG_ERROR(kDataloomLogger, "No login started: no device %s.", deviceGUID.c_str());
        return false;
    }
    // A login of this device under way already is waited for, not repeated.
    if (!m_pState->running.insert(deviceGUID).second)
        return true;
    m_pState->results.erase(deviceGUID);
    lock.unlock();

    std::thread([state = m_pState, deviceGUID, param = device.LoginParam] {
        const LoginResult result = LogIn(param);
        if (result.loginID < 0)
            FOUNDRY_LOG_WARN(kDataloomLogger, "Login of device %s failed: error %d.", deviceGUID.c_str(),
                             result.error.code);
        std::lock_guard<std::mutex> ended(state->mutex);
        state->running.erase(deviceGUID);
        state->results[deviceGUID] = result;
        state->ended.notify_all();
    }).detach();
    return true;
}

int CDeviceLoginWaitManager::EmptyWaiteFunction()
{
    std::unique_lock<std::mutex> lock(m_pState->mutex);
    const std::string guid = m_pState->last;
    if (guid.empty()) {
        Foundry::Error::SetLastError(SdkError(NVX_ERR_PARAMETER));
        return -1;
    }
    const bool ended = m_pState->ended.wait_for(
        lock, GetWaitBound(), [&] { return m_pState->cancelled || m_pState->results.count(guid) != 0; });
    if (m_pState->cancelled) {
        Foundry::Error::SetLastError(SdkError(NVX_ERR_TIMEOUT));
        return -1;
    }
    if (!ended) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Device %s did not answer its login in time.", guid.c_str());
        Foundry::Error::SetLastError(SdkError(NVX_ERR_TIMEOUT));
        return -1;
    }
    const LoginResult& result = m_pState->results.at(guid);
    if (result.loginID < 0)
        Foundry::Error::SetLastError(result.error);
    return result.loginID;
}

void CDeviceLoginWaitManager::MultiNoWaitLogin(const QList<std::string>& deviceGUIDs)
{
    std::set<std::string> named;
    for (const std::string& guid : deviceGUIDs) {
        if (named.insert(guid).second)
            NoWaitLogin(guid);
    }
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->lastMulti = std::move(named);
    m_pState->cancelled = false;
}

bool CDeviceLoginWaitManager::EmptyWaiteFunctionForMultiDevice()
{
    std::unique_lock<std::mutex> lock(m_pState->mutex);
    const auto settled = [&] {
        return std::all_of(m_pState->lastMulti.begin(), m_pState->lastMulti.end(),
                           [&](const std::string& guid) { return m_pState->results.count(guid) != 0; });
    };
    const bool ended = m_pState->ended.wait_for(lock, GetWaitBound(), [&] { return m_pState->cancelled || settled(); });
    if (m_pState->cancelled || !ended) {
        if (!m_pState->cancelled)
            FOUNDRY_LOG_ERROR(kDataloomLogger, "%zu devices did not all answer their logins in time.",
                              m_pState->lastMulti.size());
        Foundry::Error::SetLastError(SdkError(NVX_ERR_TIMEOUT));
        return false;
    }
    return std::all_of(m_pState->lastMulti.begin(), m_pState->lastMulti.end(),
                       [&](const std::string& guid) { return m_pState->results.at(guid).loginID >= 0; });
}

void CDeviceLoginWaitManager::CancelWait()
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->cancelled = true;
    m_pState->ended.notify_all();
}

int CDeviceLoginWaitManager::GetSingleLoginResult(const std::string& deviceGUID) const
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    const auto& results = m_pState->results;
    return results.size() == 1 && results.begin()->first == deviceGUID ? results.begin()->second.loginID : -1;
}

void CDeviceLoginWaitManager::SetWaitBound(std::chrono::milliseconds bound)
{
    WaitBound() = std::max<std::chrono::milliseconds::rep>(bound.count(), 0);
}

std::chrono::milliseconds CDeviceLoginWaitManager::GetWaitBound()
{
    return std::chrono::milliseconds(WaitBound().load());
}

}  // namespace Dataloom
