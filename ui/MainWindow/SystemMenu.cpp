#include "ui/MainWindow/SystemMenu.h"

#include <QVector>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/DBExportOperation.h"
#include "Dataloom/DBImportOperation.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "controller/DBOperation/DBImportImpl.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/OtherClientUserManager.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallProcessCommMgr.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "ui/MainWindow/MenuImages.h"
#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"
#include "ui/MainWindow/ToolDialogs/AutoBackupDlg.h"
#include "ui/MainWindow/ToolDialogs/OtherClientUserLoginWidget.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui/UserManage/UserSwitchWnd.h"

namespace Corvane {
namespace {

// The area ID of the model's root, which holds no cameras of its own.
constexpr unsigned int kSystemMenuNoArea = ~0u;
// Operation-log types of the configuration file.
constexpr int kSystemMenuExportLog = 1102;
constexpr int kSystemMenuImportLog = 1103;

QString SystemMenuAskFileName(QWidget* parent, const QString& caption, const QString& filter, bool save)
{
    return save ? CorvaGUIToolkit::FileDialogs::GetSaveFileName(parent, caption, QString(), filter)
                : CorvaGUIToolkit::FileDialogs::GetOpenFileName(parent, caption, filter);
}

CPublicClientController* SystemMenuController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

void SystemMenuWait(QWidget* parent, const QString& text, const std::function<void()>& task)
{
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        parent, QString::fromLatin1(kWaitAnimationPath), text, task);
}

// Runs the database operation on the thread pool behind the wait dialog, the
// window painting meanwhile; its last error is the calling thread's after.
bool SystemMenuRunOperation(QWidget* parent, const QString& text, Dataloom::CDBBaseOperation& operation)
{
    bool succeeded = false;
    Foundry::Error::_ErrorCode error;
    SystemMenuWait(parent, text, [&operation, &succeeded, &error] {
        succeeded = operation.Exec() == Dataloom::CDBBaseOperation::Succeeded;
        error = Foundry::Error::GetLastError();
    });
    Foundry::Error::SetLastError(error);
    return succeeded;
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

using OtherClientUser = Foundry::CScopedRefptr<corvane::COtherClientUser>;
using LoginWidget = corvane::COtherClientUserLoginWidget;

// A login as the dialog shows it and as the store and the video-wall link take it.
struct OtherClientLogin
{
    QString userName;
    QString password;
    bool autoLogin = false;

    std::string UserName() const { return CorvaGUIToolkit::ConvertFromUnicode(userName); }
    std::string Password() const { return CorvaGUIToolkit::ConvertFromUnicode(password); }
};

corvane::COtherClientUserManager& OtherClientUsers()
{
    return *Foundry::CSingleton<corvane::COtherClientUserManager>::Instance();
}

// Runs the login dialog, filled with the stored login when there is one;
// false when the operator does not confirm.
bool AskOtherClientLogin(QWidget* parent, LoginWidget::Mode mode, const OtherClientUser& stored,
                         OtherClientLogin& login)
{
    LoginWidget dialog(parent);
    dialog.SetMode(mode);
    if (stored)
        dialog.SetUserInfo(CorvaGUIToolkit::ConvertToUnicode(stored->GetUserName()),
                           CorvaGUIToolkit::ConvertToUnicode(stored->GetPassword()), stored->IsAutoLogin());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.GetUserInfo(login.userName, login.password, login.autoLogin);
    return true;
}

// Updates the stored login of the client type or stores a new one; true when it is kept.
bool StoreOtherClientLogin(corvane::COtherClientUser::ClientType type, const OtherClientUser& stored,
                           const OtherClientLogin& login)
{
    if (stored)
        return stored->ModifyClientInfo(login.UserName(), login.Password(), login.autoLogin);
    return OtherClientUsers().CreateOtherClientUser(type, login.UserName(), login.Password(), login.autoLogin) !=
           nullptr;
}

}  // namespace

CSystemMenu::CSystemMenu(QAction* lockAction, QWidget* parent)
    : CMenu(tr("&System"), parent), m_fileNameProvider(&SystemMenuAskFileName)
{
    InitMenuImages();
    if (lockAction)
        addAction(lockAction);
    addAction(MenuIcon("SwitchUser.png"), tr("Switch User"), this, &CSystemMenu::OnSwitchUser);
    addSeparator();
    addAction(MenuIcon("ImportSql.png"), tr("Import Client Config File"), this, &CSystemMenu::OnImportConfigFile);
    addAction(MenuIcon("ExportSql.png"), tr("Export Client Config File"), this, &CSystemMenu::OnExportConfigFile);
    addSeparator();
    addAction(MenuIcon("DoorAccessWizard.png"), tr("Import Data from Access Control Client"), this,
              &CSystemMenu::OnImportDataFromPortalis);
    addAction(MenuIcon("VideoWallGuide.png"), tr("Export Data to Video Wall Client"), this,
              &CSystemMenu::OnExportDataToVideoWallClient);
    addSeparator();
    addAction(MenuIcon("AutoBackup.png"), tr("Auto Backup"), this, &CSystemMenu::OnAutoBackParamsConfig);
    if (CPublicClientController* controller = SystemMenuController())
        connect(controller, &CPublicClientController::SignalDoorControl, this, &CSystemMenu::OnDoorControl);
    connect(corvane::CDataBaseBackup::Instance(), &corvane::CDataBaseBackup::SignalInvalidBackupInfo, this,
            &CSystemMenu::OnAutoBackupPathInvalid);
    // What the start-up's catch-up found before this menu was there.
    corvane::CDataBaseBackup::Instance()->TellKeptProblems();
}

QWidget* CSystemMenu::ParentWindow() const
{
    return CorvaGUIToolkit::GetParentWindow(parentWidget());
}

bool CSystemMenu::StopTalksForSwitch()
{
    CPublicClientController* controller = SystemMenuController();
    auto* broadcast = Foundry::CSingleton<corvane::CBroadcastCtrl>::Instance();
    CBroadcastMgr* queue = CorvaGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance();
    const bool talking = controller && controller->IsVoiceTalk();
    if (!talking && !broadcast->IsRunning()) {
        // Joins that failed wait in the queue for a retry: the next user must not inherit them.
        queue->ReSetQueue();
        return true;
    }
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Switch User"), tr("Some device is proceeding broadcast or voice talk, Stop it now?"), ParentWindow()) !=
        QDialog::Accepted)
        return false;
    queue->ReSetQueue();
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

void CSystemMenu::SetFileNameProvider(FileNameProvider provider)
{
    m_fileNameProvider = std::move(provider);
}

// The answer, when there is one, says more than the error code's text.
void CSystemMenu::ReportConfigFileResult(bool succeeded, const QString& successText, const QString& failureText,
                                         int logType, const QString& answer)
{
    auto* notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    CPublicClientController* controller = SystemMenuController();
    if (succeeded)
        notices->ShowInformationAtScreenRightBottom(answer.isEmpty() ? successText : successText + ' ' + answer,
                                                    ParentWindow(), false, false, false);
    else
        notices->ShowLastErrorInfo(!answer.isEmpty() ? answer
                                   : controller      ? controller->GetErrorInfo()
                                                     : QString(),
                                   QString(), failureText, ParentWindow());
    if (controller)
        controller->WriteOtherLog(logType);
}

void CSystemMenu::OnImportConfigFile()
{
    if (!HasConfigFileRight())
        return;
    // Over the main window: the menu has closed by now and sits on the menu bar.
    const QString file = m_fileNameProvider(ParentWindow(), tr("Please Select A Database File"),
                                            tr("Database Files") + QStringLiteral("(*.zip *.db *.mdb)"), false);
    if (file.isEmpty())
        return;
    auto* import = new corvane::CDBImportImpl;
    Dataloom::CDBImportOperation operation(import);
    operation.SetImportedFile(file);
    const bool succeeded = SystemMenuRunOperation(ParentWindow(), tr("Importing..."), operation);
    ReportConfigFileResult(succeeded, tr("Import databases successful. Please restart the software."),
                           tr("Failed to import configuration file!"), kSystemMenuImportLog, import->GetAnswer());
}

void CSystemMenu::OnExportConfigFile()
{
    if (!HasConfigFileRight())
        return;
    QString file = m_fileNameProvider(ParentWindow(), tr("Export Database File"),
                                      tr("Config Files") + QStringLiteral("(*.zip)"), true);
    if (file.isEmpty())
        return;
    if (!file.endsWith(QLatin1String(".zip"), Qt::CaseSensitive))
        file += QLatin1String(".zip");
    Dataloom::CDBExportOperation operation(new corvane::CDBExportImpl);
    operation.SetExportedFile(file);
    ReportConfigFileResult(SystemMenuRunOperation(ParentWindow(), tr("Exporting..."), operation),
                           tr("Export databases successful."), tr("Failed to export configuration file!"),
                           kSystemMenuExportLog);
}

void CSystemMenu::OnImportDataFromPortalis()
{
    const auto type = corvane::COtherClientUser::kAccessControlClient;
    const OtherClientUser stored = OtherClientUsers().FindOtherClientByClientType(type);
    OtherClientLogin login;
    if (!AskOtherClientLogin(parentWidget(), LoginWidget::kLoginMode, stored, login))
        return;
    StoreOtherClientLogin(type, stored, login);
    bool synchronized = false;
    SystemMenuWait(ParentWindow(), tr("Synchronizing..."), [this, &synchronized] { synchronized = OnSynTask(); });
    OnShowError(synchronized);
}

bool CSystemMenu::OnSynTask()
{
    FOUNDRY_LOG_WARN(corvane::loggers::kMainWindow,
                     "No access-control client is connected: no access-control data was imported.");
    return false;
}

// The video-wall client takes data only from its super administrator: one is
// registered first when it has none, and a stored automatic login is tried
// before the operator is asked. Without automatic login the operator is
// asked at once, so the menu entry never ends silently.
void CSystemMenu::OnExportDataToVideoWallClient()
{
    auto* link = Foundry::CSingleton<CVideoWallProcessCommMgr>::Instance();
    const auto type = corvane::COtherClientUser::kVideoWallClient;
    const OtherClientUser stored = OtherClientUsers().FindOtherClientByClientType(type);
    auto tell = [this](const QString& text) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            text, parentWidget(), false, false, false);
    };
    OtherClientLogin login;
    if (!link->IsHasSurperAdmin()) {
        if (!AskOtherClientLogin(parentWidget(), LoginWidget::kRegisterMode, OtherClientUser(), login))
            return;
        if (!link->RegisterSurperAdmin(login.UserName(), login.Password())) {
            tell(tr("Register User failed"));
            return;
        }
    } else {
        if (stored && stored->IsAutoLogin() && link->IsSurperAdmin(stored->GetUserName(), stored->GetPassword())) {
            link->TransferDataToVideoWall();
            return;
        }
        if (!AskOtherClientLogin(parentWidget(), LoginWidget::kLoginMode, stored, login))
            return;
        if (!link->IsSurperAdmin(login.UserName(), login.Password())) {
            tell(tr("Username or password is not Valid."));
            return;
        }
    }
    if (StoreOtherClientLogin(type, stored, login))
        link->TransferDataToVideoWall();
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
        m_pAutoBackupDlg = new CAutoBackupDlg(CorvaGUIToolkit::GetIndependentWindow(parentWidget()));
    m_pAutoBackupDlg->InitData();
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
