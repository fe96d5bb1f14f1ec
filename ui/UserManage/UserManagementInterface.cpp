#include "ui/UserManage/UserManagementInterface.h"

#include <QtGlobal>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "ui/MainWindow/PageTexts.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui/UserManage/UserManagement/UserManagement.h"

namespace Corvane {

namespace usermanagementinterface {

const PageTexts kTexts{"AccountManagement", "CUserManagementInterface",
                       QT_TRANSLATE_NOOP("CUserManagementInterface", "Account Management"),
                       QT_TRANSLATE_NOOP("CUserManagementInterface",
                                         "Add, modify, delete users, and assign operate permissions for them."),
                       ":/Corvane/ControlPanel/Images/ControlPanel/UserManagement.png",
                       ":/Corvane/Navigate/Images/Public/Component/Navigate/UserManagement.png",
                       ":/Corvane/Menu/Images/System/Menu/UserManagement.png"};

}  // namespace usermanagementinterface

using usermanagementinterface::kTexts;

CUserManagementInterface::CUserManagementInterface() : CIdlePage(kTexts) {}

CUserManagementInterface::~CUserManagementInterface()
{
    delete m_pPage.data();
}

QWidget* CUserManagementInterface::GetOperatorView() const
{
    return m_pPage.data();
}

void CUserManagementInterface::InitUi()
{
    if (m_pPage)
        return;
    // The page's rights follow the devices and cameras of these models.
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance();
    CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance();
    m_pPage = new CUserManagement(nullptr);
    // The device kinds were announced before the page was there.
    m_pPage->OnUpdateUserPermission();
}

void CUserManagementInterface::UpdateAfterSwitchUser()
{
    if (m_pPage)
        m_pPage->OnUpdate();
}

}  // namespace Corvane
