#pragma once

#include "DevicePlugins/SiteArming.h"

#include <cstdint>
#include <string>
#include <utility>

namespace DevicePlugins {

// A device copy whose online and guard state, and whose device reports, are
// the site's arming store's for that device.
template <class Device>
class CSiteArmedDevice : public Device
{
public:
    bool IsOnline() const override { return m_arming.IsOnline(); }
    bool IsArmingEnabled() const override { return m_arming.IsArmingEnabled(); }
    bool SetArming(bool arm) override { return m_arming.SetArming(arm); }
    bool IsArmed() const override { return m_arming.IsArmed(); }
    std::pair<std::int32_t, std::int32_t> GetArmingError() const override { return m_arming.GetArmingError(); }
    void RegisterObserver(corvane::IAbstractDeviceObserver* observer) override { m_arming.RegisterObserver(observer); }
    void UnregisterObserver(corvane::IAbstractDeviceObserver* observer) override
    {
        m_arming.UnregisterObserver(observer);
    }

protected:
    CSiteArmedDevice(simsite::CSite& site, std::string pluginID, CSiteArming::Identity identity,
                     CSiteArming::Kinds kinds)
        : m_arming(site, std::move(pluginID), std::move(identity), kinds)
    {
    }

private:
    CSiteArming m_arming;
};

}  // namespace DevicePlugins
