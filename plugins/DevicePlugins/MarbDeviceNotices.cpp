#include "DevicePlugins/MarbDeviceNotices.h"

#include <utility>

namespace DevicePlugins {

using corvane::IAbstractMarbDeviceManagerObserver;
using corvane::IAbstractMarbDeviceObserver;

CMarbDeviceNotices::CMarbDeviceNotices(Post post) : m_post(std::move(post)) {}

void CMarbDeviceNotices::RegisterManagerObserver(IAbstractMarbDeviceManagerObserver* observer)
{
    m_managerObservers.Add(observer);
}

void CMarbDeviceNotices::UnregisterManagerObserver(IAbstractMarbDeviceManagerObserver* observer)
{
    m_managerObservers.Remove(observer);
}

void CMarbDeviceNotices::RegisterDeviceObserver(const std::string& deviceGUID, IAbstractMarbDeviceObserver* observer)
{
    ObserversOf(deviceGUID).Add(observer);
}

void CMarbDeviceNotices::UnregisterDeviceObserver(const std::string& deviceGUID, IAbstractMarbDeviceObserver* observer)
{
    ObserversOf(deviceGUID).Remove(observer);
}

void CMarbDeviceNotices::ReportManagerState(const IAbstractMarbDeviceManagerObserver::Param& param)
{
    m_post([this, param] {
        m_managerObservers.Notify(&IAbstractMarbDeviceManagerObserver::UpdateAbstractMarbDeviceManagerState, param);
    });
}

void CMarbDeviceNotices::ReportDeviceState(const IAbstractMarbDeviceObserver::Param& param)
{
    m_post([this, param] {
        ObserversOf(param.deviceGUID).Notify(&IAbstractMarbDeviceObserver::UpdateAbstractMarbDeviceState, param);
    });
}

CMarbDeviceNotices::DeviceObservers& CMarbDeviceNotices::ObserversOf(const std::string& deviceGUID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::unique_ptr<DeviceObservers>& observers = m_deviceObservers[deviceGUID];
    if (!observers)
        observers = std::make_unique<DeviceObservers>();
    return *observers;
}

}  // namespace DevicePlugins
