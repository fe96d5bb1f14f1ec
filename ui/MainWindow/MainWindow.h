#pragma once

#include <string>

#include <QPointer>
#include <QWidget>

#include "CorvaGUIToolkit/WidgetSizeFactory.h"
#include "Dataloom/PublicClientController.h"
#include "ui/CorvaApplication/CORVAString.h"

class QFrame;
class QGridLayout;
class QTimer;

namespace Corvane {

class CAlarmEvent;
class CBaseDragFrame;
class CMainDragFrame;

// The client's one main window, frameless: the main drag frame (title bar,
// tabs and pages) fills it above a 35-pixel bottom bar, the place of the
// alarm strip. The strip is the alarm page's view; while the alarm list is
// unfolded (raised) it floats as a tool window over the bottom of the
// window, and it can also be opened as a tab. The window opens the tabs of
// all windows once after its first show, saves the window layout every five
// minutes and at quit, asks before quitting, hosts the access-control
// client when configured for it, and opens pages and dialogs on request of
// the data controller and the update check. GUI thread.
class CMainWindow : public QWidget, public CorvaGUIToolkit::CWidgetSizeFactory, public CCORVAString
{
    Q_OBJECT

public:
    static constexpr int kDefaultWidth = 1024;
    static constexpr int kDefaultHeight = 768;
    static constexpr int kBottomBarHeight = 35;
    static constexpr int kStateSavingIntervalMs = 300000;

    explicit CMainWindow(QWidget* parent = nullptr);
    ~CMainWindow() override;

    // Once, right after the first show().
    void InitTabOnceAfterShow();
    // Opens the tabs of every window: the saved layout, or the default pages.
    // The frames act on them when the event loop runs.
    void InitTab(CBaseDragFrame* mainFrame);

    void InitPortalisSystem();
    void UninitPortalisSystem();

    CMainDragFrame* GetMainDragFrame() const { return m_pMainDragFrame; }

signals:
    void SignalMainWindowShow();
    void SignalMainWindowMove();

public slots:
    // Places the alarm strip: floating over the bottom when raised, else in the bottom bar.
    void OnRaiseAlarm(bool bRaised);
    // The alarm page went into a tab.
    void OnHideAlarmErea();
    // The alarm page's tab was closed: the strip comes back to the bottom.
    void OnCloseAlarmFromTab();
    // Saves the layout, hides and closes everything, ends the event loop
    // after the current event and logs the user out.
    void OnCloseWindowImmediately();
    void OnShowEmailConfig(QWidget* pWidget);
    void OnCheckDeviceTime(QWidget* pParent);
    void OnSignalChangeSystem(int iSystemType);
    void OnSetPlayScale(int iCurrentIndex);
    void OnShowUpdatePromptDlg();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void StartStorageCurrentStateTimer();
    // Blocks the emitting thread until done; the emitter is never the GUI thread.
    void OnRemoveAcsGroupResource(corvane::StrGUID guidDevice);
    // A jump from the map to another page; startFrame is not used.
    void OnShowFrame(std::string strStart, std::string strEndFrame, std::string strEndPlugin,
                     std::string strDeviceGUID = std::string(), uint uEntityID = 0, bool bDoor = false);
    void OnShowAttendanceFrame();
    void OnShowDealAlarmFrame();
    void OnShowStatusMonitorFrame();

private:
    void BuildLayout();
    void ConnectAlarmStrip();
    void ConnectController();
    CAlarmEvent* AlarmEvent() const;
    bool IsAlarmRaised() const;
    // The alarm page's tab exists while its view was taken into a frame.
    bool IsAlarmInTab() const;
    // The start-up tabs; each returns whether the alarm page got a tab.
    bool PostRestoredTabs(CBaseDragFrame* mainFrame);
    bool PostDefaultTabs(CBaseDragFrame* mainFrame);
    // Without a tab of its own, the alarm page is opened and closed again so
    // that it settles at the bottom of the window.
    void SettleAlarmStrip(CBaseDragFrame* mainFrame);
    // Puts the strip, while it stands in the bottom bar, above the bar and the pages.
    void RaiseDockedAlarmStrip();

    QPointer<QWidget> m_pAlarmStrip;
    QFrame* m_pBottomFrame = nullptr;
    QGridLayout* m_pLayout = nullptr;
    bool m_bPortalisStarted = false;
    QTimer* m_pStateTimer = nullptr;
    CMainDragFrame* m_pMainDragFrame = nullptr;
    bool m_bTabsInitialised = false;
};

}  // namespace Corvane
