// The video window's input: selection by any press, the overlays that follow
// the mouse, a drag of the window's camera to exchange places, the wheel and
// the routing of PTZ requests to the host's PTZ panel. The mouse modes inside
// the picture belong to the on-screen PTZ controller.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>
#include <QWheelEvent>

#include "CorvaGUIToolkit/DrawWithOpenGL.h"
#include "CorvaGUIToolkit/Wait.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBarSupportTimeSlider.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowShared.h"
#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/BasePreview.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/IAbstractPTZ.h"
#include "logical/PublicInterface/ICamera.h"

using stream_play_window::ClientController;

namespace {

constexpr const char* kDragFromProperty = "CStreamPlayWindowDragFrom";
constexpr int kWheelStepMs = 100;

bool IsContinuousPtzCommand(CPTZControlWnd::PtzControlType command)
{
    return (command >= CPTZControlWnd::FocusNear && command <= CPTZControlWnd::IrisClose) ||
           (command >= CPTZControlWnd::TiltUp && command <= CPTZControlWnd::UpLeft);
}

}  // namespace

bool CStreamPlayWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Of the top-level window only these matter here: the presses and keys
    // it gets are every window's. Its moves and resizes, and the change of
    // its activation as a dialog that lay over this window closes (this
    // window heard no leave while covered), can leave the cursor elsewhere.
    if (pWatched != this && pWatched == window()) {
        switch (pEvent->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::ActivationChange:
            case QEvent::WindowUnblocked:
                HideBarsAwayFromCursor();
                break;
            default:
                break;
        }
        return QFrame::eventFilter(pWatched, pEvent);
    }
    switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
            SelectWindow();
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
                emit SignalKeyEscPressed();
            break;
        case QEvent::Enter:
        case QEvent::Leave:
            if (pWatched == m_pToolBar || pWatched == m_pStateBar || pWatched == m_pCloseBtn) {
                const bool entered = pEvent->type() == QEvent::Enter;
                m_pOnScreenPtzController->m_bMouseOnOverlay = entered;
                if (entered)
                    setCursor(Qt::ArrowCursor);
            }
            break;
        default:
            break;
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

void CStreamPlayWindow::RegisterDragDrawing(bool bRegister)
{
    if (m_pLiveViewController->RegisterDrawFun(bRegister ? &Draw3DPosAndEZoomRect : nullptr, this))
        FOUNDRY_LOG_DEBUG(corvane::loggers::kPlayWindow, "RegisterDrawFun success");
    else
        FOUNDRY_LOG_DEBUG(corvane::loggers::kPlayWindow, "RegisterDrawFun fail: no camera is previewed.");
}

void CStreamPlayWindow::mousePressEvent(QMouseEvent* pEvent)
{
    SelectWindow();
    if (!PreviewCamera())
        return;
    using Ptz = COnScreenPtzController;
    const Ptz::LiveViewWindowPTZType mode = m_pOnScreenPtzController->GetWindowPTZState();
    const bool left = pEvent->button() == Qt::LeftButton;
    const QPoint inSurface = m_pLiveViewWindow->mapFromParent(pEvent->pos());
    const auto pressPtz = [&] {
        QCursor cursor = this->cursor();
        m_pOnScreenPtzController->MouseLeftButtonPress(inSurface, cursor);
        setCursor(cursor);
    };
    bool pressed = false;
    if (mode != Ptz::WINDOW_PTZ_NONE && IsLiveViewCurrent()) {
        if (left) {
            pressPtz();
            pressed = true;
            if (mode == Ptz::WINDOW_PTZ_EZOOM || mode == Ptz::WINDOW_PTZ_3DPOSITION)
                RegisterDragDrawing(true);
        }
    } else if (!(IsPlaybackCurrent() && m_pInstantPlaybackWnd && m_pInstantPlaybackWnd->IsDrawing(CorvaPlayWindow::CAbstractDrawDelegate::DigitalZoom))) {
        m_ptPress = pEvent->localPos().toPoint();
        if (m_bShowTemperature)
            ShowTemperatureAt(inSurface);
    }
    if ((m_iManualThermometryType == 2 || m_iManualThermometryType == 3) && left) {
        if (!pressed && IsLiveViewCurrent())
            pressPtz();
        if (mode == Ptz::WINDOW_PTZ_MANUALTHERMOMETRY)
            RegisterDragDrawing(true);
    } else if (m_iManualThermometryType == 1 && !DeleteRulesAt(inSurface)) {
        return;
    }
    QFrame::mousePressEvent(pEvent);
}

void CStreamPlayWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (IsPreviewing() || IsPlaybackCurrent())
        ShowToolbarForMouse();
    OnChangedToolBarHeight(m_pToolBar->GetChangedHeight());
    using Ptz = COnScreenPtzController;
    const Ptz::LiveViewWindowPTZType mode = m_pOnScreenPtzController->GetWindowPTZState();
    if (mode != Ptz::WINDOW_PTZ_NONE || !(pEvent->buttons() & Qt::LeftButton)) {
        if (IsPreviewing() && IsLiveViewCurrent()) {
            QCursor cursor = this->cursor();
            m_pOnScreenPtzController->MouseMove(m_pLiveViewWindow->mapFromParent(pEvent->pos()), cursor,
                                                pEvent->buttons() & Qt::LeftButton);
            setCursor(cursor);
            if (mode >= Ptz::WINDOW_PTZ_MANUALTRACK) {
                if (m_iManualThermometryType == 1)
                    return;
                RegisterDragDrawing(true);
            }
        }
    } else if (IsPreviewing() && !m_ptPress.isNull() && m_bEnableDrag &&
               (pEvent->pos() - m_ptPress).manhattanLength() >= QApplication::startDragDistance()) {
        auto* mime = new QMimeData;
        mime->setProperty(kDragFromProperty, m_iWindowIndex);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(QPixmap(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/Camera.png")));
        m_ptPress = QPoint();
        drag->exec(Qt::MoveAction);
    }
    QFrame::mouseMoveEvent(pEvent);
}

void CStreamPlayWindow::mouseReleaseEvent(QMouseEvent* pEvent)
{
    using Ptz = COnScreenPtzController;
    const Ptz::LiveViewWindowPTZType mode = m_pOnScreenPtzController->GetWindowPTZState();
    if (mode != Ptz::WINDOW_PTZ_NONE && IsLiveViewCurrent() && pEvent->button() == Qt::LeftButton) {
        m_pOnScreenPtzController->MouseLeftButtonRelease(m_pLiveViewWindow->mapFromParent(pEvent->pos()));
        if (mode == Ptz::WINDOW_PTZ_EZOOM || mode == Ptz::WINDOW_PTZ_3DPOSITION)
            RegisterDragDrawing(false);
        if (mode == Ptz::WINDOW_PTZ_MANUALTHERMOMETRY && m_iManualThermometryType == 1)
            return;
    } else {
        m_ptPress = QPoint();
    }
    QFrame::mouseReleaseEvent(pEvent);
}

void CStreamPlayWindow::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const QPoint inSurface = m_pLiveViewWindow->mapFromGlobal(pEvent->globalPos());
    const CPublicClientController* controller = ClientController();
    corvane::ICamera* camera = PreviewCamera();
    const bool zeroChannel =
        (pEvent->modifiers() & Qt::ControlModifier) && camera && controller && controller->IsZeroChannel(camera);
    emit SignalLiveViewPlayWindowDoubleClick(inSurface.x(), inSurface.y(), zeroChannel);
    QFrame::mouseDoubleClickEvent(pEvent);
}

void CStreamPlayWindow::wheelEvent(QWheelEvent* pEvent)
{
    if (m_bWheelPtzStep) {
        pEvent->ignore();
        return;
    }
    const int delta = pEvent->angleDelta().y();
    if (delta != 0 && pEvent->angleDelta().x() == 0) {
        const bool zoomOn = m_pLiveViewMenuMgr->GetActionState(CLiveViewMenuMgr::ActionEZoom);
        const CPublicClientController* controller = ClientController();
        const bool panelWheel =
            m_pPTZControlWnd && (m_pLiveViewMenuMgr->GetActionState(CLiveViewMenuMgr::ActionWindowPTZ) ||
                                 m_pPTZControlWnd->Is3DPosition() || m_pPTZControlWnd->IsManualTrack() || zoomOn);
        if ((controller && controller->IsEnableWheelControlZoom()) || panelWheel) {
            if (zoomOn) {
                const QPoint inSurface = m_pLiveViewWindow->mapFromParent(pEvent->position().toPoint());
                if (delta > 0)
                    m_pOnScreenPtzController->CalcRealScaleValueZoomIn(inSurface);
                else
                    m_pOnScreenPtzController->CalcRealScaleValueZoomOut(inSurface);
                m_pOnScreenPtzController->DoZoom();
            } else {
                const auto command = delta > 0 ? CPTZControlWnd::ZoomIn : CPTZControlWnd::ZoomOut;
                m_bWheelPtzStep = true;
                PtzControl(command, false, -1, -1, false);
                CorvaGUIToolkit::qWait(kWheelStepMs);
                PtzControl(command, true, -1, -1, false);
                CorvaGUIToolkit::qWait(kWheelStepMs);
                m_bWheelPtzStep = false;
            }
        }
    }
    QFrame::wheelEvent(pEvent);
}

void CStreamPlayWindow::enterEvent(QEvent* pEvent)
{
    if (IsPreviewing() || IsPlaybackCurrent())
        ShowToolbarForMouse();
    QFrame::enterEvent(pEvent);
}

void CStreamPlayWindow::leaveEvent(QEvent* pEvent)
{
    OnMouseLeaveToolBar();
    QFrame::leaveEvent(pEvent);
}

void CStreamPlayWindow::OnMouseLeaveToolBar()
{
    if (!IsOutBorder(QCursor::pos()) || m_pToolBar->IsMouseEnterExtend())
        return;
    m_pToolBar->hide();
    ShowCloseBtn(false);
}

// p is a global position, as the cursor is.
bool CStreamPlayWindow::IsOutBorder(QPoint pt) const
{
    const QRect window(mapToGlobal(QPoint(0, 0)), size());
    const QRect toolBar(m_pToolBar->mapToGlobal(QPoint(0, 0)), m_pToolBar->size());
    const auto strictlyInside = [](const QRect& rect, QPoint point) {
        return point.x() > rect.left() && point.x() < rect.right() && point.y() > rect.top() &&
               point.y() < rect.bottom();
    };
    return !strictlyInside(window, pt) && !(m_pToolBar->isVisible() && strictlyInside(toolBar, QCursor::pos()));
}

// Drag and drop.

void CStreamPlayWindow::SetAcceptDropWindow(QList<QWidget*>& listWindows)
{
    m_listAcceptDropWindow = listWindows;
}

bool CStreamPlayWindow::IsAcceptableDrop(QObject* pSource) const
{
    if (!pSource || pSource == this)
        return false;
    if (const auto* other = qobject_cast<const CStreamPlayWindow*>(pSource))
        return other->m_pExchangeGroup == m_pExchangeGroup;
    const auto* widget = qobject_cast<const QWidget*>(pSource);
    return widget && m_listAcceptDropWindow.contains(const_cast<QWidget*>(widget));
}

void CStreamPlayWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!IsAcceptableDrop(pEvent->source()))
        return;
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CStreamPlayWindow::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (!pEvent->source() || pEvent->source() == this)
        return;
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CStreamPlayWindow::dropEvent(QDropEvent* pEvent)
{
    if (!IsAcceptableDrop(pEvent->source()))
        return;
    const QVariant from = pEvent->mimeData()->property(kDragFromProperty);
    if (from.isValid()) {
        emit SignalExchangePlayWindow(from.toInt(), m_iWindowIndex);
    } else {
        emit SignalDropEvent(pEvent);
        SelectWindow();
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

// PTZ requests to the host's panel.

void CStreamPlayWindow::SetPtzControlWindow(CPTZControlWnd* pPanel)
{
    if (!pPanel)
        return;
    m_pPTZControlWnd = pPanel;
    m_pOnScreenPtzController->SetPtzControlWindow(pPanel);
    connect(pPanel, &CPTZControlWnd::SignalVantixControl, this, &CStreamPlayWindow::OnVantixControl,
            Qt::UniqueConnection);
    connect(pPanel, &CPTZControlWnd::SignalVantixControlStop, this, &CStreamPlayWindow::OnVantixControlStop,
            Qt::UniqueConnection);
    connect(pPanel, &CPTZControlWnd::SignalVantixAutoScanClicked, this, &CStreamPlayWindow::OnVantixVantixAutoScan,
            Qt::UniqueConnection);
}

// Auto scan is a toggle: whether it stops follows the channel's own state.
void CStreamPlayWindow::OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop,
                                     bool bNeedJudge3DPTZAbility)
{
    if (enumCommand == CPTZControlWnd::AutoScan) {
        corvane::ICamera* camera = PreviewCamera();
        if (!camera || camera->GetCameraID() == stream_play_window::kNoID || !camera->GetAbstractPTZ())
            return;
        bStop = camera->GetAbstractPTZ()->IsAutoTurn();
    }
    PtzControl(enumCommand, bStop, -1, -1, bNeedJudge3DPTZAbility);
}

bool CStreamPlayWindow::CheckPtzRight(bool bTellRefusal)
{
    corvane::ICamera* camera = PreviewCamera();
    const CPublicClientController* controller = ClientController();
    if (!camera || !IsLiveViewCurrent() || !controller)
        return false;
    return controller->CheckCameraOperRight(UserPermission::PTZControl, camera->GetCameraID(),
                                            camera->GetCameraName(), this,
                                            bTellRefusal ? Dataloom::NoPrivilegeNotice : Dataloom::NoPrivilegeSilent);
}

void CStreamPlayWindow::PtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iSpeed, int iValue,
                                   bool bJudge3D)
{
    // The stop half of a continuous movement never tells of a missing right.
    if (!CheckPtzRight(!(bStop && IsContinuousPtzCommand(enumCommand))))
        return;
    if (m_pPTZControlWnd) {
        m_pPTZControlWnd->PtzControl(enumCommand, bStop, iSpeed, iValue, bJudge3D,
                                     m_pLiveViewController->GetSkyletSession());
    }
}

void CStreamPlayWindow::PtzControl(tagKB3DPTZCONTROL* pControl, bool bFlag)
{
    if (m_pPTZControlWnd && CheckPtzRight(true))
        m_pPTZControlWnd->PtzControl(pControl, bFlag);
}

void CStreamPlayWindow::OnEZoomControl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer)
{
    m_pLiveViewController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer);
}

// The rectangles drawn in the picture move the camera: they need the PTZ right too.
void CStreamPlayWindow::On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    if (m_pPTZControlWnd && CheckPtzRight(true))
        m_pPTZControlWnd->PTZ3DPositionControl(iXStart, iYStart, iXEnd, iYEnd);
}

void CStreamPlayWindow::OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY)
{
    if (m_pPTZControlWnd && CheckPtzRight(true))
        m_pPTZControlWnd->ManualTrackControl(fStartX, fStartY, fEndX, fEndY, 0);
}

void CStreamPlayWindow::OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    if (m_pPTZControlWnd && CheckPtzRight(true))
        m_pPTZControlWnd->ManualTrackControl(fStartX, fStartY, fEndX, fEndY, iType);
}

void CStreamPlayWindow::OnRestoreMouseCursor()
{
    setCursor(Qt::ArrowCursor);
}

void Draw3DPosAndEZoomRect(int /*port*/, void* dc, void* user)
{
    FOUNDRY_LOG_DEBUG(corvane::loggers::kPlayWindow, "Draw3DPosAndEZoomRect");
    if (!user)
        return;
    // The frame's painter is the surface the drag's outline goes onto.
    const CorvaGUIToolkit::CDrawWithOpenGL::CSurface surface(static_cast<QPainter*>(dc));
    static_cast<CStreamPlayWindow*>(user)->DrawRectWithOpenGL();
}

void CStreamPlayWindow::DrawRectWithOpenGL()
{
    m_pOnScreenPtzController->DrawWithOpenGL();
}

void CStreamPlayWindow::DrawRect(void*& /*pDC*/) {}
