#pragma once

// The video window: one camera's live view, and instant playback of the same
// camera in place of the live picture. Hosts (alarm dialogs, the live-view,
// map and playback pages of the plug-ins) create one window per pane and
// drive it; the window owns the live-view controller, both context menus,
// the bars and panels over the video, the on-screen PTZ controller and the
// thermometry objects, and wires them together. GUI thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QPolygon>
#include <QString>

#include "CorvaPlayWindow/controller/LiveView/LiveManualThermometryData.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"
#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowAlarmListener.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "Livecore/BasePreview.h"
#include "logical/PublicInterface/AlarmType.h"
#include "logical/PublicInterface/ISystemConfig.h"
#include "logical/PublicInterface/ToolbarStruct.h"

class CLiveViewControllerPlugin;
class CLiveViewEventTip;
class CLiveViewPlaybackPlugin;
class CStreamPlayStateBar;
class CThermometricData;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QPushButton;
class QTimer;
struct tagKB3DPTZCONTROL;

namespace CorvaGUIToolkit {
class CAction;
}

namespace corvane {
class ICamera;
}

namespace CorvaPlayWindow {
class CInstantPlaybackDisplayWnd;
class CStreamKeyConfigWindow;
class CStreamPlayStateBarSupportTimeSlider;
}  // namespace CorvaPlayWindow

// The preview library's draw callback on its render thread; user is the window.
void Draw3DPosAndEZoomRect(int port, void* dc, void* user);

class CStreamPlayWindow : public QFrame
{
    Q_OBJECT

public:
    // The kinds of GetOtherStatus: bytes of the device's alarm-host status.
    enum EnumOtherStatus
    {
        OtherStatusSiren = 0,
        OtherStatusElecLocker = 1,
    };

    // The three selection borders; the style sheet colours them by object name.
    enum SelectedType
    {
        NotSelected = 0,
        Selected = 1,
        SelectedAndNoFocused = 2,
    };

    // The window offers instant playback when liveActions holds action 13.
    // The two host interfaces may be null and stay the host's. The bool is
    // not used.
    CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions,
                      QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
                      CLiveViewControllerPlugin* pControllerPlugin, CLiveViewPlaybackPlugin* pPlaybackPlugin,
                      QWidget* parent = nullptr, bool bUnused = false, int iClientLanguage = 0);
    ~CStreamPlayWindow() override;

    // Live view.
    bool StartLiveView(unsigned int uCameraID, Livecore::CBasePreview::StreamType enumStreamType);
    void StopLiveView();
    // Back from instant playback to live view; true stops the playback first.
    void GotoLiveView(bool bStopPlayback);
    void StopAlarmLivePlaybackView();
    // Forgets both host interfaces; hosts call it before they delete them.
    void Uninit();

    // Geometry and selection.
    void SetScaleType(corvane::ISystemConfig::DisplayScale enumScaleType);
    void SetPlayWindowSelected(bool bSelected);
    void SetSelectWindow();
    bool IsSelected() const { return m_bSelected; }
    void ShowCloseBtn(bool bShow);
    void HideToolbarAndCloseBtn();
    void setMainViewMultiShow(bool bShow);
    void SetToolbarConfig();
    void SetToolbarVislbe(bool bVisible);
    void SetFishEyeSoftExpandMode(bool bExpand);
    void SetLiveManualThermPoint(CLiveManualThermometryData* pData);
    // Opens (with a running preview) or closes the real-time temperature display.
    void SetEnableShowTherData(bool bEnable);
    CLiveManualThermometryData* GetLiveManualThermPoint() const { return m_pLiveManualThermometryData; }
    void SetFullScreenAction(CorvaGUIToolkit::CAction* pAction);
    void SetFullScreenState(bool bFullScreen);
    void SetGotoPlaybackActionName(const QString& strName);
    void SetExitState();
    void SetEmapMode();
    void SetPlayWindowEnableUpdate(bool bEnable);
    // Lays the live surface and the instant-playback window out by the scale.
    void SetViewWindowSize(bool bLive, bool bPlayback);
    void SetBorderColor(SelectedType enumType);

    // What hosts set directly on the window.
    void SetExchangeGroup(const void* pGroup) { m_pExchangeGroup = pGroup; }
    void SetWindowIndex(int iIndex) { m_iWindowIndex = iIndex; }
    int GetWindowIndex() const { return m_iWindowIndex; }
    void SetShowCloseBtnAllowed(bool bAllowed) { m_bShowCloseBtn = bAllowed; }
    void SetShowSelectBorder(bool bShow) { m_bShowSelectBorder = bShow; }
    void SetEnableDrag(bool bEnable) { m_bEnableDrag = bEnable; }
    void SetCheckBallLinkage(bool bCheck) { m_bCheckBallLinkage = bCheck; }

    // Questions.
    bool IsInstantPlayback() const;
    bool IsToolbarCanBeShow() const;
    bool IsMenuCanBeShow() const;
    bool IsZeroChannelFullScreen();
    bool IsZeroChannelOneWindow();
    bool IsVoiceTalk() const;
    std::string GetSkyletSession() const;
    CLiveViewController* GetLiveViewController() const { return m_pLiveViewController; }
    COnScreenPtzController* GetOnScreenPtzController() const { return m_pOnScreenPtzController; }
    // The camera of the running preview, or null.
    corvane::ICamera* PreviewCamera() const;

    // Cycle preview and cameras.
    bool StartCycle(const std::vector<unsigned int>& vecCameraIDs, Livecore::CBasePreview::StreamType enumStreamType,
                    int iInterval);
    unsigned int GetCycleGroupID() const;
    void StopSingalCycle();
    void RemoveCamera(unsigned int uCameraID);

    // Forwarded to the live-view controller.
    void ClearAllBuffer();
    void LiveViewSnapshot();
    void CustomSnapshot();
    void LiveViewPrintSnapshot();
    void LiveViewEmailSnapshot();
    void StartVoiceTalkCtrl();
    bool StopVoiceTalkCtrl();
    bool CheckDeviceTime();
    void SigleClick();

    // Live-view states shown on the bars, the tip and the stream-key panel.
    void SetLiveViewStartState(corvane::ICamera* pCamera);
    void SetLiveViewStopState(corvane::ICamera* pCamera);
    void SetReconnectSuccessState(corvane::ICamera* pCamera);
    void SetConnectFailedState(corvane::ICamera* pCamera, int iErrorModule, int iErrorCode);
    void SetConnectStopppedState(corvane::ICamera* pCamera, int iErrorModule, int iErrorCode);
    void SetStreamKeyIncorrect(bool bIncorrect, corvane::ICamera* pCamera);
    void SetRecordState(corvane::ICamera* pCamera = nullptr);
    void SetVoiceState(bool bOpen);
    void SetPreviewWindowInfo(QString strInfo);
    bool IsStreamKeyIncorrectErrorCode(int iErrorModule, int iErrorCode) const;
    bool SetAlarmState(corvane::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);

    // Device controls behind the menu.
    void ElecControl(bool bOpen);
    void SirenControl(bool bOpen);
    void UnlockDoor(int iUnlockType);
    void CheckTime();
    void CheckLiveViewCapability();
    void CheckBallLinkCapability();
    void SetVoiceTalkChannel();
    void SetProxyWebConfigEnable();
    bool IsSupportFishEyeAndVantixFuc();
    bool GetOtherStatus(int iUserID, CStreamPlayWindow::EnumOtherStatus enumKind, bool& bOn) const;

    // Show requests to the host, sent only while a camera is previewed.
    void ShowStreamState();
    void ShowStreamConfig();
    void ShowProxyWebConfig();
    void ShowMoreRemConfig();
    void ShowStreamVCAConfig();
    void ShowFishEyeWindow();

    // Vantix.
    void OpenVantixWindow();
    void CloseVantixWindow();
    void VantixAutoScan();
    static float SRVantixControlValueToStep(unsigned int uKind, int iSpeed);

    // Instant playback.
    void StartInstantPlayback(corvane::ICamera* pCamera, int iSeconds);
    void EmapStartInstantPlayback(corvane::ICamera* pCamera, int iSeconds, QDateTime dtReference);
    void EmapStopInstantPlayback();
    bool StartPlayback();
    bool GotoPlayback();
    bool EmapStartPlayback();
    bool EmapGotoPlayback();
    void StopInstantPlayback();
    void SetPlaybackSpeedState();

    // Mouse, PTZ and drops.
    void SetPtzControlWindow(CPTZControlWnd* pPanel);
    void PtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iSpeed, int iValue, bool bJudge3D);
    void PtzControl(tagKB3DPTZCONTROL* pControl, bool bFlag);
    void SetAcceptDropWindow(QList<QWidget*>& listWindows);
    bool IsAcceptableDrop(QObject* pSource) const;
    bool IsOutBorder(QPoint pt) const;
    QRect GetPictureRect() const;
    QRect GetPictureVisiableRect() const;
    void UpdateOnScreenPtzControlRectInfo();
    void GetStreamSize(int& iLiveWidth, int& iLiveHeight, int& iPlaybackWidth, int& iPlaybackHeight);
    static void GetShowWindowsSize(int iRatioWidth, int iRatioHeight, int iAreaWidth, int iAreaHeight, int& iWidth,
                                   int& iHeight);
    void DrawRectWithOpenGL();
    void DrawRect(void*& pDC);

signals:
    void SignalKeyEscPressed();
    void SignalOpenManualTrack(bool bOpened);
    void SignalPlayWindowSelected();
    void SignalPlayTypeChanged(bool bPlayback);
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalDropEvent(QDropEvent* pEvent);
    void SignalUpdateLiveViewState(CLiveViewEvent eventLiveView);
    void SignalUpdateSingalCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalUpdatePlaybackSoundState();
    void SignalLiveViewPlayWindowDoubleClick(int iClickX, int iClickY, bool bZeroChannel);
    void SignalShowStreamState(ID idCamera);
    void SignalShowStreamConfig(ID idCamera);
    void SignalProxyWebConfig(ID idCamera);
    void SignalMoreRemConfig(ID idCamera);
    void SignalShowStreamVCAConfig(ID idCamera);
    void SignalShowFishEyeWnd(ID idCamera);
    void SignalFishEyeSoftSnapshot();
    void SignalShowData(QPoint& pt);
    void SignalUnlockDoor(ID idCamera, uint uUnLockType);
    void SignalRecordFinishFileState();
    void SignalPlayClosedByBtn();

public slots:
    void OnMainWindowMove();
    void OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                   uint iVoiceChannel);
    void OnLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggle);
    void OnDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType);
    void OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumCheckActionType, bool bChecked);
    void OnPlaybackMenu(CorvaPlayWindow::PlaybackMenuParam struPlaybackMenuParam);
    void OnLiveManualThermometryCheckActionTriggered(
        CLiveViewMenuMgr::ManualThermomrtryActionType enumManualThermometryActionType, bool bChecked);
    void OnCloseBtnClicked();
    void OnToolBarButtonPressed();
    void OnShowMenu(QPoint ptShow);
    void OnGetOtherStatus();
    void OnUpdateVoiceTalkState(bool bTalk);
    void OnUpdateLiveViewState(CLiveViewEvent eventLiveView);
    void OnUpdateAlarmState(corvane::StrGUID guidAlarmChannel, std::string strAlarmPID,
                            corvane::Alarm::AlarmType enumAlarmType, bool bStart, QString strAlarmName);
    void OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void OnEZoomControl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY);
    void OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void OnRestoreMouseCursor();
    void OnPlaybackStarted();
    void OnPlaybackStopped();
    void OnPlaybackFailed();
    void OnPlaybackSoundOpened(bool bOpened);
    void OnPlaybackSoundValueChanged(uint uValue);
    void OnPlaybackRecord(bool bRecord);
    void OnPlaybackSpeedChanged(int iSpeed);
    void OnPlaybackResolutionChanged();
    void OnChangedToolBarHeight(int iChangedHeight);
    void OnChangedCustomPlayWindowToolBar(corvane::ToolbarStruct struToolbar);
    void OnVantixControl(int iCommand, int iSpeed);
    void OnVantixControlStop();
    void OnVantixVantixAutoScan(int iSpeed);
    void OnTimerAutoScan();
    void OnTimerPTZControl();
    void OnManualThermometryRects(QMap<int, CLiveManualThermometryData::LiveManualStruct> mapLiveManual);
    void OnManualThermometryData(std::vector<NVX_SDK_MANUAL_THERMOMETRY> vcManualThermometryData);
    void OnRealRects(QMap<int, QPolygon> vcPolygons);
    void OnCloseShow();
    bool DeleteManualTherData(corvane::ICamera* pCamera, NVX_SDK_MANUAL_THERMOMETRY& struLiveManual);
    void OnToolBarHide();

private slots:
    void OnMouseLeaveToolBar();

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    // Construction steps.
    void CreateOverlays();
    void CreateLiveSurface();
    void CreateCloseButton();
    void CreateMenus(QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions,
                     QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
                     int iClientLanguage);
    void CreateInstantPlaybackWindow();
    void CreateToolBar();
    void CreateControllers();
    void ConnectSignals();
    void ConnectInstantPlaybackWindow();

    // Shared steps.
    bool IsPreviewing() const;
    bool IsLiveViewCurrent() const;
    bool IsPlaybackCurrent() const;
    // Selected flag, signal, focus and border.
    void SelectWindow();
    // Re-opens the on-screen PTZ mode an earlier stop closed, if it is one to resume.
    void ResumeClosedPTZState();
    // Step 2 of a stop: the on-screen PTZ mode other than 0 and 5 is closed and remembered.
    void CloseActivePTZState();
    void CloseRealTemperatureDisplay();
    void CloseRealTemperatureCallbacks();
    void OpenRealTemperatureDisplay();
    void ToggleTemperatureDisplay();
    void ToggleManualThermometryShow();
    // The temperatures at a point of the live picture as a tool tip.
    void ShowTemperatureAt(QPoint p);
    static void HideTemperatureTip();
    static QString TemperatureText(int iRuleKind, const QString& strUnit, float fAverage, float fMaximum,
                                   float fMinimum, float fDifference, float fCurrent);
    // Deletes every manual rule under the point of the live picture; false
    // when there is no data object to delete them with.
    bool DeleteRulesAt(QPoint p);
    // The PTZ right (2) on the previewed camera; a refusal told when asked.
    bool CheckPtzRight(bool bTellRefusal);
    // The draw callback of the drags, registered in the modes that drag.
    void RegisterDragDrawing(bool bRegister);
    void ShowToolbarForMouse();
    void PlaceOverlays();
    // Hides the tool bar and close button when the cursor is outside the
    // window; whether it did.
    bool HideBarsAwayFromCursor();
    // The camera ID of the previewed camera for a show request; false without one.
    bool PreviewCameraID(ID& idCamera) const;
    void SetConnectState(corvane::ICamera* pCamera, int iErrorModule, int iErrorCode, const QString& strStatus);
    bool HandleStreamEncrypted(corvane::ICamera* pCamera);
    void ShowPlaybackSpeed();
    void SetSoundStateFromSurface();
    void ShowDoorButtons(corvane::ICamera* pCamera);
    void EditAccessPoint();
    // Whether the operator may switch the device's lock and siren, and run
    // its doors; a refusal is told by the client controller.
    bool CheckAlarmHostRight();
    bool CheckDoorRight();
    bool CheckCameraConfigRight(corvane::ICamera* pCamera);
    bool AssistantControl(int iKind, bool bOpen);
    // Lays one surface out by an aspect ratio (0 fills the area).
    QRect PictureRectFor(int iRatioWidth, int iRatioHeight) const;
    bool StartInstantPlaybackRange(corvane::ICamera* pCamera, std::int64_t tBegin, std::int64_t tEnd,
                                   std::int64_t tStart);
    bool IsInstantPlaybackCamera(corvane::ICamera* pCamera) const;
    std::int64_t DeviceOrLocalTime(corvane::ICamera* pCamera) const;

    const void* m_pExchangeGroup = nullptr;
    int m_iWindowIndex = -1;
    corvane::ICamera* m_pInstantPlaybackCamera = nullptr;
    bool m_bShowCloseBtn = true;
    bool m_bShowSelectBorder = true;
    QPushButton* m_pCloseBtn = nullptr;
    CStreamPlayStateBar* m_pStateBar = nullptr;
    CLiveViewEventTip* m_pLiveViewEventTip = nullptr;
    CorvaPlayWindow::CStreamKeyConfigWindow* m_pStreamKeyConfigWindow = nullptr;
    QWidget* m_pCurrentViewWidget = nullptr;
    QLabel* m_pLiveViewWindow = nullptr;
    CorvaPlayWindow::CInstantPlaybackDisplayWnd* m_pInstantPlaybackWnd = nullptr;
    int m_iPictureWidth = 0;
    int m_iPictureHeight = 0;
    int m_iPictureX = 0;
    int m_iPictureY = 0;
    bool m_bSelected = false;
    corvane::ISystemConfig::DisplayScale m_enumScaleType = corvane::ISystemConfig::kDisplayScaleFullScreen;
    bool m_bSupportInstantPlayback = false;
    QPoint m_ptPress;
    // Where the cursor rested when the window was last shown: until it moves
    // from there, an enter is the window appearing under it, not the mouse.
    std::optional<QPoint> m_ptCursorAtShow;
    QList<QWidget*> m_listAcceptDropWindow;
    int m_iInstantPlaybackOffset = 0;
    QDateTime m_dtEmapPlaybackTime;
    bool m_bEnableDrag = true;
    CLiveViewController* m_pLiveViewController = nullptr;
    CLiveViewMenuMgr* m_pLiveViewMenuMgr = nullptr;
    CorvaPlayWindow::CPlaybackMenuManager* m_pPlaybackMenuManager = nullptr;
    CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider* m_pToolBar = nullptr;
    COnScreenPtzController* m_pOnScreenPtzController = nullptr;
    // The host's panel; it may go before the window.
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    CThermometricData* m_pThermometricData = nullptr;
    CLiveViewControllerPlugin* m_pLiveViewControllerPlugin = nullptr;
    CLiveViewPlaybackPlugin* m_pLiveViewPlaybackPlugin = nullptr;
    bool m_bFishEyeSoftExpandMode = false;
    QMap<int, QPolygon> m_mapRealRects;
    bool m_bShowTemperature = false;
    bool m_bVantixExpanded = false;
    QTimer* m_pAutoScanTimer = nullptr;
    QTimer* m_pPtzControlTimer = nullptr;
    int m_iAutoScanSpeed = 0;
    CLiveManualThermometryData* m_pLiveManualThermometryData = nullptr;
    // The window's own manual thermometry data; a host's replacement stays the host's.
    CLiveManualThermometryData* m_pOwnManualThermometryData = nullptr;
    int m_iManualThermometryType = 0;
    QMap<int, CLiveManualThermometryData::LiveManualStruct> m_mapLiveManual;
    bool m_bToolbarVisible = true;
    bool m_bCheckBallLinkage = true;
    int m_iClientLanguage = 0;
    // A wheel PTZ step is running; wheel turns meanwhile are ignored.
    bool m_bWheelPtzStep = false;
};
