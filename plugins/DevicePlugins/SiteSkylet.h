#pragma once

#include "DevicePlugins/SiteArmedDevice.h"
#include "logical/PublicInterface/IAbstractSkylet.h"

#include <string>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// A device copy of one cloud device of the site, named by its numeric ID.
// Identity comes from the site; a device the site no longer has answers with
// empty values. Its guard state is the site's under the cloud key: SetArming
// is journalled as "<plug-in ID>.SetArming" ("cloud:<ID>", "1" or "0") and may
// be scripted to fail; it reports 4 armed, 5 arming failed and 1 offline.
class CSiteSkylet final : public CSiteArmedDevice<corvane::IAbstractSkylet>
{
public:
    CSiteSkylet(simsite::CSite& site, std::string pluginID, unsigned int deviceID);

    std::string GetPluginID() const override;
    unsigned int GetDeviceID() const override;
    std::string GetDeviceName() const override;
    corvane::Device::DeviceCategory GetDeviceCategory() const override;
    std::int32_t GetLoginUserID() const override;

private:
    simsite::CSite& m_site;
    const std::string m_strPluginID;
    const unsigned int m_uDeviceID;
};

}  // namespace DevicePlugins
