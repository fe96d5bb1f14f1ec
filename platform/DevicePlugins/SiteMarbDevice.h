#pragma once

#include "logical/PublicInterface/IAbstractMarbDevice.h"

#include <string>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// A device copy of one of the maker's devices of the site.
class CSiteMarbDevice final : public corvane::IAbstractMarbDevice
{
public:
    CSiteMarbDevice(simsite::CSite& site, std::string pluginID, std::string deviceGUID);

    std::string GetPluginID() const override;
    // Both are journalled in the site as "<plug-in ID>.<operation>" (GUID);
    // Logout may be scripted to fail.
    bool Logout() override;
    void RefreshOnlineState() override;
    // The site has no card readers.
    bool GetCardReaderStructByNo(corvane::AbstractACSCardReaderStruct& cardReader,
                                 unsigned int cardReaderNo) const override;
    bool GetDoorStructByNo(corvane::AbstractACSDoorStruct& door, unsigned int doorNo) const override;
    bool GetAlarmInputStructByNo(corvane::AbstractAlarmInputStruct& alarmInput,
                                 unsigned int alarmInputNo) const override;
    bool GetRegionStructByNo(corvane::AbstractRegionStruct& region, unsigned int regionNo) const override;

private:
    simsite::CSite& m_site;
    const std::string m_strPluginID;
    const std::string m_strDeviceGUID;
};

}  // namespace DevicePlugins
