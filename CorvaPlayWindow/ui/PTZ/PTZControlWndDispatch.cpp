// The PTZ panel's control dispatch: panel commands to device commands, the
// speeds, the toggles, 3D PTZ support, and the mouse and key bindings.
#include <QKeyEvent>
#include <QMouseEvent>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PTZMgr.h"
#include "CorvaPlayWindow/ui/PTZ/PTZShared.h"
#include "Dataloom/InformationMgr.h"
#include "Featrix/PlaybackCapability.h"
#include "Featrix/SmartCapability.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

using ptz_panel::Information;

constexpr int kNoLogin = -1;

// Panel command -> device command (0: none).
unsigned int DeviceCommand(CPTZControlWnd::PtzControlType type)
{
    switch (type) {
        case CPTZControlWnd::FocusNear:
            return 13;
        case CPTZControlWnd::FocusFar:
            return 14;
        case CPTZControlWnd::ZoomIn:
            return 11;
        case CPTZControlWnd::ZoomOut:
            return 12;
        case CPTZControlWnd::IrisOpen:
            return 15;
        case CPTZControlWnd::IrisClose:
            return 16;
        case CPTZControlWnd::Light:
            return 2;
        case CPTZControlWnd::Wiper:
            return 3;
        case CPTZControlWnd::AutoScan:
            return 29;
        case CPTZControlWnd::TiltUp:
            return 21;
        case CPTZControlWnd::UpRight:
            return 26;
        case CPTZControlWnd::PanRight:
            return 24;
        case CPTZControlWnd::DownRight:
            return 28;
        case CPTZControlWnd::TiltDown:
            return 22;
        case CPTZControlWnd::DownLeft:
            return 27;
        case CPTZControlWnd::PanLeft:
            return 23;
        case CPTZControlWnd::UpLeft:
            return 25;
        case CPTZControlWnd::GotoPreset:
            return 39;
        case CPTZControlWnd::RunPatrol:
            return 37;
        case CPTZControlWnd::RunPattern:
            return 36;
        default:
            return 0;
    }
}

bool IsBasic(unsigned int command)
{
    return (command >= 11 && command <= 16) || (command >= 21 && command <= 28);
}

bool Judges3D(unsigned int command)
{
    return command == 11 || command == 12 || (command >= 21 && command <= 28);
}


}  // namespace

bool CPTZControlWnd::Decide3DPTZ(corvane::ICamera* camera, bool saveBoth)
{
    const std::string serial = camera->GetSN();
    const std::string version = camera->GetSoftwareVersion();
    const int login = camera->GetUserID();
    const int channel = camera->GetChannelNo();
    bool supported = false;
    if (!Featrix::BasicCapability::GetIsSupper3DPTZAbility(supported, serial, version)) {
        Featrix::BasicCapability capability{std::string()};
        Featrix::CapabilityError error;
        if (Featrix::BasicCapability::GetBasicCapability(capability, error, login)) {
            supported = capability.b3DPTZ;
            if (!saveBoth)
                Featrix::BasicCapability::SaveIsSupper3DPTZAbility(supported, serial, version);
        }
    }
    if (!saveBoth && supported)
        return true;
    bool channelAnswer = false;
    if (Featrix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(channelAnswer, serial, version, channel)) {
        supported = channelAnswer;
    } else {
        Featrix::DynChannelAbility ability{std::string()};
        unsigned int word = 0;
        if (Featrix::DynChannelAbility::GetDynChannelAbility(ability, word, login, channel)) {
            supported = ability.b3DPTZ;
            if (!saveBoth)
                Featrix::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(supported, serial, version, channel);
        }
    }
    if (saveBoth) {
        Featrix::BasicCapability::SaveIsSupper3DPTZAbility(supported, serial, version);
        Featrix::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(supported, serial, version, channel);
    }
    return supported;
}

bool CPTZControlWnd::PtzControl(CPTZControlWnd::PtzControlType type, bool bStop, int index, int speed,
                                bool bNeedJudge3DPTZAbility, const std::string& session)
{
    if (int(type) == 0 || !HasValidCamera() || !IsEnableControl())
        return false;
    corvane::ICamera* camera = m_pPTZControl->m_pCamera;
    if (camera->GetUserID() == kNoLogin && session.empty())
        return false;
    switch (type) {
        case OneKeyFocus:
            m_pPTZControl->PTZOneKeyFocus();
            return false;
        case ResetPosition:
            m_pPTZControl->PTZResetPosition();
            return false;
        case RunSelectedPattern: {
            const int pattern = m_pUi->combPatternID->currentData().toInt();
            StopAutoPatternPatrol3DPos(true, true, false, false);
            if (m_pPTZControl->PTZTrackEx(36, pattern)) {
                m_pPTZControl->SetRunPattern(true);
                UpdateBtnsPattern();
            }
            return false;
        }
        default:
            break;
    }
    const unsigned int command = DeviceCommand(type);
    if (command == 0)
        return false;
    unsigned int param = bStop ? 1 : 0;
    if (type == GotoPreset || type == RunPatrol)
        param = unsigned(index);
    if (bNeedJudge3DPTZAbility && Judges3D(command) && Decide3DPTZ(camera, true))
        return true;
    return session.empty() ? PtzControlPrivate(command, param, speed)
                           : PtzControlPrivate(session, command, param, speed);
}

bool CPTZControlWnd::PtzControl(tagKB3DPTZCONTROL* record, bool bStop)
{
    if (!record || !HasValidCamera() || !IsEnableControl())
        return false;
    corvane::ICamera* camera = m_pPTZControl->m_pCamera;
    if (camera->GetUserID() == kNoLogin)
        return false;
    if (!Decide3DPTZ(camera, false) || bStop)
        return false;
    StopAutoPatternPatrol3DPos(true, true, true, false);
    return m_pPTZControl->PTZControl(record, false);
}

bool CPTZControlWnd::PtzControlPrivate(unsigned int command, unsigned int param, int speed)
{
    switch (command) {
        case 36:
            if (m_pPTZControl->IsRecordPattern()) {
                Information()->ShowMessageInfo(tr("Information"), tr("Please stop recording pattern!"), this);
                return false;
            }
            StopAutoPatternPatrol3DPos(true, false, true, false);
            if (!m_pPTZControl->PTZTrack(36))
                return false;
            m_pPTZControl->SetRunPattern(true);
            UpdateBtnsPattern();
            return true;
        case 37:
            StopAutoPatternPatrol3DPos(true, true, false, false);
            if (!m_pPTZControl->PTZPatrol(37, static_cast<unsigned char>(param), 0, 0))
                return false;
            m_pPTZControl->SetRunPatrol(true);
            UpdatePatrolBtnState();
            return true;
        case 39:
            return CallPreset(param);
        default:
            return PtzControlPrivate(std::string(), command, param, speed);
    }
}

bool CPTZControlWnd::PtzControlPrivate(const std::string& session, unsigned int command, unsigned int param,
                                       int speed)
{
    switch (command) {
        case 2:
            return ChangeLightState(session);
        case 3:
            return ChangeWiperState(session);
        case 29:
            return ChangeAutoTurnState(session);
        default:
            break;
    }
    if (!IsBasic(command))
        return false;
    if (speed <= 0)
        speed = m_pUi->m_pSliderSpeed->value();
    return CallPtzBasicFunc(session, command, param, speed);
}

bool CPTZControlWnd::PtzControlPrivate(tagKB3DPTZCONTROL* record, bool bStop)
{
    return record && CallPtzBasicFunc(record, bStop);
}

bool CPTZControlWnd::CallPtzBasicFunc(tagKB3DPTZCONTROL* record, bool bStop)
{
    if (bStop)
        return false;
    StopAutoPatternPatrol3DPos(true, true, true, false);
    return m_pPTZControl->PTZControl(record, false);
}

bool CPTZControlWnd::CallPtzBasicFunc(unsigned int command, unsigned int stop, int speed)
{
    return CallPtzBasicFunc(std::string(), command, stop, speed);
}

bool CPTZControlWnd::CallPtzBasicFunc(const std::string& session, unsigned int command, unsigned int stop,
                                      int speed)
{
    if (!IsBasic(command))
        return false;
    if (stop == 1)
        return m_pPTZControl->PTZControl(command, 1, speed, session);
    if (speed < 0)
        speed = m_pUi->m_pSliderSpeed->value();
    StopAutoPatternPatrol3DPos(true, true, true, false);
    return m_pPTZControl->PTZControl(command, 0, speed, session);
}

void CPTZControlWnd::StopAutoPatternPatrol3DPos(bool autoScan, bool pattern, bool patrol, bool position3D)
{
    if (!m_pPTZControl->GetMode() && !HasValidCamera())
        return;
    if (autoScan && m_pPTZControl->IsAutoTurn()) {
        m_pPTZControl->SetAutoTurn(false);
        CPTZMgr::Instance()->UpdateState(this, StateAutoScan, -1);
    }
    if (pattern && m_pPTZControl->IsRunPattern()) {
        m_pPTZControl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
    if (patrol && m_pPTZControl->IsRunPatrol())
        OnClickBtnPatrolStop();
    if (position3D) {
        m_b3DPosition = false;
        Update3DPositionState();
    }
}

bool CPTZControlWnd::ChangeLightState(const std::string& session)
{
    return ChangeSwitch(2, m_pPTZControl->IsLight(), &CPTZControl::SetLight, StateLight, session);
}

bool CPTZControlWnd::ChangeWiperState(const std::string& session)
{
    return ChangeSwitch(3, m_pPTZControl->IsWiper(), &CPTZControl::SetWiper, StateWiper, session);
}

bool CPTZControlWnd::ChangeSwitch(unsigned int command, bool on, void (CPTZControl::*note)(bool),
                                  CChannelPTZState state, const std::string& session)
{
    if (!m_pPTZControl->PTZControl(command, on ? 1 : 0, m_pUi->m_pSliderSpeed->value(), session))
        return false;
    (m_pPTZControl->*note)(!on);
    CPTZMgr::Instance()->UpdateState(this, state, -1);
    return true;
}

bool CPTZControlWnd::ChangeAutoTurnState(const std::string& session)
{
    const bool on = m_pPTZControl->IsAutoTurn();
    const int speed = m_pUi->m_pSliderSpeed->value();
    if (m_bVantixEye) {
        emit SignalVantixAutoScanClicked(on ? 0 : speed);
    } else {
        if (!on)
            StopAutoPatternPatrol3DPos(false, true, true, false);
        if (!m_pPTZControl->PTZControl(29, on ? 1 : 0, speed, session))
            return false;
    }
    m_pPTZControl->SetAutoTurn(!on);
    CPTZMgr::Instance()->UpdateState(this, StateAutoScan, -1);
    return true;
}

bool CPTZControlWnd::CallPreset(unsigned int preset)
{
    if (m_bHostDrivenPtz) {
        emit SignalCallPreset(int(preset) - 1);
        return false;
    }
    StopAutoPatternPatrol3DPos(true, true, true, false);
    if (m_bCloudCamera)
        return m_pPTZControl->PTZSkyletPreset(39, preset);
    return m_pPTZControl->PTZPreset(39, preset);
}

void CPTZControlWnd::UpdatePatrolBtnState()
{
    SetIsPTZScan(m_pPTZControl->IsRunPatrol());
}

bool CPTZControlWnd::PTZSelZoomIn(NVX_POINT_FRAME* frame)
{
    return m_pPTZControl->PTZSelZoomIn(frame);
}

bool CPTZControlWnd::PTZ3DPositionControl(int x1, int y1, int x2, int y2)
{
    if (!IsEnableControl())
        return false;
    StopAutoPatternPatrol3DPos(true, true, true, false);
    NVX_POINT_FRAME frame{x1, y1, x2, y2, 0};
    return m_pPTZControl->PTZSelZoomIn(&frame);
}

bool CPTZControlWnd::ManualTrackControl(float x1, float y1, float x2, float y2, int type)
{
    return IsEnableControl() && m_pPTZControl->ManualTrack(x1, y1, x2, y2, type);
}

int CPTZControlWnd::GetLinkageStatus()
{
    return m_pPTZControl->GetLinkageStatus();
}

void CPTZControlWnd::SetLinkageStatus(bool on)
{
    m_pPTZControl->SetLinkageStatus(on);
}

void CPTZControlWnd::SetBallLinkage(bool on)
{
    m_bBallLinkage = on;
}

void CPTZControlWnd::SetPtzSpeed(bool up)
{
    CorvaGUIToolkit::CSlider* slider = m_pUi->m_pSliderSpeed;
    slider->setValue(up ? qMin(slider->value() + 1, slider->maximum()) : qMax(slider->value() - 1, slider->minimum()));
}

void CPTZControlWnd::ClickBtnOneKeyFocus()
{
    if (m_pPTZControl->GetMode() || HasValidCamera())
        m_pPTZControl->PTZOneKeyFocus();
}

void CPTZControlWnd::ClickBtnResetPosition()
{
    if (m_pPTZControl->GetMode() || HasValidCamera())
        m_pPTZControl->PTZResetPosition();
}

void CPTZControlWnd::OnTabChanged(int /*iTabIndex*/)
{
    if (m_pUi->m_pTabWidget->currentWidget() == m_pUi->m_pTabCruise)
        GetPatrolInfo();
}

int CPTZControlWnd::GetPTZCommand(QObject* widget) const
{
    const Ui_CPTZControlClass& ui = *m_pUi;
    const std::pair<QWidget*, int> commands[] = {
        {ui.m_pBtnUp, 21},         {ui.m_pBtnDown, 22},          {ui.m_pBtnLeft, 23},
        {ui.m_pBtnRight, 24},      {ui.m_pBtnLeftUp, 25},        {ui.m_pBtnRightUp, 26},
        {ui.m_pBtnLeftDown, 27},   {ui.m_pBtnRightDown, 28},     {ui.m_pBtnFocusDistanceAdd, 11},
        {ui.m_pBtnFocusDistanceSub, 12}, {ui.m_pBtnFocusPointAdd, 13}, {ui.m_pBtnFocusPointSub, 14},
        {ui.m_pBtnApertureAdd, 15}, {ui.m_pBtnApertureSub, 16}};
    for (const auto& [button, command] : commands) {
        if (button == widget)
            return button->isEnabled() ? command : -1;
    }
    return -1;
}

bool CPTZControlWnd::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if ((press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (m_pPTZControl->GetMode() || HasValidCamera()) && IsEnableControl()) {
        const int command = GetPTZCommand(watched);
        const int speed = m_pUi->m_pSliderSpeed->value();
        if (command > 0) {
            if (m_bHostDrivenPtz) {
                if (press)
                    emit SignalPTZControlStart(command, speed);
                else
                    emit SignalPTZControlStop();
            } else if (m_bVantixEye) {
                if (press)
                    emit SignalVantixControl(command, speed);
                else
                    emit SignalVantixControlStop();
            } else if (release) {
                m_pPTZControl->PTZControl(unsigned(command), 1, speed, m_strCloudSession);
            } else if (m_strCloudSession.empty()) {
                CallPtzBasicFunc(unsigned(command), 0, speed);
            } else {
                StopAutoPatternPatrol3DPos(true, true, true, false);
                m_pPTZControl->PTZControl(unsigned(command), 0, speed, m_strCloudSession);
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

namespace {

int ArrowType(int key)
{
    switch (key) {
        case Qt::Key_Left:
            return CPTZControlWnd::PanLeft;
        case Qt::Key_Up:
            return CPTZControlWnd::TiltUp;
        case Qt::Key_Right:
            return CPTZControlWnd::PanRight;
        case Qt::Key_Down:
            return CPTZControlWnd::TiltDown;
        default:
            return 0;
    }
}

}  // namespace

void CPTZControlWnd::keyPressEvent(QKeyEvent* event)
{
    if (const int type = ArrowType(event->key()); type != 0 && !event->isAutoRepeat())
        PtzControl(PtzControlType(type), false, -1, -1, false, std::string());
    QFrame::keyPressEvent(event);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (const int type = ArrowType(event->key()); type != 0 && !event->isAutoRepeat())
        PtzControl(PtzControlType(type), true, -1, -1, false, std::string());
    QFrame::keyReleaseEvent(event);
}
