#pragma once

#include "DevicePlugins/SiteChannel.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// A channel copy of a cloud device, which also answers for its account.
class CSiteSkyletChannel final : public CSiteChannelBase<corvane::IAbstractSkyletChannel>
{
public:
    using CSiteChannelBase::CSiteChannelBase;

    std::string GetStreamKey() const override;
    SkyletChannelCapability GetSkyletChannelCapability() const override;

    std::int32_t GetSkyletAccountID() const override;
    std::string GetAccountName() const override;
    std::string GetDeviceInfo() const override;
    std::int64_t GetOpenSkyletUserID() const override;
    bool IsEncrypt() const override;
    bool IsStreamKeyCorrect(const std::string& key) const override;
};

}  // namespace DevicePlugins
