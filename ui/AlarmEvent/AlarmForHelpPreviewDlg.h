#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>
#include <string>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/AlarmEvent/CallListModel.h"
#include "ui/AlarmEvent/GetOtherStatusThread.h"

class QActionGroup;
class QAction;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class CImageButton;

namespace CorvaGUIToolkit {
class CMenu;
class CStandardItem;
class CToolButton;
}  // namespace CorvaGUIToolkit

namespace corvane {
using StrGUID = std::string;
}  // namespace corvane

namespace Corvane {

class CAlarmModel;
class AlarmForHelpDlg;
class AlarmListTreeView;
class SplitWidget;

struct Ui_AlarmForHelpPreviewDlg
{
    QHBoxLayout* m_pHorizontalLayout = nullptr;
    AlarmListTreeView* m_pTreeviewCallerList = nullptr;
    QWidget* m_pWidgetFlexible = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* m_pBtnFlexible = nullptr;
    QVBoxLayout* m_pVerticalLayout = nullptr;
    QWidget* m_pWidgetPreview = nullptr;
    QFrame* m_pFrameTool = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CImageButton* m_pBtnSplitScreen = nullptr;
    void setupUi(QWidget* AlarmForHelpPreviewDlg);
};

// The help-call window: the call list on the left, a square grid of up to 16
// slots on the right, each holding at most one help-call pane. A new call
// takes the first free slot or waits, red, until dragged onto one; a thread
// polls the lamp, lock and siren of the stations with an open pane. GUI thread.
class AlarmForHelpPreviewDlg : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    AlarmForHelpPreviewDlg(CAlarmModel* pAlarmModel, QWidget* parent);
    // The slots go first: their panes unregister from this window as they go.
    ~AlarmForHelpPreviewDlg() override;

    void SetPreview(unsigned int uAlarmIndex, const corvane::StrGUID& guidDevice, unsigned int uCameraID,
                    const QString& qstrCIDCode);
    void SetTimeout(const corvane::StrGUID& guidDevice);
    void CancelTimeoutState(CorvaGUIToolkit::CStandardItem* row);
    void SetWndNormal();
    void SetWndFullScreen();

    // The panes its slots hold, as they register and go. A pane's polling
    // follows the login ID it registered with, however often it registers.
    void InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* pane);
    void RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* pane);
    QSet<AlarmForHelpDlg*> AlarmForHelpDlgSet() const;

    void StopAllPreview();
    void StopAllVoiceTalk();
    SplitWidget* AvailableSplitWidget() const;
    bool PreviewFinished() const;
    void CreateMenu();
    void CreateSplit(unsigned short count);
    void DestroySplit();
    void ResizeAlarmForHelpWidget(int rows, int columns);

    const QList<SplitWidget*>& SplitWidgets() const { return m_listSplitWidget; }
    int SplitRows() const { return m_iRowCount; }
    SplitWidget* SelectedSplitWidget() const { return m_pSelectedSplitWidget; }
    CCallListModel& CallList() { return m_callListModel; }
    GetOtherStatusThread& StatusThread() { return m_getOtherStatusThread; }

signals:
    void SignalAnwserHelpAlarm();

public slots:
    // The title bar's close button and Escape close as closing the window
    // does, so that pending calls are asked about first.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnMaxNormalSwitch();
    void OnResize();
    void OnFlexibleBtnClicked(bool checked);
    void OnSplit();
    void OnSetOtherStatus(LONG lUserId, Corvane::AlarmForHelpMgr::EnumOtherStatus enumOtherStatus, bool bOpen);

private:
    void UpdateMaxNormalBtnStyle(bool bRestore);
    QAction* SplitAction(int count) const;

    Ui_AlarmForHelpPreviewDlg ui;
    unsigned short m_usSplitNum = 4;
    int m_iRowCount = 0;
    int m_iColumnCount = 0;
    SplitWidget* m_pSelectedSplitWidget = nullptr;
    QList<SplitWidget*> m_listSplitWidget;
    // The registered panes, each with the login ID it is polled under.
    QHash<AlarmForHelpDlg*, LONG> m_setAlarmForHelpDlg;
    CCallListModel m_callListModel;
    CAlarmModel* m_pAlarmModel = nullptr;
    CorvaGUIToolkit::CToolButton* m_pBtnMaxNormal = nullptr;
    QGridLayout* m_pSplitLayout = nullptr;
    CorvaGUIToolkit::CMenu* m_pSplitMenu = nullptr;
    QActionGroup* m_pSplitActionGroup = nullptr;
    QAction* m_pAction1Split = nullptr;
    QAction* m_pAction4Split = nullptr;
    QAction* m_pAction9Split = nullptr;
    QAction* m_pAction16Split = nullptr;
    GetOtherStatusThread m_getOtherStatusThread;
};

struct Ui_SplitWidget
{
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    void setupUi(QWidget* SplitWidget);
};

// One slot of the help-call window's grid: at most one pane, a frame that is
// red while the slot is selected, and the drop target for a waiting call
// dragged from the call list. GUI thread.
class SplitWidget : public QWidget
{
public:
    SplitWidget(CAlarmModel* alarmModel, CCallListModel* callList, QWidget* parent);
    ~SplitWidget() override;

    bool Available() const { return m_bAvailable; }
    void SetAvailable(bool bAvailable) { m_bAvailable = bAvailable; }
    void SetBorderVisible(bool bVisible);
    void StartPreview(CorvaGUIToolkit::CStandardItem* row);
    void StopPreview();
    void DestroyAlarmForHelpDlg();
    void StopVoiceTalk() const;
    bool IsManualRecord() const;
    void InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* pane);
    void RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* pane);
    void SetAvailableOnSplit() { m_bAvailable = !m_pAlarmForHelpDlg; }
    void ClosePreviewOnSplit() { m_bAvailable = false; }
    AlarmForHelpDlg* Pane() const { return m_pAlarmForHelpDlg; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The waiting call row the drag text names, when this slot may take it.
    CorvaGUIToolkit::CStandardItem* DroppableRow(const QString& qstrText) const;

    Ui_SplitWidget ui;
    bool m_bAvailable = true;
    bool m_bBorderVisible = false;
    AlarmForHelpDlg* m_pAlarmForHelpDlg = nullptr;
    AlarmForHelpPreviewDlg* m_pPreviewDlg = nullptr;
    CAlarmModel* m_pAlarmModel = nullptr;
    CCallListModel* m_pCallListModel = nullptr;
};

}  // namespace Corvane

// A push button that paints its base image over a background that follows
// its state (normal, hover, disabled); the owner writes the pixmaps.
class CImageButton : public QPushButton
{
public:
    explicit CImageButton(QWidget* parent = nullptr);
    ~CImageButton() override;

    void AttachBasePixmap(QPixmap background);

    QPixmap m_pixmapBase;
    QPixmap m_pixmapShow;
    QPixmap m_pixmapNormal;
    QPixmap m_pixmapHover;
    QPixmap m_pixmapDisable;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
