#include "ui/ResourceManage/GroupRemoteConfigMenu.h"

#include "CorvaGUIToolkit/Action.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"

namespace Corvane {

CGroupRemoteConfigMenu::CGroupRemoteConfigMenu(QWidget* parent) : CMenu(parent), m_pParentWidget(parent)
{
    m_pBasicAction = new CorvaGUIToolkit::CAction(
        QIcon(QStringLiteral(":/Corvane/MarbDevice/Images/MarbDevice/Basic.png")), tr("Basic"), this);
    m_pAdvancedAction = new CorvaGUIToolkit::CAction(
        QIcon(QStringLiteral(":/Corvane/MarbDevice/Images/MarbDevice/Advanced.png")), tr("Advanced"), this);
    connect(m_pBasicAction, &QAction::triggered, this, &CGroupRemoteConfigMenu::OnShowProxyWebConfigWnd);
    connect(m_pAdvancedAction, &QAction::triggered, this, &CGroupRemoteConfigMenu::OnShowMoreRemConfigWnd);
    addAction(m_pBasicAction);
    addAction(m_pAdvancedAction);
}

void CGroupRemoteConfigMenu::OnShowProxyWebConfigWnd()
{
    Show(false);
}

void CGroupRemoteConfigMenu::OnShowMoreRemConfigWnd()
{
    Show(true);
}

void CGroupRemoteConfigMenu::Show(bool advanced)
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller)
        return;
    const corvane::IAbstractMarbDevice* device = controller->GetIDeviceByGUID(m_strDeviceGUID);
    if (!device ||
        !controller->CheckServerOperRight(UserPermission::DeviceParamConfig, device->GetPluginID(), m_strDeviceGUID,
                                          device->GetDeviceCategory(), device->GetDeviceName(), m_pParentWidget,
                                          Dataloom::NoPrivilegeNotice))
        return;
    controller->ShowRemoteConfig(m_strDeviceGUID, m_pParentWidget, 0, advanced, advanced);
}

}  // namespace Corvane
