#include "ui/MainWindow/SystemMenu.h"

#include <QVector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "libFoundry/Singleton.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "ui/MainWindow/MenuImages.h"
#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui/UserManage/UserSwitchWnd.h"

namespace Corvane {
namespace {

// The area ID of the model's root, which holds no cameras of its own.
constexpr unsigned int kSystemMenuNoArea = ~0u;

CPublicClientController* SystemMenuController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// Ends the voice talk with whichever camera of the encoding-device groups holds it.
void SystemMenuStopVoiceTalks(CPublicClientController& controller)
{
    Dataloom::CEncodeLogicModel* model = CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    if (!model)
        return;
    QVector<unsigned int> areas;
    model->GetAllAreaIDs(areas);
    for (unsigned int area : areas) {
        if (area == kSystemMenuNoArea)
            continue;
        QVector<corvane::ICamera*> cameras;
        model->GetAllCamerasByAreaID(cameras, area);
        for (const corvane::ICamera* camera : cameras)
            controller.StopVoiceTalk(camera, std::string(), nullptr);
    }
}

}  // namespace

CSystemMenu::CSystemMenu(QAction* lockAction, QWidget* parent) : CMenu(tr("&System"), parent)
{
    InitMenuImages();
    if (lockAction)
        addAction(lockAction);
    addAction(MenuIcon("SwitchUser.png"), tr("Switch User"), this, &CSystemMenu::OnSwitchUser);
    addSeparator();
    addAction(MenuIcon("ImportSql.png"), tr("Import Client Config File"), this, &CSystemMenu::OnImportConfigFile);
    addAction(MenuIcon("ExportSql.png"), tr("Export Client Config File"), this, &CSystemMenu::OnExportConfigFile);
    connect(corvane::CDataBaseBackup::Instance(), &corvane::CDataBaseBackup::SignalInvalidBackupInfo, this,
            &CSystemMenu::OnAutoBackupPathInvalid);
}

QWidget* CSystemMenu::ParentWindow() const
{
    return CorvaGUIToolkit::GetParentWindow(parentWidget());
}

bool CSystemMenu::StopTalksForSwitch()
{
    CPublicClientController* controller = SystemMenuController();
    auto* broadcast = Foundry::CSingleton<corvane::CBroadcastCtrl>::Instance();
    const bool talking = controller && controller->IsVoiceTalk();
    if (!talking && !broadcast->IsRunning())
        return true;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Switch User"), tr("Some device is proceeding broadcast or voice talk, Stop it now?"), ParentWindow()) !=
        QDialog::Accepted)
        return false;
    broadcast->StopBroadcast();
    if (controller)
        SystemMenuStopVoiceTalks(*controller);
    return true;
}

void CSystemMenu::OnSwitchUser()
{
    if (!StopTalksForSwitch())
        return;
    CUserSwitchWnd dialog(ParentWindow());
    dialog.exec();
}

// Import and export share one right: no user can hold a separate export right.
bool CSystemMenu::HasConfigFileRight() const
{
    const CPublicClientController* controller = SystemMenuController();
    return controller && controller->CheckOtherOperRight(UserPermission::ConfigFileImportExport, ParentWindow(),
                                                         Dataloom::NoPrivilegeNotice);
}

// The packing of the client's databases into a file is not part of this version yet.
void CSystemMenu::RunUnavailable(const QString& title)
{
    CUnavailableToolDialog dialog(title, ParentWindow());
    dialog.exec();
}

void CSystemMenu::OnImportConfigFile()
{
    if (HasConfigFileRight())
        RunUnavailable(tr("Import Client Config File"));
}

void CSystemMenu::OnExportConfigFile()
{
    if (HasConfigFileRight())
        RunUnavailable(tr("Export Client Config File"));
}

void CSystemMenu::OnDoorControl(uint /*nEntity*/, int /*nType*/, bool /*bOpen*/) {}

void CSystemMenu::OnShowError(bool bSucc)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        bSucc ? tr("Import ACS data succeeded.") : tr("Import ACS data failed."), parentWidget(), false, false, false);
}

void CSystemMenu::OnAutoBackParamsConfig()
{
    if (!m_pAutoBackupDlg)
        m_pAutoBackupDlg = new CUnavailableToolDialog(tr("Auto Backup"), ParentWindow());
    m_pAutoBackupDlg->show();
    m_pAutoBackupDlg->raise();
}

void CSystemMenu::OnAutoBackupPathInvalid(QString strInfo)
{
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), strInfo, ParentWindow(),
            QPixmap(QStringLiteral(":/AccessControl/Icon/Images/AccessControl/Icon/Info.png"))) == QDialog::Accepted)
        OnAutoBackParamsConfig();
}

}  // namespace Corvane
