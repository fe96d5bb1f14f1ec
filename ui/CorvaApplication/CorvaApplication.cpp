#include "ui/CorvaApplication/CorvaApplication.h"

#include <algorithm>
#include <memory>

#include <libxml/parser.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPluginLoader>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QTextCodec>
#include <QToolTip>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/GenericDS.h"
#include "CorvaGUIToolkit/GuiLocale.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SplashScreen.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/Wait.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "CorvaGUIToolkit/XmlFile.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/DBCheckOperation.h"
#include "Dataloom/EmailManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SiteCardRecords.h"
#include "Dataloom/SiteGroupedDevices.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "Linkbay/Linkbay.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBUtil.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Common/DataDirectoryCloser.h"
#include "logical/Common/EncpyLoader.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/TimePrint.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/AlarmCenterDelegate.h"
#include "logical/PublicInterface/CommunicationManager.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "logical/PublicInterface/ISystemConfig.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/NetworkDataHub.h"
#include "logical/PublicInterface/SMSManagerDeletage.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/System/AutoBackupManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/CorvaApplication/ClientPropertyMgr.h"
#include "ui/CorvaApplication/ConfigUpgradeManager.h"
#include "ui/CorvaApplication/CorvaneEventFilter.h"
#include "ui/CorvaApplication/DataFolderNotice.h"
#include "ui/CorvaApplication/FullScreenLockFilter.h"
#include "ui/CorvaApplication/FullScreenLockWidget.h"
#include "ui/CorvaApplication/ISkinPlugin.h"
#include "ui/CorvaApplication/InitAppCursor.h"
#include "ui/CorvaApplication/InitGuiObject.h"
#include "ui/CorvaApplication/InitLogicalObject.h"
#include "ui/CorvaApplication/LockInputFilter.h"
#include "ui/CorvaApplication/PicturesAhead.h"
#include "ui/CorvaApplication/ProgramDirectory.h"
#include "ui/CorvaApplication/ScreenPlacement.h"
#include "ui/CorvaApplication/SetAsideDatabaseNotice.h"
#include "ui/CorvaApplication/SingleInstance.h"
#include "ui/CorvaApplication/StartUpObject.h"
#include "ui/CorvaApplication/StreamServer/StreamServer.h"
#include "ui/CorvaApplication/UpgradeServer/InitUpgradeServerObject.h"
#include "ui/CorvaApplication/UpgradeServer/UpgradeServerConfigHelper.h"
#include "ui/CorvaApplication/WebServer/InitNignxObject.h"
#include "ui/CorvaApplication/WebServer/InitWebServerObject.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficSearchManager.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"

namespace Corvane {

namespace {

using corvane::loggers::kApplication;
constexpr char kCorvaApplicationTimeTag[] = "RZM";
constexpr int kCorvaApplicationTimeThreshold = 5;

// The pages' icons: control-panel tiles, tab icons and menu icons.
const QStringList kPageIconFolders = {QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel"),
                                      QStringLiteral(":/Corvane/Navigate/Images/Public/Component/Navigate"),
                                      QStringLiteral(":/Corvane/Menu/Images/System/Menu")};

// Set by InitLogical, unregistered and deleted at shutdown.
corvane::CNetworkDataHub* g_pNetworkDataHub = nullptr;

// The singleton object, made with parent when it does not exist yet.
template <class T>
T* EnsureObjectSingleton(QObject* parent)
{
    const bool existed = CorvaGUIToolkit::CObjectSingleton<T>::ExistingInstance() != nullptr;
    T* object = CorvaGUIToolkit::CObjectSingleton<T>::Instance();
    if (!existed && parent)
        object->setParent(parent);
    return object;
}

// Guarded pointer to an object of the application, made on first use.
template <class T, class Parent>
T* Ensure(QPointer<T>& pointer, Parent* parent)
{
    if (!pointer)
        pointer = new T(parent);
    return pointer.data();
}

bool IsSkinPluginFile(const QString& path, const QString& folder)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical.startsWith(folder + QLatin1Char('/'));
}

// A library loaded here stays loaded for the life of the process, so a
// later search finds it among the loaded ones.
ISkinPlugin* FindSkinPlugin(const QString& name, const QString& directory)
{
    if (name.isNull())
        return nullptr;
    const QString folder = QFileInfo(directory).canonicalFilePath();
    if (folder.isEmpty())
        return nullptr;
    for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + file);
        if (!IsSkinPluginFile(path, folder)) {
            FOUNDRY_LOG_ERROR(kApplication, "Skin plug-in '%s' leads out of the skin folder; not loaded.",
                              qUtf8Printable(path));
            continue;
        }
        QPluginLoader loader(path);
        if (!loader.isLoaded()) {
            loader.load();
            continue;
        }
        auto* skin = qobject_cast<ISkinPlugin*>(loader.instance());
        if (skin && skin->keys().contains(name))
            return skin;
    }
    return nullptr;
}

// Nothing to centre on when the screen is gone.
void CentreOnScreen(QWidget& widget, const QSize& size, const QRect& screen)
{
    if (!screen.isEmpty())
        widget.move(CorvaGUIToolkit::CentreOnArea(size, screen).topLeft());
}

}  // namespace

CCorvaApplication::CCorvaApplication(const QString& id, int& argc, char** argv) : QApplication(argc, argv)
{
    // Before any database is opened, the worker's among them; the worker
    // checks the databases while the start loads its fonts and files.
    sqlite3_config(SQLITE_CONFIG_SERIALIZED);
    corvane::CDBCheckImpl::StartCheckAhead();
    m_pSingleInstance = new CSingleInstance(id, CorvaGUIToolkit::GetTargetPath(), this);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    setQuitOnLastWindowClosed(false);
    InitLibxml2();
    InitLibraryPath();
    LoadFont();
    installEventFilter(this);
    m_pNativeEventFilter = new CCorvaneEventFilter;
    installNativeEventFilter(m_pNativeEventFilter);
    connect(this, &QGuiApplication::lastWindowClosed, this, &CCorvaApplication::OnLastWindowClosed);
    connect(this, &QCoreApplication::aboutToQuit, this, &CCorvaApplication::OnAboutToQuit);
    Foundry::FileUtil::InitCurExeDirUtf8(CorvaGUIToolkit::GetTargetPath().toUtf8().toStdString());
    // The client's settings (the request to restore the databases) belong
    // to its data directory, like its databases.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, CorvaGUIToolkit::GetTargetPath());
}

CCorvaApplication::~CCorvaApplication()
{
    UnInit();
    removeNativeEventFilter(m_pNativeEventFilter);
    delete m_pNativeEventFilter;
    m_pNativeEventFilter = nullptr;
    UninitLibxml2();
    CloseSplash();
}

void CCorvaApplication::InitLibxml2()
{
    xmlInitParser();
    FOUNDRY_LOG_INFO(kApplication, "InitLibxml2 Success.");
}

void CCorvaApplication::InitLibraryPath()
{
    addLibraryPath(QStringLiteral("%1%2plugins").arg(applicationDirPath(), QStringLiteral("/")));
    FOUNDRY_LOG_INFO(kApplication, "InitLibraryPath Success.");
}

void CCorvaApplication::LoadFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setKerning(false);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QApplication::setFont(font);
    FOUNDRY_LOG_INFO(kApplication, "LoadFont Success.");
}

bool CCorvaApplication::Init()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    LoadFilesAndLook();
    if (!CheckDataDirectory() || !CheckSingleInstance())
        return false;
    CloseDataDirectory();
    if (!CheckDesktop())
        return false;
    if (!LogStep(InitDatabase(), "InitDatabase") || !LogStep(InitLogical(), "InitLogical") ||
        !LogStep(ShowLogin(), "ShowLogin"))
        return false;
    StartWithSplash();
    return true;
}

bool CCorvaApplication::LogStep(bool succeeded, const char* step)
{
    FOUNDRY_LOG_INFO(kApplication, "%s %s.", step, succeeded ? "Success" : "Failed");
    return succeeded;
}

// Their results do not stop the start: each goes on with what it found.
void CCorvaApplication::LoadFilesAndLook()
{
    LogStep(LoadConfigFile(), "LoadConfigFile");
    LogStep(LoadSkin(), "LoadSkin");
    LogStep(LoadStyle(), "LoadStyle");
    LogStep(InitGuiToolKit(), "InitGuiToolKit");
}

void CCorvaApplication::SetSplashPauseMs(int ms)
{
    m_nSplashPauseMs = ms;
}

void CCorvaApplication::StartWithSplash()
{
    const QString message = tr("Initializing parameters,Please wait...");
    ShowSplash(message);
    auto waitCursor = std::make_unique<CInitAppCursor>(QCursor(Qt::WaitCursor));
    ShowSplashProcess(1, 6, message);
    // The group manager takes the groups built over the waits after them, the
    // plug-in host finds its libraries mapped and the device plug-ins the site
    // file parsed.
    Foundry::CSingleton<corvane::CGroupManager>::Instance()->PrepareAhead();
    corvane::CPluginManager::Instance()->PrepareAhead();
    simsite::CSiteFile::ParseAhead(simsite::CSiteFile::ClientSiteFile(applicationDirPath().toStdString()));
    // The icons of the pages, which the control panel, the tabs and the menus
    // show, are decoded in the GUI thread's idle time over the waits.
    CPicturesAhead pictures;
    pictures.Start(kPageIconFolders);
    CorvaGUIToolkit::qWait(m_nSplashPauseMs);
    InitBase();
    FOUNDRY_LOG_INFO(kApplication, "Init Base Success.");
    ShowSplashProcess(7, 40, message);
    CorvaGUIToolkit::qWait(m_nSplashPauseMs);
    ShowSplashProcess(41, 45, message);
    CorvaGUIToolkit::qWait(m_nSplashPauseMs);
    pictures.Stop();
    CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    FOUNDRY_LOG_INFO(kApplication, "CSystemStatusMonitor Create Instance.");
    ShowSplashProcess(46, 60, message);
    UpdateConfigFile2DataBase();
    InitPlugin();
    ShowSplashProcess(61, 70, message);
    FOUNDRY_LOG_INFO(kApplication, "InitPlugin Success.");
    // The recorder's channel messages reach the recorder pages through it for the client's life.
    EnsureObjectSingleton<Corvane::CCommunicationManager>(this);
    FOUNDRY_LOG_INFO(kApplication, "InitStornixServer Success.");
    ShowSplashProcess(71, 75, message);
    ShowSplashProcess(75, 90, message);
    LogStep(InitGui(), "InitGui");
    ShowSplashProcess(91, 95, message);
    m_exitSharedMemory.Create();
    InitRemoteConfig();
    FOUNDRY_LOG_INFO(kApplication, "InitRemoteConfig Success.");
    ShowSplashProcess(95, 99, message);
    InitFullScreenLockWidget();
    FOUNDRY_LOG_INFO(kApplication, "InitFullScreenLockWidget Success.");
    ShowSplashProcess(100, 100, message);
    CorvaGUIToolkit::qWait(10);
    m_pSplash->hide();
    waitCursor.reset();
    CConfigUpgradeManager::Instance()->ClearDESetupMaintain();
}

bool CCorvaApplication::LoadConfigFile()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    QString message;
    CConfigUpgradeManager::Instance()->CheckAndUpgradeConfig(message);
    ClientConfig()->LoadConfigXml(CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    // The device-SDK key solution is an installation setting shipped with the program.
    corvane::EncpyLoader::Instance()->LoadKeyXml(ProgramDirectoryFile(QStringLiteral("config2.xml")));
    CheckAndGenerateCustomWidgetLayoutConfig();
    return true;
}

void CCorvaApplication::CheckAndGenerateCustomWidgetLayoutConfig()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    const QString path = CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"));
    if (QFileInfo::exists(path)) {
        if (CorvaGUIToolkit::CGenericDS().LoadXML(path))
            return;
        // Unreadable: kept beside rather than deleted, so nothing the user made is lost.
        FOUNDRY_LOG_ERROR("Holt", "%s is not readable XML; it is kept aside and replaced by an empty layout.",
                          qUtf8Printable(path));
        if (CorvaGUIToolkit::XmlFile::KeepDamaged(path, "Holt").isEmpty())
            return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        FOUNDRY_LOG_ERROR("Holt", "Failed to open maintain/CustomWidgetLayout.xml for write.");
        return;
    }
    file.write(QByteArray("<Config/>"));
    file.flush();
    file.close();
}

bool CCorvaApplication::LoadSkin()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    QString skin = QStringLiteral("GreyRedSkin");
    if (const auto configured = ClientConfig()->GetClientConfig(Dataloom::CClientConfigManager::SkinName))
        skin = configured->Value;
    // Code is loaded only from the program's own folder, never from the writable data directory.
    const QString directory = ProgramDirectoryFile(QStringLiteral("plugins/skins/"));
    for (const QString& name : {QStringLiteral("CorvaGUIToolKit") + skin, skin}) {
        if (name.isEmpty()) {
            qWarning("Skin plug-in: no skin name is configured.");
            continue;
        }
        const bool found = FindSkinPlugin(name, directory) != nullptr;
        qWarning("Skin plug-in %s %s.", qUtf8Printable(name), found ? "found" : "not found");
    }
    return true;
}

bool CCorvaApplication::LoadStyle()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    QStyle* style = QStyleFactory::create(QStringLiteral("CCorvaStyle"));
    if (!style)
        qDebug("Style CCorvaStyle is not available; Qt's own style is used.");
    else
        QApplication::setStyle(style);
    const QString directory = QStringLiteral(":/CorvaGUIToolKit/Qss/Qss/CorvaGUIToolkit/");
    setStyleSheet(CorvaGUIToolkit::CFile::ReadAll(QDir(directory).entryList(QDir::Files, QDir::Unsorted), directory));
    return true;
}

bool CCorvaApplication::InitGuiToolKit()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    LoadTranslator();
    CorvaGUIToolkit::InitGuiLocale(CClientPropertyMgr::Instance()->GetLocale());
    EnsureObjectSingleton<CSystemStatusMonitor>(this);
    return true;
}

void CCorvaApplication::LoadTranslator()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    QString family;
    switch (CClientPropertyMgr::Instance()->GetCurrentLanguage()) {
        case tagTranslationLanguage::Thai:
            family = QStringLiteral("Tahoma");
            break;
        case tagTranslationLanguage::Korean:
            family = QStringLiteral("Batang");
            break;
        case tagTranslationLanguage::Japanese:
            family = QStringLiteral("Meiryo");
            break;
        default:
            return;
    }
    QFont font;
    font.setFamily(family);
    font.setPointSize(12);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QApplication::setFont(font);
}

// Without a writable data directory the client would run on and keep
// nothing: no log, no operation log, no settings. One that stops taking
// writes later (a full disk) is told while the client runs.
bool CCorvaApplication::CheckDataDirectory()
{
    if (!m_pDataFolderNotice)
        m_pDataFolderNotice = new CDataFolderNotice(GetWindowTitle(), this);
    if (!m_pDataFolderNotice->CheckWritable())
        return false;
    m_pDataFolderNotice->Listen();
    return true;
}

// What earlier clients made open to others before they kept their files
// private: the keys, the profiles, the databases, the backups among them.
void CCorvaApplication::CloseDataDirectory()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (!m_pDataDirectoryCloser)
        m_pDataDirectoryCloser = std::make_unique<corvane::CDataDirectoryCloser>(CorvaGUIToolkit::GetTargetPath());
}

bool CCorvaApplication::CheckSingleInstance()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (!m_pSingleInstance->IsRunning())
        return true;
    FOUNDRY_LOG_WARN(kApplication, "Client is already running for this user and data directory.");
    CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(GetWindowTitle(), tr("Client is already running."), nullptr,
                                                  QPixmap());
    return false;
}

bool CCorvaApplication::IsAvailableDesktop(const QList<QRect>& screens)
{
    const auto wide = std::any_of(screens.begin(), screens.end(), [](const QRect& s) { return s.right() > 1022; });
    const auto high = std::any_of(screens.begin(), screens.end(), [](const QRect& s) { return s.bottom() > 766; });
    return wide && high;
}

bool CCorvaApplication::IsAvailableDesktop() const
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    return IsAvailableDesktop(screens);
}

bool CCorvaApplication::CheckDesktop()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (IsAvailableDesktop())
        return true;
    FOUNDRY_LOG_WARN(kApplication, "No screen reaches 1024 x 768; asking whether to start.");
    return CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
               GetWindowTitle(), tr("Display resolution less than 1024*768,are you sure to start the program?"),
               nullptr, QPixmap()) != 0;
}

bool CCorvaApplication::InitDatabase()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    QSettings settings(QStringLiteral("CorvaneStornix"));
    if (settings.value(QStringLiteral("RestoreDefaultPara")).toBool()) {
        QString message;
        if (corvane::CDBUtil::RevertDefaultDB(message))
            CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
                message, nullptr);
        FOUNDRY_LOG_INFO(kApplication, "The databases were reverted to their defaults, as requested.");
    }
    settings.remove(QStringLiteral("RestoreDefaultPara"));
    if (!m_pSetAsideNotice)
        m_pSetAsideNotice = new CSetAsideDatabaseNotice(GetWindowTitle(), this);
    m_pSetAsideNotice->ShowKeptEncryptionSettings(CConfigUpgradeManager::Instance()->GetKeptEncryptionSettings());
    auto* checkImpl = new corvane::CDBCheckImpl;  // the check keeps it
    checkImpl->SetProfileMerge([](const QString& handedOver, const QString& merged, QString& why) {
        return CConfigUpgradeManager::Instance()->MergeHandedOverConfig(handedOver, merged, why);
    });
    Dataloom::CDBCheckOperation check(checkImpl);
    const bool usable = check.Exec() == 0;
    corvane::CDBCheckImpl::DropCheckAhead();
    // Also when the start ends here: the operator learns where the files went.
    m_pSetAsideNotice->ShowPending();
    m_pSetAsideNotice->ShowHandOver(checkImpl->GetHandOverMessage());
    if (!usable) {
        m_pSetAsideNotice->ShowUnusable(checkImpl->GetLastErrorMsg());
        return false;
    }
    // The configuration loaded before was the one the hand-over replaced.
    if (checkImpl->TookProfile())
        ClientConfig()->LoadConfigXml(CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    corvane::CDataBaseBackup::Instance()->SetParamsStore(Foundry::CSingleton<corvane::CAutoBackupManager>::Instance());
    corvane::CDataBaseBackup::Instance()->Init();
    return true;
}

bool CCorvaApplication::InitLogical()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (!g_pNetworkDataHub) {
        g_pNetworkDataHub = new corvane::CNetworkDataHub(this);
        corvane::CInterfaceSet::Instance()->SetINetworkDataHub(g_pNetworkDataHub);
    }
    return LogicalObject()->InitLogical();
}

CInitLogicalObject* CCorvaApplication::LogicalObject()
{
    return Ensure(m_pInitLogicalObject, this);
}

bool CCorvaApplication::ShowLogin()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    CStartUpObject* login = Ensure(m_pStartUpObject, this);
    login->SetSplashScreen(m_pSplash.data());
    return login->StartUp(true);
}

void CCorvaApplication::ShowSplash(const QString& text)
{
    if (!m_pSplash) {
        const QPixmap pixmap = CClientPropertyMgr::Instance()->GetSplashPixmap();
        m_pSplash = new CorvaGUIToolkit::CSplashScreen(pixmap, Qt::WindowFlags());
        if (const CClientReaderProperty* saved = CClientRestoreManager::Instance()->GetAvailableReaderProperty(0))
            CentreOnScreen(*m_pSplash, pixmap.size(), ScreenGeometry(saved->GetScreenNumber()));
    } else if (const QWidget* mainWindow = CMainWindowManager::Instance()->GetMainWidow()) {
        CentreOnScreen(*m_pSplash, m_pSplash->pixmap().size(), ScreenGeometryOf(*mainWindow));
    }
    m_pSplash->SetMessageInfo(text, Qt::AlignCenter, Qt::black);
    m_pSplash->show();
}

void CCorvaApplication::ShowSplashProcess(int low, int high, const QString& text)
{
    const int percentage = low < high ? low + QRandomGenerator::global()->bounded(high - low) : low;
    ShowSplash(text + QStringLiteral("(%1%)").arg(percentage));
}

void CCorvaApplication::InitBase()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()->Start();
    Foundry::CSingleton<Foundry::CMessageLoopForCleanup>::Instance()->Start();
    Foundry::CSingleton<Foundry::CMessageLoopForNetSDK>::Instance()->Start();
}

void CCorvaApplication::UpdateConfigFile2DataBase()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    const QString webService =
        CConfigUpgradeManager::Instance()->GetUpgradeConfig(Dataloom::CClientConfigManager::NetAndJoystickCheck);
    corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (webService.isEmpty() || !config)
        return;
    config->SetEnableWebService(webService.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    config->Save();
}

bool CCorvaApplication::InitPlugin()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (m_bPluginInitialised)
        return true;
    m_bPluginInitialised = true;
    CPublicClientController* controller = EnsureObjectSingleton<CPublicClientController>(this);
    m_pSystemManager = new corvane::CSystemManagerDelegate;
    m_pLocalDataManager = new corvane::CLocalDataManagerDelegate;
    m_pGroupManager = new corvane::CGroupManagerDeletage;
    m_pSMSManager = new corvane::CSMSManagerDeletage;
    m_pAlarmCenter = new corvane::CAlarmCenterDelegate;
    if (const corvane::ISystemConfig* config = m_pSystemManager->GetSystemConfig()) {
        CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
        monitor->SetSnapshotPath(config->GetCaptureSavedPath());
        monitor->SetRecordPath(config->GetVideoSavedPath());
    }
    controller->InitController(m_pSystemManager, m_pLocalDataManager, m_pAlarmCenter, m_pGroupManager);
    // The update check, which plug-ins may start, asks the upgrade server's configuration for the address.
    CorvaGUIToolkit::CUiSingleton<corvane::ClientUpdateManager>::Instance()->SetServiceAddressSource(
        &CUpgradeServerConfigHelper::GetSkyletAddr);
    // E-mails, alarm e-mails among them, go out with the stored settings.
    CorvaGUIToolkit::CUiSingleton<CEmailManager>::Instance()->SetEmailConfig(m_pSystemManager->GetEmailConfig());
    CInitLogicalObject* logical = LogicalObject();
    InitTranslation();
    logical->InitPlugin();
    const corvane::CInterfaceSet* interfaces = corvane::CInterfaceSet::Instance();
    controller->InitAlarmListener(interfaces->GetIAbstractMarbDeviceManager(), m_pSMSManager,
                                  interfaces->GetIAbstractTransportThirdPartyDeviceManager(),
                                  interfaces->GetIAbstractSkyletManager(), interfaces->GetIAbstFerrantDeviceManager(),
                                  interfaces->GetIAbstractUpgradeServerManager());
    m_pCardRecords = new Dataloom::CSiteCardRecords(simsite::CSite::Instance()->Cards());
    controller->SetPersonelManager(m_pCardRecords);
    controller->SetCardManager(m_pCardRecords);
    EnsureObjectSingleton<CORVANE::CCrossDeviceAlarmListener>(this);
    // The camera tree of the encoding devices that the alarm and event windows
    // look their cameras up in.
    m_pEncodeGroupModel = new Dataloom::CEncodeLogicModel(
        m_pGroupManager, this, ResourceTreeParam::Listing(Dataloom::LogicNodeParam::CameraSlot));
    controller->SetEncodeGroupMgrModel(m_pEncodeGroupModel);
    new Dataloom::CSiteGroupedDevices(*m_pEncodeGroupModel, *simsite::CSite::Instance(), m_pEncodeGroupModel);
    controller->WriteSystemLog(0);
    if (m_pInitUpgradeServerObject)
        m_pInitUpgradeServerObject->RegisterObserverToISystemConfig();
    return true;
}

void CCorvaApplication::InitTranslation()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    // The Contact-ID event names are translated with the general texts, the
    // other alarm texts with the application's own.
    corvane::FillAlarmTranslations([](corvane::AlarmTextContext context, const char* source) {
        const QMetaObject& owner =
            context == corvane::AlarmTextContext::ContactIdEvent ? QObject::staticMetaObject : staticMetaObject;
        return CorvaGUIToolkit::ConvertFromUnicode(owner.tr(source, nullptr));
    });
    FOUNDRY_LOG_INFO(kApplication, "InitTranslation: alarm texts filled from the installed translations.");
}

bool CCorvaApplication::InitGui()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    return Ensure(m_pInitGuiObject, this)->InitGui();
}

void CCorvaApplication::InitRemoteConfig()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    const auto language = ClientConfig()->GetClientConfig(Dataloom::CClientConfigManager::Language);
    if (language && PublicController())
        PublicController()->InitRemoteConfig(language->Value.toInt(nullptr, 10));
}

void CCorvaApplication::InitFullScreenLockWidget()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (!m_pFullScreenLockWidget) {
        m_pFullScreenLockWidget = new CFullScreenLockWidget(CorvaGUIToolkit::GetParentWindow(this));
        m_pFullScreenLockFilter = new CFullScreenLockFilter(m_pFullScreenLockWidget, this);
        m_pLockInputFilter = new CLockInputFilter(m_pFullScreenLockFilter, this);
    }
    m_pFullScreenLockWidget->setStyleSheet(
        CorvaGUIToolkit::CFile::ReadAll({QStringLiteral("Corvane.qss")}, QStringLiteral(":/Corvane/Qss/Qss/Corvane/")));
    m_pFullScreenLockWidget->hide();
}

bool CCorvaApplication::InitWebServer(unsigned int port, QString& out)
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    CInitWebServerObject* webServer = Ensure(m_pInitWebServerObject, this);
    webServer->SetSplashScreen(m_pSplash.data());
    return webServer->Start(port, out);
}

bool CCorvaApplication::InitNginx()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    CInitNignxObject* nginx = Ensure(m_pInitNginxObject, this);
    nginx->SetSplashScreen(m_pSplash.data());
    return nginx->Start();
}

bool CCorvaApplication::InitStreamServer(unsigned int& port)
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    StreamServer* server = Ensure(m_pStreamServer, this);
    const bool started =
        server->Start(CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("StreamServer/StreamServerApp")));
    port = started ? server->GetPort() : 4294967295U;
    return started;
}

void CCorvaApplication::StartListenAlarm()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (CPublicClientController* controller = PublicController())
        controller->StartListenAlarm();
    lbx::LinkbayHandleCacheEvents();
}

void CCorvaApplication::OnLastWindowClosed() {}

void CCorvaApplication::OnAboutToQuit()
{
    ShowSplash(tr("Closing %1...").arg(GetWindowTitle()));
    UnInit();
}

void CCorvaApplication::UnInit()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (m_bUnInitDone)
        return;
    m_bUnInitDone = true;
    // What fails while the client goes is not the operator's to answer.
    if (m_pDataFolderNotice)
        m_pDataFolderNotice->StopListening();
    // A start that ended before its database step leaves the checks' worker to end here.
    corvane::CDBCheckImpl::DropCheckAhead();
    corvane::CPluginManager::Instance()->DropAhead();
    corvane::CDataBaseBackup::Instance()->Uninit();
    m_exitSharedMemory.Destory();
    UninitRemoteConfig();
    FOUNDRY_LOG_INFO(kApplication, "UninitRemoteConfig Success.");
    UninitGui();
    FOUNDRY_LOG_INFO(kApplication, "UninitGui Success.");
    // A check under way ends before the options it reads go.
    CorvaGUIToolkit::CUiSingleton<corvane::ClientUpdateManager>::ReleaseInstance();
    UninitWebServer();
    FOUNDRY_LOG_INFO(kApplication, "UninitWebServer Success.");
    // The servers beside the client never outlive it.
    UninitNginx();
    FOUNDRY_LOG_INFO("Tosk", "UninitNginx Success.");
    // What runs over the base loops goes first: plug-ins, the data
    // controller, the logical layer; the loops are stopped last.
    UninitPlugin();
    FOUNDRY_LOG_INFO(kApplication, "UninitPlugin Success.");
    UninitController();
    UnititLogical();
    FOUNDRY_LOG_INFO(kApplication, "UnititLogical Success.");
    UninitBase();
    FOUNDRY_LOG_INFO(kApplication, "UninitBase Success.");
    UnintStreamServer();
    FOUNDRY_LOG_INFO(kApplication, "UnintStreamServer Success.");
    // Last, so that a walk over the data directory still under way has the
    // whole shutdown to end in.
    m_pDataDirectoryCloser.reset();
}

void CCorvaApplication::UninitRemoteConfig()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (CPublicClientController* controller = PublicController())
        controller->UninitRemoteConfig();
}

void CCorvaApplication::UninitGui()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (m_pInitGuiObject)
        m_pInitGuiObject->UnititGui();
}

void CCorvaApplication::UninitWebServer()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (m_pInitWebServerObject)
        m_pInitWebServerObject->Stop();
}

void CCorvaApplication::UninitNginx()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (m_pInitNginxObject)
        m_pInitNginxObject->Stop();
}

void CCorvaApplication::UnintStreamServer()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (m_pStreamServer)
        m_pStreamServer->Quit();
}

void CCorvaApplication::UninitPlugin()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (!m_bPluginInitialised)
        return;
    m_bPluginInitialised = false;
    // The report search managers outlive the pages; their searches use the
    // cameras of the report tree, which goes next.
    CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapSearchManager>::ReleaseInstance();
    CorvaGUIToolkit::CObjectSingleton<Corvane::CRoadTrafficSearchManager>::ReleaseInstance();
    CorvaGUIToolkit::CObjectSingleton<Corvane::CFaceCaptureSearchManager>::ReleaseInstance();
    CorvaGUIToolkit::CObjectSingleton<Corvane::CPeopleCountingSearchManager>::ReleaseInstance();
    CorvaGUIToolkit::CObjectSingleton<Corvane::CIntelligentSearchManager>::ReleaseInstance();
    // The report tree listens to the plug-in host's group manager, which goes below.
    CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ReleaseInstance();
    if (CPublicClientController* controller = PublicController())
        controller->UninitAlarmListener();
    if (m_pInitLogicalObject)
        m_pInitLogicalObject->UnintPlugin();
}

void CCorvaApplication::UninitController()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    CorvaGUIToolkit::CObjectSingleton<CORVANE::CCrossDeviceAlarmListener>::ReleaseInstance();
    // The camera tree listens to the group manager, which goes below.
    delete m_pEncodeGroupModel.data();
    if (CPublicClientController* controller = PublicController()) {
        controller->SetCardManager(nullptr);
        controller->SetPersonelManager(nullptr);
        controller->UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    }
    // Its observers, the pages, went with the GUI.
    delete m_pCardRecords;
    m_pCardRecords = nullptr;
    delete m_pSystemManager;
    m_pSystemManager = nullptr;
    delete m_pLocalDataManager;
    m_pLocalDataManager = nullptr;
    delete m_pGroupManager;
    m_pGroupManager = nullptr;
    delete m_pSMSManager;
    m_pSMSManager = nullptr;
    delete m_pAlarmCenter;
    m_pAlarmCenter = nullptr;
}

void CCorvaApplication::UnititLogical()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    if (g_pNetworkDataHub) {
        corvane::CInterfaceSet::Instance()->SetINetworkDataHub(nullptr);
        delete g_pNetworkDataHub;
        g_pNetworkDataHub = nullptr;
    }
    if (m_pInitLogicalObject)
        m_pInitLogicalObject->UnititLogical();
}

void CCorvaApplication::UninitBase()
{
    const comm_method::CTimePrint timer(__func__, kCorvaApplicationTimeTag, kCorvaApplicationTimeThreshold);
    Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()->Stop();
    Foundry::CSingleton<Foundry::CMessageLoopForCleanup>::Instance()->Stop();
    Foundry::CSingleton<Foundry::CMessageLoopForNetSDK>::Instance()->Stop();
}

void CCorvaApplication::UninitLibxml2()
{
    xmlCleanupParser();
    FOUNDRY_LOG_INFO(kApplication, "UninitLibxml2 Success.");
}

void CCorvaApplication::CloseSplash()
{
    if (!m_pSplash)
        return;
    m_pSplash->hide();
    delete m_pSplash.data();
}

bool CCorvaApplication::ShowTextAsToolTip(QObject* receiver, QEvent* event)
{
    if (!receiver->property("toolTip").toString().isNull() || qobject_cast<QLineEdit*>(receiver))
        return false;
    const QPoint position = static_cast<QHelpEvent*>(event)->globalPos();
    for (const char* name : {"text", "currentText"}) {
        const QString text = receiver->property(name).toString();
        if (!text.isNull()) {
            QToolTip::showText(position, text);
            return true;
        }
    }
    return false;
}

bool CCorvaApplication::notify(QObject* receiver, QEvent* event)
{
    // Before anything else looks at it: a refused tool-tip request shows no text either.
    if (m_pLockInputFilter && m_pLockInputFilter->eventFilter(receiver, event))
        return true;
    switch (event->type()) {
        case QEvent::ApplicationFontChange:
        case QEvent::ApplicationPaletteChange:
            return true;
        case QEvent::FocusIn:
            if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->testAttribute(Qt::WA_MacShowFocusRect))
                static_cast<QWidget*>(receiver)->setAttribute(Qt::WA_MacShowFocusRect, false);
            break;
        case QEvent::Show:
            if (receiver->isWidgetType()) {
                for (QWidget* widget = static_cast<QWidget*>(receiver); widget; widget = widget->parentWidget()) {
                    if (!widget->testAttribute(Qt::WA_Mapped))
                        widget->setAttribute(Qt::WA_Mapped);
                }
            }
            break;
        case QEvent::ToolTip:
            if (ShowTextAsToolTip(receiver, event))
                return true;
            break;
        default:
            break;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // An exception must not take the client down with the event that raised it.
        FOUNDRY_LOG_ERROR(kApplication, "An exception escaped the delivery of event %d; the event is dropped.",
                          int(event->type()));
        return false;
    }
}

bool CCorvaApplication::eventFilter(QObject* watched, QEvent* event)
{
    return m_pFullScreenLockFilter && m_pFullScreenLockFilter->eventFilter(watched, event);
}

}  // namespace Corvane
