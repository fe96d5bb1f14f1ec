#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QRegExp>
#include <QString>

#include "logical/PublicInterface/AlarmType.h"
#include "logical/System/AlarmWindowStruct.h"
#include "ui/MainWindow/PageNames.h"

class QAction;
class QSortFilterProxyModel;
class QTimer;
class Ui_CAlarmEventClass;

namespace CorvaGUIToolkit {
class CMenu;
enum CItemDataRole : int;
}  // namespace CorvaGUIToolkit

namespace corvane {
using StrGUID = std::string;
}  // namespace corvane

namespace Corvane {

class AlarmForHelpPreviewDlg;
class CAlarmModel;
class CFaceContrastDlg;
class CEventModel;
class CAlarmPreviewDlg;
class CMultiAuthRemoteController;

// The alarm panel, the page "AlarmEvent": a strip along the main window
// (collapsed to its bar, or expanded with the list and its filter bar) or a
// tab of its own. It owns the alarm and event models, shows one of them in
// its list, blinks the alarm lamp while alarms run and carries the alarm
// model's requests (previews, help calls, door requests, e-mail) to the
// windows that serve them. GUI thread.
class CAlarmEvent : public QFrame, public CPageNames<>
{
    Q_OBJECT

public:
    explicit CAlarmEvent(QWidget* parent);
    ~CAlarmEvent() override;

    QWidget* GetOperatorView() const override;
    void InitUi() override;
    // Enters the tab state.
    bool ShowView() override;
    // Leaves the tab state.
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    // Keeps the preview dialog's settings.
    void Close() override;

    // True while the floating strip is expanded.
    bool IsRaise() const;
    // Asks the main window to open the panel as its tab.
    void ShowFrameInTab();
    void SetTitle(const QString& text);
    // Closes the preview dialog.
    void OnUpdate();
    // The preview dialog, built when first needed: before the first alarm
    // enters the list, so that it stands as one built with the panel would.
    CAlarmPreviewDlg* PreviewDlg();

signals:
    void SignalRaise(bool bRaised);
    void SignalShowMaxSize();
    void SignalCloseAlarmFromTab();
    void SignalShowAlarmVideoOnTvWall(unsigned int idTriggerCamera, corvane::Alarm::AlarmType enumType);
    void SignalShowActiveStatus();
    // Relayed into the panel by the main window: its frame was minimised, it was shown.
    void SignalShowMinSize();
    void SignalMainWindowShow();
    void SignalAnwserHelpAlarm();

public slots:
    void OnCloseTab();
    void OnMaxsizeState();
    void OnPreviewAfterWindowMinimized();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Closing the alarm preview ends the operator's work on the list; the
    // alarm list's columns follow its width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Frame, display states, lamp and placement (AlarmEvent.cpp).
    void OnLock();
    void OnAutoHide();
    void OnShowHideContent();
    void OnMaxsizeBtnClicked();
    void AlarmOnTimer();
    void OnAlarmStatusChanged(bool bStart);
    void OnSupportDeviceTypeUpdated();
    void OnSaveAlarmWindowConfig(corvane::AlarmWindowStruct struAlarmWindow);

    // The list (AlarmEventList.cpp).
    void OnEventbtnClicked();
    void OnAlarmbtnClicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnClickAction(const QModelIndex& miIndex);
    void OnDoubleClickAction(const QModelIndex& miIndex);
    void OnStateChanged(int state);
    void RightMouseResponse(const QPoint& pos);
    QPersistentModelIndex FaceContrastRowAt(const QPoint& pos) const;
    void OnFaceContrastInfo();
    void OnClear();
    void OnAlarmRowInserted(const QModelIndex& miIndex, int iStart, int iEnd);
    void OnAlarmRowRemoved(const QModelIndex& miIndex, int iStart, int iEnd);
    void OnEventRowInserted(const QModelIndex& miIndex, int iStart, int iEnd);
    void OnEditingFinished(const QModelIndex& miIndex);
    void OnSortTable(int column);

    // Switches, pop-ups and e-mail (AlarmEventPopups.cpp).
    void OnVoiceBtnClicked();
    void OnAutoPreviewBtnClicked();
    void OnAutoPreview(unsigned int uAlarmIndex);
    void OnAlarmForHelp(unsigned int uAlarmIndex, const corvane::StrGUID& guidDevice, unsigned int uCameraID,
                        const QString& qstrCIDCode);
    void OnAlarmForHelpRestore(const corvane::StrGUID& guidDevice);
    void OnAutoEmail(const QString& strSubject, const QString& strAlarmInfo);
    void OnAlarmUrlUpdate(unsigned int idAlarm, unsigned int uPulseNo);
    void OnSetAlarmPicShow();
    void OnUpdateAlarmListFocus(const QModelIndex& miIndex);
    void OnEnableAutoPopupAlarmImage(bool bEnable);
    void OnShowMultiAuthRemoteController(const std::string& strDeviceGuid, const std::string& strDoorGuid,
                                         time_t tmEventTime);
    void OnMultiAuthTimeOut(const std::string& strDeviceGuid, const std::string& strDoorGuid);
    void OnMultiAuthException(const std::string& strDeviceGuid, const std::string& strDoorGuid);

private:
    // AlarmEvent.cpp
    void ConnectFormAndTimers();
    void ConnectController();
    void ConnectAlarmSources();
    void CreateDialogs();
    void ShowAlarmEventList();
    void HideAlarmEventList();
    void SetLockLook(bool bReleased);
    void StopLamp();
    void SetLampStyle(const char* styleSheet);
    void SetAlarmWindowLocation();
    // Centred on the window that shows the panel, as that window is now, and
    // kept whole on its screen.
    void PlaceOverPanelWindow(QWidget* window);
    // At its normal size, placed as above.
    void PlaceNormalOverPanelWindow(CAlarmPreviewDlg* preview);
    bool IsInTab() const { return m_iTabState != 0; }

    // AlarmEventList.cpp
    void InitAlarmTable();
    void SetListStyle(bool bAlarm);
    void FitAlarmTexts(int iFirstRow, int iLastRow);
    void FitAlarmColumns();
    void SwitchList(bool bAlarm);
    void AnchorShownRows(const QSortFilterProxyModel& list);
    void KeepShownRowsInPlace();
    void FollowNewRows();
    void ShowAlarmInPreview(const QModelIndex& miIndex);
    void SendAlarmEmail(const QModelIndex& miIndex);
    void ClearAlarmList();
    void ClearEventList();

    // AlarmEventPopups.cpp
    void ConnectModelPopups();
    void SetVoiceSwitch(bool bOn);
    void SetAutoPreviewSwitch(bool bOn);
    // Brings the help-call window up, made on first use; a help call also
    // relays the window's answer to the alarm model.
    AlarmForHelpPreviewDlg* OpenHelpWindow(bool bHelpCall);

    const std::unique_ptr<Ui_CAlarmEventClass> m_pUi;

    bool m_bRaised = false;
    bool m_bAlarmList = true;
    int m_iTabState = 0;
    CAlarmModel* m_pAlarmModel = nullptr;
    CEventModel* m_pEventModel = nullptr;
    QSortFilterProxyModel* m_pAlarmProxy = nullptr;
    QSortFilterProxyModel* m_pEventProxy = nullptr;
    QRegExp m_filterExpression;
    // By column of the alarm list, the width its measured cells need.
    std::vector<int> m_alarmCellWidths;
    // The row at the top of the shown list while rows arrive, with its row and
    // its top in the view before them; invalid when the list may move.
    QPersistentModelIndex m_shownAnchor;
    int m_iShownAnchorRow = -1;
    int m_iShownAnchorTop = 0;
    QString m_strAlarmInfo;
    QString m_strEventInfo;
    bool m_bAutoHide = false;
    QTimer* m_pAutoHideTimer = nullptr;
    QTimer* m_pAlarmTimer = nullptr;
    int m_iActiveAlarmCount = 0;
    bool m_bLampPhase = false;
    CorvaGUIToolkit::CMenu* m_pListMenu = nullptr;
    QAction* m_pFaceContrastAction = nullptr;
    QPersistentModelIndex m_faceContrastRow;
    CFaceContrastDlg* m_pFaceContrastDlg = nullptr;
    CAlarmPreviewDlg* m_pPreviewDlg = nullptr;
    CMultiAuthRemoteController* m_pDoorWnd = nullptr;
    bool m_bShowCur = true;
    // The alarm e-mails that no e-mail settings stop are logged once.
    bool m_bNoEmailLogged = false;
};

}  // namespace Corvane
