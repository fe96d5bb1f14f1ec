// The live-view menu's looks by state and the slots that turn a chosen
// action into a signal with its kind. Setters act only on built actions.
#include <QVariant>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgrLooks.h"

void CLiveViewMenuMgr::ApplyOnOffLook(LiveViewActionType enumActionType, bool bOn)
{
    CorvaGUIToolkit::CAction* action = m_pActions[enumActionType];
    const live_view_menu::OnOffLook* look = live_view_menu::FindOnOffLook(enumActionType);
    if (!action || !look) {
        return;
    }
    if (bOn) {
        live_view_menu::SetLook(action, look->onText, look->onIcon);
    } else {
        live_view_menu::SetLook(action, look->offText, look->offIcon);
    }
}

void CLiveViewMenuMgr::SetActionChecked(LiveViewActionType enumActionType, bool bChecked)
{
    if (CorvaGUIToolkit::CAction* action = m_pActions[enumActionType]) {
        action->setChecked(bChecked);
    }
}

void CLiveViewMenuMgr::SetLiveViewState(bool bLiveView)
{
    ApplyOnOffLook(ActionStopPreview, bLiveView);
}

void CLiveViewMenuMgr::SetRecordState(bool bRecord)
{
    ApplyOnOffLook(ActionRecord, bRecord);
}

void CLiveViewMenuMgr::SetWindowPTZState(bool bOpen)
{
    ApplyOnOffLook(ActionWindowPTZ, bOpen);
    if (CorvaGUIToolkit::CAction* action = m_pActions[ActionWindowPTZ]) {
        action->setData(bOpen);
    }
}

void CLiveViewMenuMgr::SetEZoomState(bool bOpen)
{
    ApplyOnOffLook(ActionEZoom, bOpen);
    if (CorvaGUIToolkit::CAction* action = m_pActions[ActionEZoom]) {
        action->setData(bOpen);
    }
}

void CLiveViewMenuMgr::SetTrackState(bool bTrack)
{
    ApplyOnOffLook(ActionTrack, bTrack);
}

void CLiveViewMenuMgr::SetSoundState(bool bOpen)
{
    ApplyOnOffLook(ActionSound, bOpen);
}

void CLiveViewMenuMgr::SetManulTraceState(bool bStart)
{
    ApplyOnOffLook(ActionBallLinkage, bStart);
}

void CLiveViewMenuMgr::SetSirenState(bool bOpen)
{
    ApplyOnOffLook(ActionSiren, bOpen);
}

void CLiveViewMenuMgr::SetSirenActionCheckState(bool bChecked)
{
    SetActionChecked(ActionSiren, bChecked);
}

void CLiveViewMenuMgr::SetElecState(bool bOpen)
{
    ApplyOnOffLook(ActionElecLocker, bOpen);
}

void CLiveViewMenuMgr::SetElecActionCheckState(bool bChecked)
{
    SetActionChecked(ActionElecLocker, bChecked);
}

void CLiveViewMenuMgr::SetVoiceTalkState(bool bTalk)
{
    ApplyOnOffLook(ActionVoiceTalk, bTalk);
}

void CLiveViewMenuMgr::SetIPVoiceTalkState(bool bTalk)
{
    ApplyOnOffLook(ActionIPVoiceTalk, bTalk);
}

void CLiveViewMenuMgr::SetVantixExpandState(bool bExpand)
{
    ApplyOnOffLook(ActionVantixExpand, bExpand);
}

void CLiveViewMenuMgr::SetTemperatureState(bool bShow)
{
    ApplyOnOffLook(ActionTemperatureDisplay, bShow);
}

void CLiveViewMenuMgr::SetManualThermoemtryShowState(bool bShow)
{
    if (!m_pActions[ActionManualTemperatureDisplay]) {
        return;
    }
    ApplyOnOffLook(ActionManualTemperatureDisplay, bShow);
    m_bShowManualThermometry = bShow;
    m_bShowManualThermometryData = bShow;
}

void CLiveViewMenuMgr::SetManualThermometryState(int iState)
{
    CorvaGUIToolkit::CAction* action = m_pActions[ActionManualThermometry];
    if (!action || iState < 0 || iState >= live_view_menu::ManualThermometryLookCount()) {
        return;
    }
    const live_view_menu::BuiltLook& look = live_view_menu::ManualThermometryLook(iState);
    live_view_menu::SetLook(action, look.text, look.icon);
}

CorvaGUIToolkit::CAction* CLiveViewMenuMgr::SenderAction() const
{
    return qobject_cast<CorvaGUIToolkit::CAction*>(sender());
}

// Relay-time entries give instant playback with their time; the full-screen
// entry belongs to its owner and gives nothing.
CLiveViewMenuMgr::LiveViewActionType CLiveViewMenuMgr::KindOf(CorvaGUIToolkit::CAction* pAction, int* pRelayTime) const
{
    *pRelayTime = -1;
    const int iRelayIndex = m_listRelayTimeActions.indexOf(pAction);
    if (iRelayIndex >= 0) {
        if (!m_bPlayback) {
            return ActionNone;
        }
        *pRelayTime = live_view_menu::RelayTimeSeconds(iRelayIndex);
        return ActionPlayback;
    }
    // The siren and the Playback holder are not choices of their own.
    for (int kind = ActionElecLocker; kind < kActionKindCount; ++kind) {
        if (kind != ActionSiren && kind != ActionPlayback && pAction == m_pActions[kind]) {
            return static_cast<LiveViewActionType>(kind);
        }
    }
    return ActionNone;
}

void CLiveViewMenuMgr::OnActionTriggered()
{
    CorvaGUIToolkit::CAction* action = SenderAction();
    if (!action || action == m_pFullScreenAction) {
        return;
    }
    int iRelayTime = -1;
    const LiveViewActionType kind = KindOf(action, &iRelayTime);
    // No voice-channel entries are built, so every choice goes to channel 1.
    emit SignalLiveViewActionTriggered(kind, iRelayTime, 1);
}

void CLiveViewMenuMgr::OnActionToggled(bool bToggle)
{
    const CorvaGUIToolkit::CAction* action = SenderAction();
    if (!action) {
        return;
    }
    LiveViewActionType kind = ActionNone;
    if (action == m_pActions[ActionElecLocker]) {
        kind = ActionElecLocker;
    } else if (action == m_pActions[ActionSiren]) {
        kind = ActionSiren;
    }
    emit SignalLiveViewActionToggled(kind, bToggle);
}

void CLiveViewMenuMgr::OnCheckActionTriggered(bool bChecked)
{
    if (SenderAction()) {
        emit SignalLiveViewCheckActionTriggered(CheckNone, bChecked);
    }
}

void CLiveViewMenuMgr::OnManualThermometryActionTriggered(bool bChecked)
{
    if (SenderAction()) {
        emit SignalLiveManualThermometryCheckActionTriggered(ManualThermometryNone, bChecked);
    }
}

void CLiveViewMenuMgr::OnDoorActionTriggered()
{
    if (SenderAction()) {
        emit SignalDoorActionTriggered(ActionNone);
    }
}
