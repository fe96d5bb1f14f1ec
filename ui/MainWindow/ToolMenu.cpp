#include "ui/MainWindow/ToolMenu.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/EmailMgrDialog.h"
#include "Dataloom/PublicClientController.h"
#include "ui/LocalLog/LogImportAndExportWidget.h"
#include "ui/MainWindow/IControlPanelManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/MenuImages.h"
#include "ui/MainWindow/MenuPageAction.h"
#include "ui/MainWindow/SingleWindow.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"
#include "ui/MainWindow/ToolDialogs/AbstractPlayBack.h"
#include "ui/MainWindow/ToolDialogs/AlarmIOControlDialog.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui/MainWindow/ToolDialogs/BroadcastDlg.h"
#include "ui/MainWindow/ToolDialogs/DeviceSetalarm.h"
#include "ui/MainWindow/ToolDialogs/WiperConfig.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/ResourceManage/DeviceCheckTimeDialog.h"

namespace Corvane {

CToolMenu::CToolMenu(QWidget* parent) : CMenu(tr("&Tools"), parent)
{
    InitMenuImages();
    AddManagementPages();
    addSeparator();
    addAction(MenuIcon("DeviceSetAlarm.png"), tr("Device Setalarm"), this, &CToolMenu::OnMenuDeviceSetalarm);
    addAction(MenuIcon("IOControl.png"), tr("I/O Control"), this, &CToolMenu::OnMenuIOControl);
    addAction(QIcon(QStringLiteral(":/Corvane/PTZ/Images/Public/Component/PTZ/WiperRight.png")),
              tr("Batch Wiper Control"), this, &CToolMenu::OnMenuWiper);
    addAction(QIcon(QStringLiteral(":/Corvane/Toolbar/Images/Public/Control/Toolbar/BatchSynchronization.png")),
              tr("Batch SyncTime"), this, &CToolMenu::OnMenuSyic);
    addAction(MenuIcon("Broadcast.png"), tr("Broadcast"), this, &CToolMenu::OnBroadCast);
    addSeparator();
    addAction(MenuIcon("Video.png"), tr("Player"), this, &CToolMenu::SignalOpenPlayer);
    addAction(MenuIcon("AbstractPlayBack.png"), tr("Abstract Video Player"), this, &CToolMenu::OnAbstractPlayBack);
    addAction(MenuIcon("FaceCompare.png"), tr("One VS One Face Compare"), this, &CToolMenu::OnMenu1VS1Cmp);
    addSeparator();
    addAction(MenuIcon("LocalLogSearch.png"), tr("Search Alarm Log"), this, &CToolMenu::OnMenuLocalLogExportTool);
    addAction(MenuIcon("Log.png"), tr("Open Alarm Log"), this, &CToolMenu::OnMenuLocalLogImportTool);
    addSeparator();
    addAction(MenuIcon("MailWait.png"), tr("Message Queue"), this, &CToolMenu::OnQueueShow);
    m_pEmailDialog = new CEmailMgrDialog(ParentWindow());
}

// The dialogs kept for the menu's life stand on the window, not in the menu.
CToolMenu::~CToolMenu()
{
    delete m_pIOControlDialog.data();
    delete m_pWiperDialog.data();
    delete m_pEmailDialog.data();
}

void CToolMenu::AddManagementPages()
{
    CViewElementManager* elements = CViewElementManager::Instance();
    QVector<CViewElement> pages;
    elements->GetViewElements(IControlPanelManager::ViewType(1), pages);
    for (const CViewElement& page : pages) {
        const CViewElement* element = elements->GetViewElement(page.GetFrameID(), page.GetPluginPID());
        if (!element)
            continue;
        QAction* action = CMenuPageAction::AddPage(this, element->GetMenuIcon(), element->GetMenuName(),
                                                   element->GetFrameID(), element->GetPluginPID());
        connect(action, &QAction::triggered, this, &CToolMenu::OnMenuShowPage);
    }
}

// The window of the title that holds the menu.
QWidget* CToolMenu::ParentWindow() const
{
    return CorvaGUIToolkit::GetParentWindow(parentWidget());
}

void CToolMenu::OnMenuShowPage()
{
    CMenuPageAction::ShowPage(sender());
}

void CToolMenu::OnMenuDeviceSetalarm()
{
    CDeviceSetalarm dialog(ParentWindow());
    dialog.exec();
}

void CToolMenu::OnMenuIOControl()
{
    SingleWindow(m_pIOControlDialog, ParentWindow())->Show();
}

void CToolMenu::OnMenuWiper()
{
    SingleWindow(m_pWiperDialog, ParentWindow())->show();
}

void CToolMenu::OnMenuSyic()
{
    auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller ||
        !controller->CheckOtherOperRight(UserPermission::BatchTimeSync, ParentWindow(), Dataloom::NoPrivilegeNotice))
        return;
    CDeviceCheckTimeDialog dialog(ParentWindow());
    dialog.exec();
}

void CToolMenu::OnQueueShow()
{
    if (m_pEmailDialog) {
        m_pEmailDialog->show();
        m_pEmailDialog->raise();
    }
}

void CToolMenu::OnMenuLocalLogExportTool()
{
    static QPointer<CLogImportAndExportWidget> s_search;
    SingleWindow(s_search, CMainWindowManager::Instance()->GetMainWidow(), true)->show();
}

void CToolMenu::OnMenuLocalLogImportTool()
{
    static QPointer<CLogImportAndExportWidget> s_import;
    SingleWindow(s_import, CMainWindowManager::Instance()->GetMainWidow(), false)->show();
}

void CToolMenu::OnBroadCast()
{
    static QPointer<CBroadcastDlg> s_broadcast;
    if (!s_broadcast) {
        s_broadcast = new CBroadcastDlg(ParentWindow());
        connect(this, &CToolMenu::SignalCloseApp, s_broadcast, &CBroadcastDlg::OnCloseApp);
    }
    s_broadcast->raise();
    s_broadcast->exec();
}

void CToolMenu::OnMenuOpenPlayer()
{
    SingleWindow(m_pPlayer, ParentWindow(), true)->show();
}

void CToolMenu::OnAbstractPlayBack()
{
    static QPointer<CAbstractPlayBack> s_player;
    SingleWindow(s_player, CMainWindowManager::Instance()->GetMainWidow())->show();
}

void CToolMenu::OnMenu1VS1Cmp()
{
    CFaceImageCompare compare(CMainWindowManager::Instance()->GetMainWidow());
    compare.SetTitle(tr("One VS One Face Compare"));
    compare.InitUI();
    compare.exec();
}

void CToolMenu::OnOpenSoftKeyboard()
{
    // The client offers no on-screen keyboard of its own: the desktop's serves.
}

}  // namespace Corvane
