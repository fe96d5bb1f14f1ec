#include "ui/MainWindow/HelpMenu.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenuBar>
#include <QUrl>

#include "CorvaGUIToolkit/LanguageMenu.h"
#include "CorvaGUIToolkit/MenuStyleWidget.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "ui/CorvaApplication/ClientPropertyMgr.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/CorvaApplication/ProgramDirectory.h"
#include "ui/CorvaApplication/StartUpObject.h"
#include "ui/MainWindow/Title/Guide/AttendanceGuide.h"
#include "ui/MainWindow/Title/Guide/GuideDialog.h"
#include "ui/MainWindow/Title/Guide/StornixGuideDialog.h"
#include "ui/MainWindow/AppPluginList.h"
#include "ui/MainWindow/BaseDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/IEmbedWidget.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/MenuGuideTip.h"
#include "ui/MainWindow/MenuImages.h"
#include "ui/MainWindow/Title/Guide/DoorAccessGuide.h"
#include "ui/MainWindow/ToolDialogs/AboutDialog.h"
#include "ui/MainWindow/ToolDialogs/ResourceManagementStatusDialog.h"
#include "ui/MainWindow/ToolDialogs/TextFileDialog.h"
#include "ui/Stornix/IPChannelTable.h"

namespace Corvane {
namespace {

const char kHelpMenuTipPicture[] = ":/Corvane/TvwallSence/Images/TvwallSence/Tip.png";
// The licences of the libraries the client uses, shipped beside the executable.
const char kHelpMenuLicences[] = "Open Source Software Licenses.txt";
// The video-wall page's frame ID, which is also its plug-in's ID.
const char kHelpMenuVideoWall[] = "MosaiqPlugin";
// Any guide type but the alarm host's opens the general guide.
constexpr int kHelpMenuGeneralGuide = 0;
// The door-access wizard's scenes and the pages they lead to.
const char kHelpMenuAccessPlugin[] = "PortalisPlugin";
const char kHelpMenuDoorMonitor[] = "DoorwatchPlugin";
constexpr int kHelpMenuIntercomScene = 1;
constexpr int kHelpMenuIntercomView = 4;

// The language pictures, by language number.
const char* const kHelpMenuLanguagePictures[CHelpMenu::kLastLanguage + 1] = {
    "English.png",   "Chinese.png", "Greek.png",     "Dutch.png",      "Czech.png",      "Slovak.png",
    "French.png",    "Italian.png", "Russian.png",   "Korean.png",     "Thai.png",       "Traditional_Chinese.png",
    "Malaysia.png",  "Hebrew.png",  "Bulgarian.png", "Portuguese.png", "Spainish.png",   "Polish.png",
    "Hungarian.png", "German.png",  "Croatian.png",  "Finnish.png",    "Vietnamese.png", "Japanese.png",
    "Turkish.png",   "Dansk.png",   "Norwegian.png", "Roman.png",      "Slovenian.png",  "Serbian.png",
    "Eesti.png",     "Swedish.png", "Lithunnian.png"};

bool HelpMenuHasPlugin(const QString& pid)
{
    for (const AppPluginEntry& entry : CAppPluginList::GetAppPlugins()) {
        if (entry.GetPID() == pid)
            return true;
    }
    return false;
}

CPublicClientController* HelpMenuController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

Dataloom::CClientConfigManager* HelpMenuConfig()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
}

// The branded manual name, empty when the installation has none.
QString HelpMenuManualName()
{
    const QVariant name = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(
        Dataloom::CCustomConfigMgr::UserManual);
    return name.isNull() ? QString() : CorvaGUIToolkit::ConvertToUnicode(name.toByteArray().toStdString());
}

}  // namespace

CHelpMenu::CHelpMenu(QWidget* parent) : CMenu(tr("&Help"), parent)
{
    InitMenuImages();
    AddGuides();
    if (HelpMenuManualName() != QLatin1String("1")) {
        QAction* manual = addAction(MenuIcon("Help.png"), tr("User Manual"), this, &CHelpMenu::OnOpenUserManual);
        manual->setShortcut(Qt::Key_F1);
    }
    addAction(MenuIcon("About.png"), tr(" About "), this, &CHelpMenu::OnAbout);
    addAction(MenuIcon("common_icon_nor.png"), tr("Resources Overview"), this, &CHelpMenu::OnResourcesOverview);
    addAction(MenuIcon("OpenSourceSoftwareLicenses.png"), tr("Open Source Software Licenses"), this,
              &CHelpMenu::OnOpenSourceSoftwareLicenses);
    AddLanguageMenu();
}

void CHelpMenu::AddGuides()
{
    addAction(MenuIcon("Guide.png"), tr("Open Guide"), this, &CHelpMenu::OnOpenGuide);
    addAction(MenuIcon("DeviceSetAlarm.png"), tr("Open Alarm Host Guide"), this, &CHelpMenu::OnOpenAlarmHostGuide);
    if (HelpMenuHasPlugin(QStringLiteral("MosaiqPlugin")))
        m_pVideoWallGuide = addAction(MenuIcon("VideoWallGuide.png"), tr("Open Video Wall Guide"), this,
                                      &CHelpMenu::OnOpenVideoWallGuide);
    if (HelpMenuHasPlugin(QStringLiteral("PortalisPlugin")))
        m_pDoorAccessGuide =
            addAction(MenuIcon("DoorAccessWizard.png"), tr("Open Door Access And Video Intercom Guide"), this,
                      &CHelpMenu::OnOpenAccessControllerGuide);
    if (HelpMenuHasPlugin(QStringLiteral("RosterPlugin")))
        m_pAttendanceGuide = addAction(MenuIcon("AttendanceGuideWizard.png"), tr("Open Attendance Guide"), this,
                                       &CHelpMenu::OnOpenAddendanceGuide);
}

QWidget* CHelpMenu::ParentWindow() const
{
    return CorvaGUIToolkit::GetParentWindow(parentWidget());
}

bool CHelpMenu::HasRightOrTell(int permission, const QString& refusal) const
{
    const CPublicClientController* controller = HelpMenuController();
    if (controller && controller->CheckOtherOperRight(static_cast<UserPermission::Type>(permission)))
        return true;
    Notify(refusal);
    return false;
}

void CHelpMenu::Notify(const QString& text, QWidget* parent) const
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

QUrl CHelpMenu::ManualUrl(const QString& name)
{
    QFileInfo manual(CorvaGUIToolkit::GetTargetPathFile(name));
    if (!manual.exists())
        manual.setFile(ProgramDirectoryFile(name));
    return QUrl::fromLocalFile(manual.absoluteFilePath());
}

// The general guide: the devices, their groups and the record schedule; the
// recorder edition's guide (disks, IP channels, record schedule) when the
// first maker device is a PC-based recorder.
void CHelpMenu::OnOpenGuide()
{
    if (StornixTable::IsRecorderEdition()) {
        CStornixGuideDialog dialog(ParentWindow());
        dialog.exec();
        return;
    }
    CGuideDialog dialog(ParentWindow(), kHelpMenuGeneralGuide);
    dialog.exec();
}

void CHelpMenu::OnOpenVideoWallGuide()
{
    OpenVideoWallGuide();
}

void CHelpMenu::OpenVideoWallGuide()
{
    if (!HasRightOrTell(UserPermission::VideoWallConfig, tr("No TVWall Configuration Permission")))
        return;
    // The wizard borrows the video-wall page's view: its frame shows a still meanwhile.
    const QString page = QLatin1String(kHelpMenuVideoWall);
    auto* frame = qobject_cast<CBaseDragFrame*>(CClientRestoreManager::Instance()->GetWndByValue(page, page));
    if (frame)
        frame->CaptureFillPage(page, page);
    if (CPublicClientController* controller = HelpMenuController())
        controller->OpenVideoWallGuide(ParentWindow());
    if (frame)
        frame->RemoveCaptureFillPage();
}

void CHelpMenu::OnOpenAlarmHostGuide()
{
    OpenAlarmHostGuide();
}

// The wizard's result changes nothing here: its last link shows the alarms itself.
void CHelpMenu::OpenAlarmHostGuide()
{
    CGuideDialog dialog(ParentWindow(), CGuideDialog::kAlarmHostGuide);
    dialog.exec();
}

// After the wizard, the page of the scene it ended in: the access-control
// page's intercom view for the video-intercom scene, else the door monitor;
// the control panel when that plug-in is not installed.
void CHelpMenu::OnOpenAccessControllerGuide()
{
    if (!HasRightOrTell(UserPermission::AccessControllerConfig,
                        tr("No Door Access And Video Intercom Configuration Permission")))
        return;
    int scene = 0;
    {
        CDoorAccessGuide guide(scene, ParentWindow());
        if (guide.exec() != QDialog::Accepted)
            return;
    }
    const bool intercom = scene == kHelpMenuIntercomScene;
    const QString pid = QLatin1String(intercom ? kHelpMenuAccessPlugin : kHelpMenuDoorMonitor);
    corvane::IClientAppPluginAPI* plugin = CAppPluginList::Find(pid);
    if (!plugin) {
        CMainWindowManager::Instance()->ShowFrame(QStringLiteral("ControlPanel"), QString());
        return;
    }
    corvane::IAbstractAppUI* appUI = plugin->GetAppUI();
    if (!appUI)
        return;
    if (corvane::IAbstractWidget* page = appUI->GetMainWidget())
        CMainWindowManager::Instance()->ShowFrame(page->GetFrameID(), pid);
    if (auto* embed = intercom ? dynamic_cast<corvane::IEmbedWidget*>(appUI) : nullptr) {
        int view = kHelpMenuIntercomView;
        embed->ShowEmbedPage(view);
    }
}

void CHelpMenu::OnOpenAddendanceGuide()
{
    if (!RunAttendanceGuide(ParentWindow()))
        return;
    // Looked up after the modal run, which may have outlived the controller.
    if (CPublicClientController* shower = HelpMenuController())
        shower->ShowAttendanceFrame();
}

void CHelpMenu::OnTimeOutOpenGuide()
{
    if (!CStartUpObject::IsFirstTimeLogin())
        return;
    // A layout plug-in's title bar has no entry to open.
    auto* menuBar = qobject_cast<QMenuBar*>(CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetMenuBar());
    if (!menuBar)
        return;
    menuBar->setActiveAction(menuAction());
    setActiveAction(nullptr);
    if (!m_pGuideTip)
        m_pGuideTip = MakeMenuGuideTip(this, QLatin1String(kHelpMenuTipPicture), tr("You can open the wizard here."));
    m_pGuideTip->move(mapToGlobal(QPoint(0, 0)));
    m_pGuideTip->show();
}

void CHelpMenu::OnOpenUserManual()
{
    const QString branded = HelpMenuManualName();
    const QUrl manual = ManualUrl(branded.isEmpty() ? QStringLiteral("User Manual.pdf") : branded + ".pdf");
    if (!QFileInfo::exists(manual.toLocalFile()))
        Notify(tr("Cannot find the user manual."), this);
    else if (!QDesktopServices::openUrl(manual))
        Notify(tr("Please install PDF reader first."), this);
}

void CHelpMenu::OnAbout()
{
    CAboutDialog dialog(ParentWindow());
    dialog.exec();
}

void CHelpMenu::OnResourcesOverview()
{
    if (!m_pResourcesOverview)
        m_pResourcesOverview = new CResourceManagementStatusDialog(ParentWindow());
    m_pResourcesOverview->InitResourceStatusTable();
    m_pResourcesOverview->exec();
}

// The build gathers the licences beside the executable; the client shows them
// itself, as a desktop may have no viewer for text files.
void CHelpMenu::OnOpenSourceSoftwareLicenses()
{
    CTextFileDialog viewer(tr("Open Source Software Licenses"), ParentWindow());
    if (!viewer.Load(ProgramDirectoryFile(QLatin1String(kHelpMenuLicences)))) {
        Notify(tr("Cannot find the open source software licenses."), this);
        return;
    }
    viewer.exec();
}

void CHelpMenu::AddLanguageMenu()
{
    m_pLanguageGroup = new QActionGroup(this);
    m_pLanguageGroup->setExclusive(true);
    connect(m_pLanguageGroup, &QActionGroup::triggered, this, &CHelpMenu::OnLanguageTriggered);

    auto* languages = new CorvaGUIToolkit::CLanguageMenu(tr("Language"), this);
    languages->setIcon(MenuIcon("Language.png"));
    for (int language : HelpMenuConfig()->GetClientLanguages()) {
        if (language < 0 || language > kLastLanguage)
            continue;
        QAction* action = languages->AddLanguageAction(MenuPicturePath(kHelpMenuLanguagePictures[language]));
        if (!action)
            continue;
        action->setData(language);
        action->setCheckable(true);
        m_pLanguageGroup->addAction(action);
    }
    addMenu(languages);
    UpdateLanguage();
}

void CHelpMenu::UpdateLanguage()
{
    if (!m_pLanguageGroup)
        return;
    const int configured = HelpMenuConfig()->GetClientLanguage();
    for (QAction* action : m_pLanguageGroup->actions()) {
        if (action->data().toInt() == configured) {
            action->setChecked(true);
            return;
        }
    }
}

void CHelpMenu::OnLanguageTriggered(QAction* pAct)
{
    CPublicClientController* controller = HelpMenuController();
    if (!controller ||
        !controller->CheckOtherOperRight(UserPermission::CloseSoftware, ParentWindow(), Dataloom::NoPrivilegeNotice)) {
        UpdateLanguage();
        return;
    }
    UpdateLanguage();
    const int chosen = pAct->data().toInt();
    if (chosen == HelpMenuConfig()->GetClientLanguage())
        return;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), LanguageSwitchQuestion(chosen),
                                                       ParentWindow()) != QDialog::Accepted)
        return;
    if (!HelpMenuConfig()->SaveConfigXml(Dataloom::CClientConfigManager::Language, QString::number(chosen), false)) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("Switch Language failed!"), nullptr);
        return;
    }
    controller->SetPortalisSystemLanguageType(chosen);
    Notify(tr("Switch Language succeeded."));
    UpdateLanguage();
}

// A language without its translation may still be chosen: its locale (dates,
// numbers, the functions that follow the language) takes effect, and its
// texts do once the translation is installed. The operator is told first.
QString CHelpMenu::LanguageSwitchQuestion(int language)
{
    const auto type = static_cast<tagTranslationLanguage::LanguageType>(language);
    if (CClientPropertyMgr::HasTranslations(type))
        return tr("Switch Language will take effect after rebooting, do you want to continue?");
    return tr("The translation for %1 is not installed, so the texts will stay in English.\n"
              "Switch Language anyway? It will take effect after rebooting.")
        .arg(CClientPropertyMgr::GetLanguageName(type));
}

void CHelpMenu::OnSkinTriggered(QAction* pAct)
{
    if (pAct)
        HelpMenuConfig()->SaveConfigXml(Dataloom::CClientConfigManager::SkinName, pAct->data().toString(), false);
}

}  // namespace Corvane
