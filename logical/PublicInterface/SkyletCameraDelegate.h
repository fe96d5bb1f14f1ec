#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/SkyletCamera.h"
#include "logical/PublicInterface/CameraDelegateBase.h"
#include "logical/PublicInterface/ISkyletCamera.h"

namespace corvane {

// The copy of a cloud camera. A cloud channel has no device GUID, fisheye
// placement or panoramic playback, so those answers are fixed here and the
// node is not asked.
class CSkyletCameraDelegate final : public CCameraDelegateBase<ISkyletCamera, CSkyletCamera>
{
public:
    explicit CSkyletCameraDelegate(const Foundry::CScopedRefptr<CSkyletCamera>& camera);
    ~CSkyletCameraDelegate() override;

    std::string GetDeviceGUID() const override;
    IAbstractChannel::FECPlaceType GetFECPlaceType() const override;
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType type) override;
    IAbstractChannel::VantixPlayBackStruct GetVantixPlayBackParam() const override;
    bool SetVantixPlayBackParam(IAbstractChannel::VantixPlayBackStruct param) override;

    bool IsStreamKeyCorrect(const std::string& key) const override;
    bool SetStreamKey(const std::string& key, bool wholeDevice) const override;
    SkyletCameraStruct ToSkyletStruct() const override;

    std::int32_t GetSkyletAccountID() const override;
    std::string GetAccountName() const override;
    std::string GetDeviceInfo() const override;
    std::int64_t GetOpenSkyletUserID() const override;
    bool IsEncrypt() const override;
};

}  // namespace corvane
