#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QPoint;
class QWidget;

namespace CorvaGUIToolkit {
class CAction;
class CMenu;
}  // namespace CorvaGUIToolkit

// The right-click menu of a video window during live view. The window hands
// it the action kinds its host wants; the menu builds its actions once, in a
// fixed order, and turns a chosen action into a signal carrying its kind. The
// live-view controller enables, hides and relabels the actions through it,
// and the tool bar links its buttons to the same action objects. Every menu
// and action is a child of the parent window, which deletes them.
class CLiveViewMenuMgr : public QObject
{
    Q_OBJECT

public:
    // Plain numbers travel between hosts, windows and controllers: keep them.
    enum LiveViewActionType
    {
        ActionNone = 0,
        ActionElecLocker = 1,   // electric lock of the device (toggle)
        ActionSiren = 2,        // siren of the device (toggle, checkable)
        ActionStopPreview = 3,  // stop or start live view
        ActionSnapshot = 4,
        ActionOtherSnapshot = 5,  // asks for the snapshot sub-menu (8 and 6)
        ActionCustomSnapshot = 6,
        ActionPrintSnapshot = 7,
        ActionEmailSnapshot = 8,
        ActionRecord = 9,        // manual recording on/off
        ActionWindowPTZ = 10,    // on-screen PTZ on/off
        ActionEZoom = 11,        // electronic zoom on/off
        ActionTrack = 12,        // target tracking enable/disable
        ActionPlayback = 13,     // instant playback, with a relay time
        ActionVoiceTalk = 14,    // voice talk with the device
        ActionIPVoiceTalk = 15,  // voice talk with the IP camera
        ActionSound = 16,        // live sound on/off
        ActionCameraState = 17,
        ActionRemoteConfig = 18,
        ActionVCAConfig = 19,
        ActionSyncTime = 20,
        ActionFishEyeExpansion = 21,
        ActionBallLinkage = 22,
        ActionUnused23 = 23,
        ActionIntercomUnlock = 24,  // door of an intercom device, unlock type 0
        ActionIntercomWorkStatus = 25,
        ActionUnlock = 26,       // unlock type 0
        ActionUnlockType1 = 27,  // unlock type 1
        ActionUnused28 = 28,
        ActionVantixExpand = 29,  // panoramic or normal view
        ActionManualThermometry = 30,
        ActionManualTemperatureDisplay = 31,
        ActionTemperatureDisplay = 32,
        ActionAccessPoint = 33,
        ActionDoorControl = 34,
        ActionDoorCommand1On = 35,
        ActionDoorCommand1Off = 36,
        ActionDoorCommand2On = 37,
        ActionDoorCommand2Off = 38,
        ActionProxyWebConfig = 39,
        ActionAdvancedConfig = 40,  // in the Config sub-menu
    };
    Q_ENUM(LiveViewActionType)

    // The fire-detection overlay items of a thermal camera.
    enum CheckActionType
    {
        CheckNone = 0,
        CheckFire1 = 1,
        CheckFire2 = 2,
        CheckFire3 = 3,
        CheckFire4 = 4,
    };
    Q_ENUM(CheckActionType)

    enum ManualThermomrtryActionType
    {
        ManualThermometryNone = 0,
        ManualThermometryCancel = 1,  // delete a measuring rule by clicking it
        ManualThermometryPoint = 2,
        ManualThermometryRegion = 3,
    };
    Q_ENUM(ManualThermomrtryActionType)

    explicit CLiveViewMenuMgr(QWidget* parent);
    ~CLiveViewMenuMgr() override;

    // Builds the menu; only the first call builds the main menu.
    void CreateMenu(QList<CLiveViewMenuMgr::LiveViewActionType> listActionType);
    // Runs the main menu modally; the flag is not used.
    void ShowMenu(const QPoint& globalPos, bool bFlag = false);

    CorvaGUIToolkit::CAction* GetAction(LiveViewActionType enumActionType) const;
    void SetActionEnable(LiveViewActionType enumActionType, bool bEnable);
    void SetActionVisiable(LiveViewActionType enumActionType, bool bVisiable);
    // The on/off state stored by SetWindowPTZState and SetEZoomState.
    bool GetActionState(LiveViewActionType enumActionType) const;

    CorvaGUIToolkit::CMenu* GetPlaybackRelayTimeMenu() const;
    CorvaGUIToolkit::CMenu* GetManualThermoemtryMenu() const;
    CorvaGUIToolkit::CMenu* GetVoiceTalkChannelMenu() const;
    CorvaGUIToolkit::CAction* GetDoorAction() const;

    void SetStreamStateActionName(const QString& strName);
    void SetGotoPlaybackActionName(const QString& strName);
    // The owner of the full-screen action handles it; the menu only shows it last.
    void SetFullScreenAction(CorvaGUIToolkit::CAction* pAction);

    void AddSirenAction();
    void RemoveSirenAction();
    void AddElecLockerAction();
    void RemoveElecLockerAction();

    // With the proxy-web ability, Config opens a sub-menu holding "Advanced".
    void SetProxyWebConfigEnabled(bool bEnabled);
    void SetVoiceTalkMenu(unsigned int uCount);
    void ChangeVoiceTalkMenu(bool bChange);
    void InitFireInfoEnable(bool bEnable);
    void SetFullScreenState(bool bFullScreen);
    void SetClientLanguageType(int iLanguageType);
    bool IsShowManualThermometry() const;
    bool GetShowManualThermomtryData() const;

    void SetLiveViewState(bool bLiveView);
    void SetRecordState(bool bRecord);
    void SetWindowPTZState(bool bOpen);
    void SetEZoomState(bool bOpen);
    void SetTrackState(bool bTrack);
    void SetSoundState(bool bOpen);
    void SetManulTraceState(bool bStart);
    void SetSirenActionCheckState(bool bChecked);
    void SetElecActionCheckState(bool bChecked);
    void SetVoiceTalkState(bool bTalk);
    void SetIPVoiceTalkState(bool bTalk);
    void SetVantixExpandState(bool bExpand);
    void SetTemperatureState(bool bShow);
    void SetManualThermoemtryShowState(bool bShow);
    // 0 idle, 1 cancel, 2 point, 3 region; any other state changes nothing.
    void SetManualThermometryState(int iState);

    // The main menu; the window connects its aboutToShow().
    CorvaGUIToolkit::CMenu* m_pMainMenu = nullptr;

signals:
    void SignalLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                       uint iVoiceChannel);
    void SignalLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggled);
    void SignalMenuShow();
    void SignalLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumActionType, bool bChecked);
    void SignalLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType enumActionType,
                                                         bool bChecked);
    void SignalDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType);

public slots:
    void OnActionTriggered();
    void OnActionToggled(bool bToggle);
    // This menu builds no check, manual-thermometry or door entries, so these
    // slots map any action to 0.
    void OnCheckActionTriggered(bool bChecked);
    void OnManualThermometryActionTriggered(bool bChecked);
    void OnDoorActionTriggered();
    void SetElecState(bool bOpen);
    void SetSirenState(bool bOpen);

private:
    static constexpr int kActionKindCount = ActionAdvancedConfig + 1;

    QObject* ActionOwner();
    CorvaGUIToolkit::CAction* SenderAction() const;
    void AddMainMenuAction(LiveViewActionType enumActionType, bool bEnabled);
    void CreateRelayTimeMenu();
    void CreateSnapshotMenu();
    void BuildMainMenu(const QList<LiveViewActionType>& listActionType);
    bool MenuHolds(const CorvaGUIToolkit::CAction* pAction) const;
    void InsertBeforeFirstAction(CorvaGUIToolkit::CAction* pAction);
    void RemoveFromMenu(CorvaGUIToolkit::CAction* pAction);
    void ApplyOnOffLook(LiveViewActionType enumActionType, bool bOn);
    void SetActionChecked(LiveViewActionType enumActionType, bool bChecked);
    LiveViewActionType KindOf(CorvaGUIToolkit::CAction* pAction, int* pRelayTime) const;

    QWidget* m_pParent = nullptr;
    bool m_bEmptyList = false;
    bool m_bPlayback = false;
    bool m_bFullScreen = false;
    bool m_bManualThermometry = false;
    bool m_bShowManualThermometry = true;
    bool m_bShowManualThermometryData = true;

    // One pointer per kind, null for the kinds this menu does not build.
    CorvaGUIToolkit::CAction* m_pActions[kActionKindCount] = {};
    QList<CorvaGUIToolkit::CAction*> m_listRelayTimeActions;
    CorvaGUIToolkit::CMenu* m_pSnapshotMenu = nullptr;
    CorvaGUIToolkit::CMenu* m_pRelayTimeMenu = nullptr;
    CorvaGUIToolkit::CMenu* m_pConfigMenu = nullptr;
    // Owned elsewhere; forgotten here should its owner delete it.
    QPointer<CorvaGUIToolkit::CAction> m_pFullScreenAction;
    int m_iClientLanguageType = 0;
};
