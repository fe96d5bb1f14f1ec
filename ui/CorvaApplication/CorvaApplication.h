#pragma once

#include <memory>

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QRect>

#include "ui/CorvaApplication/CORVAString.h"
#include "ui/CorvaApplication/ExitSharedMemory.h"

class CStartUpObject;
class StreamServer;

namespace CorvaGUIToolkit {
class CSplashScreen;
}

namespace Dataloom {
class CEncodeLogicModel;
class CSiteCardRecords;
}

namespace corvane {
class CAlarmCenterDelegate;
class CDataDirectoryCloser;
class CGroupManagerDeletage;
class CLocalDataManagerDelegate;
class CSMSManagerDeletage;
class CSystemManagerDelegate;
}  // namespace corvane

namespace Corvane {

class CCorvaneEventFilter;
class CDataFolderNotice;
class CFullScreenLockFilter;
class CLockInputFilter;
class CFullScreenLockWidget;
class CInitGuiObject;
class CInitLogicalObject;
class CInitNignxObject;
class CInitUpgradeServerObject;
class CInitWebServerObject;
class CSetAsideDatabaseNotice;
class CSingleInstance;

// The client's application object: it runs the start-up sequence (Init),
// takes the client down again (UnInit, at the end of the event loop or after
// a failed start), refuses input while the software is locked and shows the
// full-screen lock bar. One client runs per user and data directory.
//
// Shutdown stops, in this order, what runs on top of what: the pages, the
// plug-ins, the data controller and its delegates, the logical layer, and
// only then the base message loops, so that nothing is left to post to a
// loop that is gone. GUI thread.
class CCorvaApplication : public QApplication, public CCORVAString
{
    Q_OBJECT

public:
    // How long each pause of the start-up holds the splash, so that its steps can be read.
    static constexpr int kDefaultSplashPauseMs = 500;

    CCorvaApplication(const QString& id, int& argc, char** argv);
    ~CCorvaApplication() override;

    // False when the client must not start; main then runs UnInit.
    bool Init();
    // Once; later calls do nothing.
    void UnInit();
    // Ends the start-up once the main window is shown: alarms flow from now on.
    void StartListenAlarm();
    // Fills the alarm text slots of the logical layer from the installed
    // translations. Once, before any device plug-in loads: the slots are read
    // without a lock from then on.
    static void InitTranslation();
    // Before Init; automated runs need not wait for anybody to read the splash.
    void SetSplashPauseMs(int ms);

    // The screen test of the start-up over this desktop.
    bool IsAvailableDesktop() const;
    // At least one screen wide enough for 1024 and one high enough for 768.
    static bool IsAvailableDesktop(const QList<QRect>& screens);

    void ShowSplash(const QString& text);
    // The percentage lies in low to high - 1 (low when low >= high).
    void ShowSplashProcess(int low, int high, const QString& text);

    // A tool-tip request of a widget without tool tip shows its text (or
    // current text) instead; true when it did. Line edits show nothing.
    static bool ShowTextAsToolTip(QObject* receiver, QEvent* event);

    // The auxiliary servers; nothing in the client starts them.
    bool InitWebServer(unsigned int port, QString& out);
    bool InitNginx();
    // port is the stream server's, or 4294967295 when it did not start.
    bool InitStreamServer(unsigned int& port);
    void UninitNginx();
    void UnintStreamServer();

    bool notify(QObject* receiver, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnLastWindowClosed();
    void OnAboutToQuit();

private:
    void InitLibxml2();
    void InitLibraryPath();
    void LoadFont();

    // Writes "<step> Success." or "<step> Failed."; returns succeeded.
    static bool LogStep(bool succeeded, const char* step);
    void LoadFilesAndLook();
    void StartWithSplash();

    bool LoadConfigFile();
    void CheckAndGenerateCustomWidgetLayoutConfig();
    bool LoadSkin();
    bool LoadStyle();
    bool InitGuiToolKit();
    void LoadTranslator();
    bool CheckDataDirectory();
    bool CheckSingleInstance();
    void CloseDataDirectory();
    bool CheckDesktop();
    bool InitDatabase();
    bool InitLogical();
    bool ShowLogin();
    void InitBase();
    void UpdateConfigFile2DataBase();
    bool InitPlugin();
    bool InitGui();
    void InitRemoteConfig();
    void InitFullScreenLockWidget();

    void UninitRemoteConfig();
    void UninitGui();
    void UninitWebServer();
    void UninitPlugin();
    void UninitController();
    void UnititLogical();
    void UninitBase();
    void UninitLibxml2();
    void CloseSplash();

    CInitLogicalObject* LogicalObject();

    QPointer<CorvaGUIToolkit::CSplashScreen> m_pSplash;
    QPointer<CInitLogicalObject> m_pInitLogicalObject;
    QPointer<CStartUpObject> m_pStartUpObject;
    QPointer<CInitGuiObject> m_pInitGuiObject;
    QPointer<StreamServer> m_pStreamServer;
    QPointer<CInitWebServerObject> m_pInitWebServerObject;
    QPointer<CInitNignxObject> m_pInitNginxObject;
    // Nothing creates it, so it stays null.
    QPointer<CInitUpgradeServerObject> m_pInitUpgradeServerObject;
    // Tells the operator of damaged databases kept aside, at start and later.
    QPointer<CSetAsideDatabaseNotice> m_pSetAsideNotice;
    // Tells the operator when the data directory takes no writes.
    QPointer<CDataFolderNotice> m_pDataFolderNotice;
    // Closes what earlier clients left open in the data directory.
    std::unique_ptr<corvane::CDataDirectoryCloser> m_pDataDirectoryCloser;
    bool m_bPluginInitialised = false;
    bool m_bUnInitDone = false;
    int m_nSplashPauseMs = kDefaultSplashPauseMs;

    corvane::CSystemManagerDelegate* m_pSystemManager = nullptr;
    corvane::CLocalDataManagerDelegate* m_pLocalDataManager = nullptr;
    corvane::CGroupManagerDeletage* m_pGroupManager = nullptr;
    corvane::CSMSManagerDeletage* m_pSMSManager = nullptr;
    corvane::CAlarmCenterDelegate* m_pAlarmCenter = nullptr;
    // Over m_pGroupManager; the controller hands it out.
    QPointer<Dataloom::CEncodeLogicModel> m_pEncodeGroupModel;
    // The access cards and their holders, as the controller's card and
    // personnel managers.
    Dataloom::CSiteCardRecords* m_pCardRecords = nullptr;

    QPointer<CFullScreenLockWidget> m_pFullScreenLockWidget;
    // Brings the lock bar over the full-screen main view.
    QPointer<CFullScreenLockFilter> m_pFullScreenLockFilter;
    // While locked, refuses the operator's input everywhere but on the unlock path.
    QPointer<CLockInputFilter> m_pLockInputFilter;
    CCorvaneEventFilter* m_pNativeEventFilter = nullptr;
    CSingleInstance* m_pSingleInstance = nullptr;
    CExitSharedMemory m_exitSharedMemory;
    // Runs the lock's start step without the rest of the start.
    friend class CorvaApplicationLockTestAccess;
};

}  // namespace Corvane
