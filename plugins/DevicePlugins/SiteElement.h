#pragma once

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/ElementSource.h"
#include "DevicePlugins/IElementCopy.h"
#include "DevicePlugins/ObserverList.h"
#include "logical/PublicInterface/IAbstractAlarmInputObserver.h"
#include "logical/PublicInterface/IAbstractRegionObserver.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace DevicePlugins {

// The observer kind that each site change is reported as, in the order of
// simsite::ChangeKind; kNotReported leaves the change untold.
constexpr std::int32_t kNotReported = -1;
using KindTable = std::array<std::int32_t, 7>;

// Only alarm inputs and regions carry a value with their state change.
template <class Param>
void SetStateValue(Param& /*param*/, int /*value*/)
{
}
inline void SetStateValue(corvane::IAbstractAlarmInputObserver::Param& param, int value)
{
    param.value1 = value;
}
inline void SetStateValue(corvane::IAbstractRegionObserver::Param& param, int value)
{
    param.value = value;
}

// An element copy of the simulated site: the device questions answered from
// the site, and the observers the element reports its changes to.
template <class Interface, class Observer>
class CSiteElement : public Interface, public IElementCopy
{
public:
    using UpdateMethod = void (Observer::*)(const typename Observer::Param&);

    CSiteElement(CElementSource source, UpdateMethod update, const KindTable& kinds)
        : m_source(std::move(source)), m_update(update), m_kinds(kinds)
    {
    }

    std::string GetPluginID() const override { return m_source.PluginID(); }

    std::int32_t GetDeviceID() const override { return Device().id; }
    std::int32_t GetUserID() const override { return Device().loginID; }
    std::string GetDeviceName() const override { return Device().name; }
    corvane::Device::DeviceCategory GetDeviceCategoty() const override
    {
        return static_cast<corvane::Device::DeviceCategory>(Device().category);
    }
    std::int32_t GetCompanyType() const override { return 1; }
    corvane::LoginParam GetLoginParam() const override { return Records::Login(Device()); }
    std::int32_t GetDeviceType() const override { return Device().deviceType; }
    std::uint8_t GetCharEncodeType() const override { return 0; }
    std::string GetSN() const override { return Device().serialNo; }
    std::string GetIPAddress() const override { return Device().address; }
    std::uint16_t GetPort() const override { return Device().port; }
    std::int32_t GetStartAChanNo() const override { return Device().startChannelNo; }
    std::uint8_t GetMultiStreamProto() const override { return 0; }
    std::uint8_t GetSupport2() const override { return 0; }
    std::string GetSoftwareVersion() const override { return Device().softwareVersion; }
    std::string GetDeviceGUID() const override { return Device().guid; }

    void RegisterObserver(Observer* observer) override { m_observers.Add(observer); }
    void UnregisterObserver(Observer* observer) override { m_observers.Remove(observer); }

    std::string GetElementGUID() const override { return m_source.ElementGUID(); }

    void Deliver(const simsite::ElementChange& change) override
    {
        const std::int32_t kind = m_kinds[static_cast<std::size_t>(change.change)];
        if (kind == kNotReported)
            return;
        typename Observer::Param param;
        param.kind = static_cast<decltype(param.kind)>(kind);
        SetStateValue(param, change.value);
        m_observers.Notify(m_update, param);
    }

    void DropObservers() override { m_observers.Clear(); }

protected:
    // Tells the observers on the calling thread.
    void Notify(const typename Observer::Param& param) { m_observers.Notify(m_update, param); }
    simsite::ElementView View() const { return m_source.View(); }
    simsite::ElementInfo Element() const { return View().element; }
    const CElementSource& Source() const { return m_source; }

private:
    simsite::DeviceInfo Device() const { return View().device; }

    const CElementSource m_source;
    const UpdateMethod m_update;
    const KindTable& m_kinds;
    CObserverList<Observer> m_observers;
};

}  // namespace DevicePlugins
