#pragma once

#include "DevicePlugins/ObserverList.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManagerObserver.h"
#include "logical/PublicInterface/IAbstractMarbDeviceObserver.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace DevicePlugins {

// The notices of the maker-device manager and of its devices: the manager's
// observers, each device's observers by GUID (whichever copy registered
// them), and the reports, which reach the observers on the poster's thread
// (the manager's notifier), never on the reporting one.
class CMarbDeviceNotices
{
public:
    using Post = std::function<void(std::function<void()>)>;

    explicit CMarbDeviceNotices(Post post);
    CMarbDeviceNotices(const CMarbDeviceNotices&) = delete;
    CMarbDeviceNotices& operator=(const CMarbDeviceNotices&) = delete;

    void RegisterManagerObserver(corvane::IAbstractMarbDeviceManagerObserver* observer);
    void UnregisterManagerObserver(corvane::IAbstractMarbDeviceManagerObserver* observer);
    void RegisterDeviceObserver(const std::string& deviceGUID, corvane::IAbstractMarbDeviceObserver* observer);
    void UnregisterDeviceObserver(const std::string& deviceGUID, corvane::IAbstractMarbDeviceObserver* observer);

    void ReportManagerState(const corvane::IAbstractMarbDeviceManagerObserver::Param& param);
    // To the observers of param.deviceGUID.
    void ReportDeviceState(const corvane::IAbstractMarbDeviceObserver::Param& param);

private:
    using DeviceObservers = CObserverList<corvane::IAbstractMarbDeviceObserver>;
    DeviceObservers& ObserversOf(const std::string& deviceGUID);

    const Post m_post;
    CObserverList<corvane::IAbstractMarbDeviceManagerObserver> m_managerObservers;
    std::mutex m_mutex;
    // Lists are never erased, so one found stays valid outside the lock.
    std::map<std::string, std::unique_ptr<DeviceObservers>> m_deviceObservers;
};

}  // namespace DevicePlugins
