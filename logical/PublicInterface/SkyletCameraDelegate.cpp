#include "logical/PublicInterface/SkyletCameraDelegate.h"

#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

CSkyletCameraDelegate::CSkyletCameraDelegate(const Foundry::CScopedRefptr<CSkyletCamera>& camera)
    : CCameraDelegateBase(camera)
{
}

CSkyletCameraDelegate::~CSkyletCameraDelegate() = default;

std::string CSkyletCameraDelegate::GetDeviceGUID() const
{
    return std::string();
}

IAbstractChannel::FECPlaceType CSkyletCameraDelegate::GetFECPlaceType() const
{
    return IAbstractChannel::kNoFECPlace;
}

bool CSkyletCameraDelegate::SetFECPlaceType(IAbstractChannel::FECPlaceType /*type*/)
{
    return true;
}

IAbstractChannel::VantixPlayBackStruct CSkyletCameraDelegate::GetVantixPlayBackParam() const
{
    return IAbstractChannel::VantixPlayBackStruct();
}

bool CSkyletCameraDelegate::SetVantixPlayBackParam(IAbstractChannel::VantixPlayBackStruct /*param*/)
{
    return true;
}

bool CSkyletCameraDelegate::IsStreamKeyCorrect(const std::string& key) const
{
    return Target().IsStreamKeyCorrect(key);
}

// A key the camera itself refused is not handed on to the rest of its device.
bool CSkyletCameraDelegate::SetStreamKey(const std::string& key, bool wholeDevice) const
{
    if (!Target().SetStreamKey(key))
        return false;
    if (wholeDevice) {
        CGroupManager::CameraList others;
        Foundry::CSingleton<CGroupManager>::Instance()->FindCamerasOfSameDevice(others, Target().GetID());
        CCamera::PropagateStreamKey(others, key);
    }
    return true;
}

SkyletCameraStruct CSkyletCameraDelegate::ToSkyletStruct() const
{
    return Target().ToSkyletStruct();
}

std::int32_t CSkyletCameraDelegate::GetSkyletAccountID() const
{
    return Target().GetSkyletAccountID();
}

std::string CSkyletCameraDelegate::GetAccountName() const
{
    return Target().GetAccountName();
}

std::string CSkyletCameraDelegate::GetDeviceInfo() const
{
    return Target().GetDeviceInfo();
}

std::int64_t CSkyletCameraDelegate::GetOpenSkyletUserID() const
{
    return Target().GetOpenSkyletUserID();
}

bool CSkyletCameraDelegate::IsEncrypt() const
{
    return Target().IsEncrypt();
}

}  // namespace corvane
