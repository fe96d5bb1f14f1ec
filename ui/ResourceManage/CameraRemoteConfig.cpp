#include "ui/ResourceManage/CameraRemoteConfig.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/ISkyletCamera.h"

namespace Corvane {

void ShowCameraRemoteConfig(const corvane::ICamera& camera, QWidget* parent)
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller)
        return;
    const std::string device = camera.GetDeviceGUID();
    if (!controller->CheckServerOperRight(UserPermission::DeviceParamConfig, camera.GetPluginID(), device,
                                          camera.GetDeviceCategoty(), camera.GetDeviceName(), parent,
                                          Dataloom::NoPrivilegeNotice))
        return;
    const auto* cloud = camera.GetDeviceCategoty() == corvane::Device::CloudDevice
                            ? dynamic_cast<const corvane::ISkyletCamera*>(&camera)
                            : nullptr;
    if (cloud)
        controller->ShowSkyletRemoteConfig(long(cloud->GetOpenSkyletUserID()), parent);
    else
        controller->ShowRemoteConfig(device, parent, static_cast<unsigned int>(camera.GetChannelNo()), true, false);
}

}  // namespace Corvane
