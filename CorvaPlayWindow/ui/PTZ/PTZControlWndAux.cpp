// The PTZ panel's auxiliary functions: auto scan, 3D positioning, manual
// track, face snap, light, wiper, de-icing, menu, one-touch patrol and park,
// their looks and blinking, and the refreshes the registry fans out.
#include <QTimer>

#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PTZMgr.h"
#include "CorvaPlayWindow/ui/PTZ/PTZShared.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/PTZCtrlStream.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

using ptz_panel::Information;
using ptz_panel::ErrorText;
using ptz_panel::LastErrorText;

const QString kPressedLook =
    QStringLiteral("QPushButton{border-image:url(:/CorvaGUIToolkit/Button/Images/Button/ButtonHover.png);}");
const QString kNormalLook = QStringLiteral(
    "QPushButton{border-image:url(:/CorvaGUIToolkit/Button/Images/Button/Button.png);} "
    "QPushButton:hover{border-image:url(:/CorvaGUIToolkit/Button/Images/Button/ButtonHover.png); }");
constexpr int kLightBlinkMs = 500;
constexpr int kWiperBlinkMs = 500;
constexpr int kDeicingBlinkMs = 50;



void SetIcon(QAbstractButton* button, const char* icon)
{
    button->setIcon(QIcon(ptz_panel::PtzImage(icon)));
}

// The blink phase lives in the button's checkable property.
void Blink(QAbstractButton* button, const char* onIcon, const char* offIcon)
{
    const bool showOn = button->isCheckable();
    button->setCheckable(!showOn);
    SetIcon(button, showOn ? onIcon : offIcon);
}

}  // namespace

void CPTZControlWnd::SetPressed(QWidget* button, bool pressed)
{
    button->setStyleSheet(pressed ? kPressedLook : kNormalLook);
}

void CPTZControlWnd::RefuseForCloud()
{
    Information()->ShowLastErrorInfo(
        ErrorText(15, 320015),
        CorvaGUIToolkit::ConvertToUnicode(m_pPTZControl->m_pCamera->GetCameraName()),
        QObject::tr("controls PTZ failed."), this);
}

void CPTZControlWnd::OnAutoTurn()
{
    if (m_bHostDrivenPtz) {
        emit SignalPTZAutoScanClicked(m_pUi->m_pSliderSpeed->value());
        return;
    }
    if (!HasValidCamera())
        return;
    ChangeAutoTurnState(m_strCloudSession);
    emit SignalPTZAutoScanClicked(0);
}

void CPTZControlWnd::OnClickBtn3D()
{
    if (IsCloudCamera()) {
        RefuseForCloud();
        return;
    }
    m_b3DPosition = IsUsable() && !m_b3DPosition;
    Update3DPositionState();
    emit SignalOpen3DPos(m_b3DPosition);
}

void CPTZControlWnd::OnClickManualTrack()
{
    if (IsCloudCamera()) {
        RefuseForCloud();
        return;
    }
    m_bManualTrack = IsUsable() && !m_bManualTrack;
    UpdateManualTrackState();
    emit SignalOpenManualTrack(m_bManualTrack);
}

void CPTZControlWnd::OnClickBtnManualFaceSnap()
{
    if (m_pPTZControl->SetManualFaceSnap(!m_bManualFaceSnap)) {
        m_bManualFaceSnap = !m_bManualFaceSnap;
        emit SignalOpen3DPos(m_bManualFaceSnap);
    }
    UpdateManualFaceSnap();
}

void CPTZControlWnd::OnClickBtnLight()
{
    if (IsUsable())
        ChangeLightState(m_strCloudSession);
}

void CPTZControlWnd::OnClickBtnWiper()
{
    if (IsUsable())
        ChangeWiperState(m_strCloudSession);
}

void CPTZControlWnd::OnClickBtnDeicing()
{
    if (IsCloudCamera()) {
        RefuseForCloud();
        return;
    }
    if (IsUsable())
        ChangeDeicingState();
}

void CPTZControlWnd::OnClickBtnMenu()
{
    if (!IsUsable() || !m_pPTZControl->PTZMenu())
        return;
    if (m_pPTZControl->IsRunPattern())
        OnStopRunPattern();
    if (m_pPTZControl->IsRunPatrol())
        OnClickBtnPatrolStop();
}

void CPTZControlWnd::OnClickBtnCurise()
{
    if (!IsUsable())
        return;
    m_pPTZControl->OneTouchCurise(!m_bOneTouchCruise);
    m_bOneTouchCruise = !m_bOneTouchCruise;
}

void CPTZControlWnd::OnClickBtnLightHouse()
{
    if (!IsUsable())
        return;
    m_pPTZControl->OneTouchLightHouse(!m_bOneTouchPark);
    m_bOneTouchPark = !m_bOneTouchPark;
}

bool CPTZControlWnd::ChangeDeicingState()
{
    if (HasValidCamera() && m_pPTZControl->IsDeicing()) {
        if (m_pPTZControl->SetDeicing(false) == Livecore::kDeicingPowerSupply) {
            Information()->ShowMessageInfo(
                tr("Information"),
                tr("The de-icing heater is only supported under POE+, 24VAC, or 12VDC power supply."), this);
            return false;
        }
        CPTZMgr::Instance()->UpdateState(this, StateDeicing, -1);
        return true;
    }
    const QString question =
        tr("Sure to enable manual de-icing heater? Note: Plesase enable manual de-icing heater in low temperature "
           "environment (Temperature <0%1), or the device may be overheated.")
            .arg(tr("degreeC"));
    if (!CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), question, this, QPixmap()))
        return false;
    const int result = HasValidCamera() ? m_pPTZControl->SetDeicing(true) : -1;
    switch (result) {
        case 0:
            CPTZMgr::Instance()->UpdateState(this, StateDeicing, -1);
            return true;
        case Livecore::kDeicingPowerSupply:
            Information()->ShowMessageInfo(tr("Information"),
                                           tr("Manual de-icing heater is not supported, switch POE mode to POE+, "
                                              "24VAC, or 12VDC power supply mode."),
                                           this);
            return false;
        case Livecore::kDeicingFailed:
            Information()->ShowMessageInfo(tr("Information"), tr("Failed to enable manual de-icing heater."), this);
            return false;
        default:
            Information()->ShowInformationAtScreenRightBottom(
                tr("Failed to enable manual de-icing heater.") + LastErrorText(), this, false, false, false);
            return false;
    }
}

void CPTZControlWnd::UpdateState(CPTZControlWnd::CChannelPTZState state, int index)
{
    switch (state) {
        case StateAutoScan:
            UpdateAutoTurnState();
            return;
        case StateLight:
            UpdateLightState();
            return;
        case StateWiper:
            UpdateWiperState();
            return;
        case StateDeicing:
            UpdateDeicingState();
            return;
        case StatePreset:
            break;
        default:
            return;
    }
    if ((!m_bHostDrivenPtz && !HasValidCamera()) || index < 1 || index > kPresetRecords)
        return;
    QString name;
    if (m_presetAbility.bNames) {
        m_pPTZControl->GetPresetName(m_presetNames, qBound(1, m_iPresetCount, kPresetRecords));
        name = DecodeName(m_presetNames[index - 1]);
    } else {
        name = GetPresetName(index, false);
    }
    m_pUi->m_pTreeViewPreset->SetText(index - 1, 1, name);
    if (m_pUi->m_pTabWidget->currentWidget() == m_pUi->m_pTabCruise)
        GetPatrolInfo();
}

void CPTZControlWnd::UpdateAutoTurnState()
{
    SetPressed(m_pUi->m_pBtnMiddle, HasValidCamera() && m_pPTZControl->IsAutoTurn());
}

void CPTZControlWnd::ShowRunning(QAbstractButton* button, bool on, const char* onIcon, const char* offIcon,
                                 QTimer* blink, int periodMs)
{
    if (on) {
        button->setCheckable(false);
        SetIcon(button, onIcon);
        SetPressed(button, true);
        blink->start(periodMs);
    } else {
        blink->stop();
        SetIcon(button, offIcon);
        SetPressed(button, false);
    }
}

void CPTZControlWnd::UpdateLightState()
{
    ShowRunning(m_pUi->m_pBtnLight, HasValidCamera() && m_pPTZControl->IsLight(), "LightOn.png", "LightOff.png",
                m_pTimerLight, kLightBlinkMs);
}

void CPTZControlWnd::UpdateWiperState()
{
    ShowRunning(m_pUi->m_pBtnWiper, HasValidCamera() && m_pPTZControl->IsWiper(), "WiperRight.png", "WiperLeft.png",
                m_pTimerWiper, kWiperBlinkMs);
}

// The de-icing blink leaves the checkable phase as it is.
void CPTZControlWnd::UpdateDeicingState()
{
    QAbstractButton* button = m_pUi->m_pBtnDeicing;
    const bool checkable = button->isCheckable();
    const bool on = HasValidCamera() && m_pPTZControl->IsDeicing();
    ShowRunning(button, on, "Deicing.png", "DeicingRight.png", m_pTimerDeicing, kDeicingBlinkMs);
    button->setCheckable(checkable);
}

void CPTZControlWnd::Update3DPositionState()
{
    SetPressed(m_pUi->m_pBtn3D, m_b3DPosition);
}

void CPTZControlWnd::UpdateManualTrackState()
{
    SetPressed(m_pUi->m_pBtnManualTrack, m_bManualTrack);
    m_pUi->m_pBtnManualTrack->hide();
}

void CPTZControlWnd::UpdateManualFaceSnap()
{
    SetPressed(m_pUi->m_pBtnManualFaceSnap, m_bManualFaceSnap);
}

void CPTZControlWnd::OnUpdateLightIcon()
{
    Blink(m_pUi->m_pBtnLight, "LightOn.png", "LightOff.png");
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    const std::vector<std::string>& options = m_wiperStatusAbility.vecOptions;
    // A wiper that reports no status does not blink.
    if (options.size() == 1 && options.front() == "false")
        return;
    Blink(m_pUi->m_pBtnWiper, "WiperRight.png", "WiperLeft.png");
}

void CPTZControlWnd::OnUpdateDeicingIcon()
{
    Blink(m_pUi->m_pBtnDeicing, "Deicing.png", "DeicingRight.png");
}

void CPTZControlWnd::OnUpdateBtnsState()
{
    UpdateAutoTurnState();
    Update3DPositionState();
    UpdateLightState();
    UpdateWiperState();
    UpdateBtnsPattern();
    UpdatePatrolBtnState();
    UpdateManualTrackState();
    UpdateDeicingState();
    UpdateManualFaceSnap();
}

void CPTZControlWnd::OnUpdateTable()
{
    GetPresetInfo();
}

void CPTZControlWnd::SetManualTrack(bool on)
{
    m_bManualTrack = on;
    UpdateManualTrackState();
}

void CPTZControlWnd::Set3DPosition(bool on)
{
    m_b3DPosition = on;
    Update3DPositionState();
}

void CPTZControlWnd::ClosePtzWnd()
{
    if (m_b3DPosition)
        emit SignalPTZWndClosed();
    SetCamera(nullptr, std::string());
}

bool CPTZControlWnd::GetManualFaceSnapStatus()
{
    bool on = false;
    m_bManualFaceSnap = HasValidCamera() && m_pPTZControl->GetManualFaceSnap(on) && on;
    return m_bManualFaceSnap;
}
