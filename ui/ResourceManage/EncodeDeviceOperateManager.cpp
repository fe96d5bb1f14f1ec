#include "ui/ResourceManage/EncodeDeviceOperateManager.h"

#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/MarbDeviceModifyEvent.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"

namespace Corvane {

namespace encode_device_operate_manager {

constexpr int kMarbManager = 0;

bool MayConfigure(const std::string& deviceGUID, QWidget* parent)
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const corvane::IAbstractMarbDevice* device = controller ? controller->GetIDeviceByGUID(deviceGUID) : nullptr;
    return device && controller->CheckServerOperRight(UserPermission::DeviceParamConfig, device->GetPluginID(),
                                                      deviceGUID, device->GetDeviceCategory(),
                                                      device->GetDeviceName(), parent, Dataloom::NoPrivilegeNotice);
}

}  // namespace encode_device_operate_manager

void CEncodeDeviceOperateManager::ModifyDevice(const std::string& deviceGUID, const std::string& userName,
                                               const std::string& password, unsigned int port)
{
    ModifyDevice(deviceGUID, userName, password, port, nullptr);
}

void CEncodeDeviceOperateManager::ModifyDevice(const std::string& deviceGUID, const std::string& userName,
                                               const std::string& password, unsigned int port, QWidget* parent)
{
    if (!encode_device_operate_manager::MayConfigure(deviceGUID, parent))
        return;
    std::vector<corvane::IClientManagerPluginAPI*> plugins;
    Foundry::CSingleton<corvane::CPluginManager>::Instance()->GetManagerPlugins(plugins);
    corvane::LoginParam login;
    login.Port = std::uint16_t(port);
    login.UserName = userName;
    login.Password = password;
    login.ExtInt = 1;
    for (corvane::IClientManagerPluginAPI* plugin : plugins) {
        corvane::IBaseAbstractDeviceManager* manager = plugin->GetDeviceManager();
        if (!manager || manager->GetManagerType() != encode_device_operate_manager::kMarbManager)
            continue;
        auto* receiver = dynamic_cast<QObject*>(plugin);
        if (!receiver)
            return;
        Dataloom::CMarbDeviceModifyEvent event(deviceGUID, login);
        QCoreApplication::sendEvent(receiver, &event);
    }
}

}  // namespace Corvane
