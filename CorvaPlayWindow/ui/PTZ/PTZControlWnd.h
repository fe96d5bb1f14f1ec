#pragma once

#include <string>
#include <vector>

#include <QFrame>
#include <QMetaType>
#include <QModelIndex>
#include <QPoint>

#include "Featrix/PTZParts.h"
#include "Livecore/PTZCtrlStream.h"
#include "NuvexSDK/PTZRecords.h"

class CPTZControl;
class QAbstractButton;
class QTimer;
class Ui_CPTZAddPatrolPath;
class Ui_CPTZControlClass;

namespace CorvaGUIToolkit {
class CPushButton;
class CTableDelegate;
}  // namespace CorvaGUIToolkit

namespace corvane {
class ICamera;
}

// The PTZ panel of the video-window module: one camera at a time, through
// its own command layer. The direction pad, lens, speed and keys drive the
// camera's movements; the auxiliary strip its light, wiper, 3D positioning
// and the other functions; the tabs its presets, patterns and patrols. Panels
// on one camera keep in step through the panel registry (CPTZMgr). Nothing is
// sent while the content frame is disabled. GUI thread.
class CPTZControlWnd : public QFrame
{
    Q_OBJECT

public:
    enum PtzControlType
    {
        FocusNear = 1,
        FocusFar = 2,
        ZoomIn = 3,
        ZoomOut = 4,
        IrisOpen = 5,
        IrisClose = 6,
        Light = 7,
        Wiper = 8,
        AutoScan = 9,
        TiltUp = 10,
        UpRight = 11,
        PanRight = 12,
        DownRight = 13,
        TiltDown = 14,
        DownLeft = 15,
        PanLeft = 16,
        UpLeft = 17,
        OneKeyFocus = 18,
        ResetPosition = 19,
        GotoPreset = 20,
        RunPatrol = 21,
        RunPattern = 22,
        RunSelectedPattern = 36,
    };

    // The per-channel states the registry fans out.
    enum CChannelPTZState
    {
        StateAutoScan = 1,
        StateLight = 3,
        StateWiper = 4,
        StatePreset = 5,
        StateDeicing = 6,
    };

    static constexpr int kPresetRecords = 300;

    // Every host here passes false for the three flags.
    CPTZControlWnd(QWidget* parent, bool bReducedPanel = false, bool bHostDrivenPtz = false,
                   bool bUseAbilityCache = false);
    ~CPTZControlWnd() override;

    // Camera binding and abilities.
    bool SetCamera(corvane::ICamera* pCamera, const std::string& cloudSession);
    // Enabling leaves the controls disabled for a camera whose device said it
    // has no PTZ: nothing there could move.
    void SetEnableControl(bool bEnable);
    bool IsEnableControl() const;
    bool GetAbilityFromDevice(corvane::ICamera* pCamera);
    bool IsNeedGetAbilityFromDevice(corvane::ICamera* pCamera);
    bool GetAbilityFromCache(corvane::ICamera* pCamera);
    void InitPTZTables();
    void InitWidgetUi(bool bReducedPanel, bool bHostDrivenPtz);
    void SetBtnsTooltip();
    void SetIsAutoScan(bool on);
    void SetIsPTZScan(bool running);

    // Control dispatch.
    bool PtzControl(CPTZControlWnd::PtzControlType type, bool bStop, int index, int speed,
                    bool bNeedJudge3DPTZAbility, const std::string& session);
    bool PtzControl(tagKB3DPTZCONTROL* record, bool bStop);
    bool PtzControlPrivate(unsigned int command, unsigned int param, int speed);
    bool PtzControlPrivate(const std::string& session, unsigned int command, unsigned int param, int speed);
    bool PtzControlPrivate(tagKB3DPTZCONTROL* record, bool bStop);
    bool CallPtzBasicFunc(tagKB3DPTZCONTROL* record, bool bStop);
    bool CallPtzBasicFunc(unsigned int command, unsigned int stop, int speed);
    bool CallPtzBasicFunc(const std::string& session, unsigned int command, unsigned int stop, int speed);
    void StopAutoPatternPatrol3DPos(bool autoScan, bool pattern, bool patrol, bool position3D);
    bool ChangeAutoTurnState(const std::string& session);
    bool ChangeLightState(const std::string& session);
    bool ChangeWiperState(const std::string& session);
    bool CallPreset(unsigned int preset);
    void UpdatePatrolBtnState();
    bool PTZSelZoomIn(NVX_POINT_FRAME* frame);
    bool PTZ3DPositionControl(int x1, int y1, int x2, int y2);
    bool ManualTrackControl(float x1, float y1, float x2, float y2, int type);
    int GetLinkageStatus();
    void SetLinkageStatus(bool on);
    void SetBallLinkage(bool on);
    void SetPtzSpeed(bool up);
    int GetPTZCommand(QObject* widget) const;

    // Auxiliary functions and states.
    void UpdateState(CPTZControlWnd::CChannelPTZState state, int index);
    void SetManualTrack(bool on);
    void Set3DPosition(bool on);
    void ClosePtzWnd();
    bool GetManualFaceSnapStatus();
    bool ChangeManualFaceSnap() { return true; }
    void UpdateAutoTurnState();
    void UpdateLightState();
    void UpdateWiperState();
    void UpdateDeicingState();
    void Update3DPositionState();
    void UpdateManualTrackState();
    void UpdateManualFaceSnap();
    bool ChangeDeicingState();
    bool Is3DPosition() const { return m_b3DPosition; }
    bool IsManualTrack() const { return m_bManualTrack; }

    // Presets.
    void InitPresetTable();
    void GetPresetInfo();
    QString GetPresetName(int number, bool bDefault) const;
    void AddPTZPreset(const Livecore::FishEyePresetInfo& info);
    static void MoveWndAtSuitedPos(QWidget* anchor, QWidget* wnd);

    // Patterns and patrols.
    void AddPatternID();
    void UpdateBtnsPattern();
    void InitPatrolTable();
    void DisplayPatrolPreset();
    void GetPatrolInfo();
    void AddPatrolPath(const QModelIndex& index);
    void DeletePatrolPath(const QModelIndex& index);
    void ModifyPatrolPath(const QModelIndex& index);
    void EditPatrolPath(const QModelIndex& index);
    void InitPatrolPathCfgDlg(Ui_CPTZAddPatrolPath* form);
    // False with a message when a field is empty.
    bool GetPatrolPathInfo(QString& name, int& preset, int& dwell, int& speed);
    bool SavePatrolPathInfo(CPTZControl* control, int route, int point, int preset, int dwell, int speed);
    void GetFishEyeCuriseInfo(std::vector<Livecore::FishEyeCruisePtInfo>& points);
    int GetPresetIndexByPatrolRow(int row) const;
    int GetPresetIndexByPresetNum(int index) const;
    void DisplayManualTrace() {}

    Ui_CPTZControlClass* Form() const { return m_pUi; }
    int PresetCount() const { return m_iPresetCount; }
    const tagNVX_PRESET_NAME* PresetNames() const { return m_presetNames; }
    bool IsVantixEye() const { return m_bVantixEye; }

    // The panel's command layer, owned; its camera is the bound one.
    CPTZControl* m_pPTZControl = nullptr;

signals:
    bool UpdateBtnsStateSig();
    bool UpdateTableSig();
    bool SetDefaultTableSig();
    void SignalPTZWndClosed();
    void SignalOpen3DPos(bool bOpen);
    void SignalOpenManualTrack(bool bOpen);
    void ClosePresetDlg();
    void SignalNeedGetAbilityFromDevice();
    void SignalUpdateAbility();
    void SignalShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo);
    void SignalPTZControlStart(int iCommand, int iSpeed);
    void SignalPTZControlStop();
    void SignalPTZAutoScanClicked(int iSpeed);
    void SignalSetPreset(int iPresetNum);
    void SignalCallPreset(int iPresetNum);
    void SignalRunPratrol();
    void SinalStopPratrol();
    void SignalVantixControl(int iCommand, int iSpeed);
    void SignalVantixControlStop();
    void SignalVantixAutoScanClicked(int iSpeed);

public slots:
    void OnUpdateBtnsState();
    void OnUpdateTable();
    void OnAutoTurn();
    void OnClickBtn3D();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void OnClickManualTrack();
    void OnClickBtnMenu();
    void OnClickBtnCurise();
    void OnClickBtnLightHouse();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnUpdateDeicingIcon();
    void OnClickBtnDeicing();
    void OnClickBtnManualFaceSnap();
    void OnTabChanged(int iTabIndex);
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();
    void OnSetTablesDefault();
    void OnClickBtnPresetEdit();
    void OnClickBtnPresetRemove();
    void OnClickBtnPresetRun();
    void OnClickBtnPresetAdd();
    void OnAddPreset(QString strName, int iPreset, QPoint point);
    void OnDoubleClickedPreset(const QModelIndex& index);
    void OnSavePresetData(QString strName, int iPreset, QPoint point);
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();
    void OnPatrolTableClicked(const QModelIndex& index);
    void OnDoubleClickedPatrol(const QModelIndex& index);
    void OnClickBtnPatrolEdit();
    void OnChangePatrolRoute(int index);
    void ClearCurrentPattern();
    void ClearAllPattern();
    void OnUpdateAfterGetAbility();
    void OnShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Connect();
    void FillAuxiliaryStrip();
    bool HasValidCamera() const;
    // Host-driven, or a valid camera.
    bool IsUsable() const;
    bool IsCloudCamera() const;
    void SetPressed(QWidget* button, bool pressed);
    // Light and wiper: the command's start or stop, then the channel's note.
    bool ChangeSwitch(unsigned int command, bool on, void (CPTZControl::*note)(bool), CChannelPTZState state,
                      const std::string& session);
    // A running function's button blinks between its two icons.
    void ShowRunning(QAbstractButton* button, bool on, const char* onIcon, const char* offIcon, QTimer* blink,
                     int periodMs);
    // Writes a fish-eye route point; false at the first refused call.
    bool WriteFishEyePoint(int point, int preset, int dwell, int speed);
    void RefuseForCloud();
    bool Decide3DPTZ(corvane::ICamera* camera, bool saveBoth);
    bool ValidPresetRow(const QModelIndex& index) const;
    QString DecodeName(const tagNVX_PRESET_NAME& record) const;
    bool IsDuplicateName(const QString& name, int rows, int skipRow) const;
    int PatrolMaxPoints() const;
    int PatrolRoute() const;
    // Row p shows a point: its button, number, name, dwell, speed and preset.
    void SetPatrolRow(int row, const QString& name, int dwell, int speed, int preset);
    void AppendPatrolAddRow();
    // Writes one point; false at the first refused call.
    bool WritePatrolPoint(int point, int preset, int dwell, int speed);
    // Runs the point dialog for a new point (row -1) or row's point: false
    // when it is not accepted, else what it holds.
    bool RunPatrolPointDialog(const QString& title, int row, QString& name, int& preset, int& dwell, int& speed);
    const Livecore::FishEyePresetInfo* FishEyePreset(int index) const;

    int m_iPresetCount = 255;
    Ui_CPTZControlClass* m_pUi = nullptr;
    Ui_CPTZAddPatrolPath* m_pUiAddPatrolPath = nullptr;
    QTimer* m_pTimerLight = nullptr;
    QTimer* m_pTimerWiper = nullptr;
    QTimer* m_pTimerDeicing = nullptr;
    CorvaGUIToolkit::CTableDelegate* m_pPatrolTableDelegate = nullptr;
    Featrix::Track m_trackAbility;
    Featrix::Preset m_presetAbility;
    Featrix::Patrol m_patrolAbility;
    Featrix::Pattern m_patternAbility;
    Featrix::OptElement<std::string> m_wiperStatusAbility;
    bool m_bReducedPanel = false;
    bool m_bHostDrivenPtz = false;
    bool m_b3DPosition = false;
    bool m_bManualTrack = false;
    bool m_bBallLinkage = false;
    bool m_bPresetNamesRead = false;
    bool m_bOneTouchCruise = false;
    bool m_bOneTouchPark = false;
    bool m_bVantixEye = false;
    bool m_bManualFaceSnap = false;
    tagNVX_PRESET_NAME m_presetNames[kPresetRecords];
    std::vector<Livecore::FishEyePresetInfo> m_vecFishEyePresets;
    bool m_bUseAbilityCache = false;
    std::string m_strCloudSession;
    bool m_bCloudCamera = false;
    // The bound camera has no PTZ: its ability says none, or the device
    // refused the query as one it has no PTZ for (codes 23 and 1000).
    bool m_bNoPtz = false;
};

Q_DECLARE_METATYPE(CPTZControlWnd::PtzControlType)
