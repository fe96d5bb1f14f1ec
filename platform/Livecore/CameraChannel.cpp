#include "Livecore/CameraChannel.h"

#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"

namespace Livecore {

std::string SiteChannelGUID(const corvane::ICamera& camera)
{
    return simsite::CSite::Instance()->CameraChannelGUID(
        camera.GetChannelGUID(), camera.GetDeviceCategoty() == corvane::Device::CloudDevice, camera.GetChannelID());
}

}  // namespace Livecore
