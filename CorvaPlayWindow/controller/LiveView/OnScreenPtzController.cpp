#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"

#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

COnScreenPtzController::COnScreenPtzController(QWidget* pVideoWidget, CLiveViewMenuMgr* pMenu)
    : QObject(pVideoWidget), m_pMenu(pMenu)
{
    qRegisterMetaType<CPTZControlWnd::PtzControlType>("CPTZControlWnd::PtzControlType");
    if (m_pMenu) {
        m_pMenu->SetWindowPTZState(false);
        m_pMenu->SetEZoomState(false);
    }
}

void COnScreenPtzController::SetPtzControlWindow(CPTZControlWnd* pPanel)
{
    if (m_pPanel) {
        disconnect(m_pPanel, &CPTZControlWnd::SignalPTZWndClosed, this, &COnScreenPtzController::OnPTZCtrlWndClose);
        disconnect(m_pPanel, &CPTZControlWnd::SignalOpen3DPos, this, &COnScreenPtzController::On3DPositionChange);
        disconnect(m_pPanel, &CPTZControlWnd::SignalOpenManualTrack, this,
                   &COnScreenPtzController::OnManualTrackChange);
    }
    m_pPanel = pPanel;
    if (m_pPanel) {
        connect(m_pPanel, &CPTZControlWnd::SignalPTZWndClosed, this, &COnScreenPtzController::OnPTZCtrlWndClose);
        connect(m_pPanel, &CPTZControlWnd::SignalOpen3DPos, this, &COnScreenPtzController::On3DPositionChange);
        connect(m_pPanel, &CPTZControlWnd::SignalOpenManualTrack, this, &COnScreenPtzController::OnManualTrackChange);
    }
}

void COnScreenPtzController::SetWndSize(int /*iWidth*/, int /*iHeight*/) {}

bool COnScreenPtzController::MouseLeftButtonPress(QPoint /*pos*/, QCursor& /*cursor*/)
{
    return false;
}

bool COnScreenPtzController::MouseMove(QPoint /*pos*/, QCursor& /*cursor*/, bool /*bLeftButtonDown*/)
{
    return false;
}

bool COnScreenPtzController::MouseLeftButtonRelease(QPoint /*pos*/)
{
    return false;
}

void COnScreenPtzController::UpdateMouseState(QPoint /*pos*/, QCursor& cursor)
{
    cursor = GetMouseCursor();
}

QCursor COnScreenPtzController::GetMouseCursor() const
{
    return QCursor(Qt::ArrowCursor);
}

void COnScreenPtzController::CalcRealScaleValueZoomIn(QPoint /*pos*/) {}

void COnScreenPtzController::CalcRealScaleValueZoomOut(QPoint /*pos*/) {}

void COnScreenPtzController::DoZoom() {}

void COnScreenPtzController::SetWindowPTZState(LiveViewWindowPTZType enumType, bool bOpen)
{
    if (bOpen && enumType != WINDOW_PTZ_NONE) {
        FOUNDRY_LOG_WARN(corvane::loggers::kPlayWindow, "On-screen mode %d not opened: only the plain mode is offered.",
                         int(enumType));
        return;
    }
    if (m_enumMode != WINDOW_PTZ_NONE)
        emit SignalRestoreMouseCursor();
    m_enumMode = WINDOW_PTZ_NONE;
}

void COnScreenPtzController::SetWindowPTZCloseState(LiveViewWindowPTZType enumType)
{
    m_eClosePTZState = enumType;
}

bool COnScreenPtzController::IsNeedResumePTZCloseState(LiveViewWindowPTZType enumType) const
{
    return enumType == WINDOW_PTZ_3DPOSITION || enumType == WINDOW_PTZ_MANUALTRACK;
}

void COnScreenPtzController::SetManualThermometryType(int /*iType*/) {}

void COnScreenPtzController::DrawWithOpenGL() {}

void COnScreenPtzController::OnPTZCtrlWndClose()
{
    SetWindowPTZState(m_enumMode, false);
}

void COnScreenPtzController::On3DPositionChange(bool bOpen)
{
    SetWindowPTZState(WINDOW_PTZ_3DPOSITION, bOpen);
}

void COnScreenPtzController::OnManualTrackChange(bool bOpen)
{
    SetWindowPTZState(WINDOW_PTZ_MANUALTRACK, bOpen);
}
