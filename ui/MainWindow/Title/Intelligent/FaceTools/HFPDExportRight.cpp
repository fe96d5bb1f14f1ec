#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDExportRight.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/UserPermission.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/ICamera.h"

namespace Corvane {

bool MayExportHFPD(QWidget* parent, const corvane::ICamera* camera, const corvane::IAbstractDevice* device)
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller)
        return false;
    if (camera)
        return controller->CheckServerOperRight(UserPermission::DeviceParamConfig, camera->GetPluginID(),
                                                static_cast<unsigned int>(camera->GetDeviceID()),
                                                camera->GetDeviceCategoty(), camera->GetDeviceName(), parent,
                                                Dataloom::NoPrivilegeNotice);
    return device && controller->CheckServerOperRight(UserPermission::DeviceParamConfig, device->GetPluginID(),
                                                      device->GetDeviceID(), device->GetDeviceCategory(),
                                                      device->GetDeviceName(), parent, Dataloom::NoPrivilegeNotice);
}

}  // namespace Corvane
