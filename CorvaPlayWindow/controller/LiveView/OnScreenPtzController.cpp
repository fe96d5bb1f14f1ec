#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"

#include <QEvent>
#include <QPixmap>
#include <QWidget>

#include "CorvaGUIToolkit/DrawWithOpenGL.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"

namespace {

using PtzCommand = CPTZControlWnd::PtzControlType;

const char kCursorFolder[] = ":/Corvane/PTZ/Images/Public/Component/PTZ/";
constexpr std::int32_t kDragRectColor = 0xA8A8AC;
constexpr std::int32_t kPressMarkerColor = 0x4141D5;
constexpr int kPressMarkerHalf = 13;
// The smallest zoomed region, in picture pixels.
constexpr int kMinZoomPixels = 4;
constexpr float kEdge = 0.001f;
constexpr float kWheelStep = 50;

// Rows top to bottom, columns left to right.
constexpr PtzCommand kRegionCommands[3][3] = {
    {CPTZControlWnd::UpLeft, CPTZControlWnd::TiltUp, CPTZControlWnd::UpRight},
    {CPTZControlWnd::PanLeft, CPTZControlWnd::AutoScan, CPTZControlWnd::PanRight},
    {CPTZControlWnd::DownLeft, CPTZControlWnd::TiltDown, CPTZControlWnd::DownRight},
};

Avlink::Sharp Shape(std::int32_t kind, std::uint8_t flag, std::int32_t color, QPoint a, QPoint b)
{
    Avlink::Sharp shape;
    shape.kind = kind;
    shape.flag = flag;
    shape.color = color;
    shape.points = {{a.x(), a.y()}, {b.x(), b.y()}};
    return shape;
}

Avlink::Sharp DragRect(QPoint start, QPoint end)
{
    return Shape(1, 0, kDragRectColor, start, end);
}

// The band of one of three rows or columns a coordinate lies in.
int Third(int value, int first, int size)
{
    const int third = size / 3;
    if (value < first + third)
        return 0;
    return value > first + 2 * third ? 2 : 1;
}

}  // namespace

Avlink::Sharp COnScreenPtzController::PressMarker(QPoint pos)
{
    const QPoint half(kPressMarkerHalf, kPressMarkerHalf);
    return Shape(3, 1, kPressMarkerColor, pos - half, pos + half);
}

static void InitOnScreenPtzResources()
{
    Q_INIT_RESOURCE(OnScreenPtz);
}

COnScreenPtzController::COnScreenPtzController(QWidget* pVideoWidget, CLiveViewMenuMgr* pMenu)
    : QObject(pVideoWidget), m_pVideoWidget(pVideoWidget), m_pMenu(pMenu)
{
    static const bool s_bResources = (InitOnScreenPtzResources(), true);
    Q_UNUSED(s_bResources);
    qRegisterMetaType<CPTZControlWnd::PtzControlType>("CPTZControlWnd::PtzControlType");
    if (m_pMenu) {
        m_pMenu->SetWindowPTZState(false);
        m_pMenu->SetEZoomState(false);
    }
    if (m_pVideoWidget)
        m_pVideoWidget->installEventFilter(this);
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

void COnScreenPtzController::SetWndSize(int iWidth, int iHeight)
{
    QMutexLocker lock(&m_mutex);
    m_iWndWidth = iWidth;
    m_iWndHeight = iHeight;
}

QPoint COnScreenPtzController::Clamped(QPoint pos) const
{
    return QPoint(qBound(m_rectVideo.left(), pos.x(), m_rectVideo.right()),
                  qBound(m_rectVideo.top(), pos.y(), m_rectVideo.bottom()));
}

void COnScreenPtzController::SetDrag(QPoint start, QPoint end)
{
    m_ptDragStart = start;
    m_ptDragEnd = end;
    std::lock_guard<std::mutex> lock(m_dragMutex);
    m_dragFrame = {start, end, VideoWidth(), VideoHeight()};
}

void COnScreenPtzController::ClearDrawing()
{
    emit SignalDrawDigitalZoom(QVector<Avlink::Sharp>());
}

// Mouse.

bool COnScreenPtzController::MouseLeftButtonPress(QPoint pos, QCursor& cursor)
{
    if (m_enumMode == WINDOW_PTZ_NONE)
        return false;
    m_bDragging = false;
    SetDrag(QPoint(), QPoint());
    m_ptTrackStart = m_ptTrackEnd = QPoint();
    QPoint clamped = Clamped(pos);
    if (!m_rectVisiblePicture.contains(clamped))
        return false;
    switch (m_enumMode) {
        case WINDOW_PTZ_DIRECTION: {
            const PtzCommand command = GetWindowPtzCtrlType(&clamped);
            m_iCurDirection = command;
            emit SignalOnScreenPtzCtrl(command, false, false);
            m_bDirectionPressed = true;
            cursor = GetMouseCursor();
            break;
        }
        case WINDOW_PTZ_EZOOM:
        case WINDOW_PTZ_3DPOSITION:
            cursor = GetMouseCursor();
            SetDrag(clamped, clamped);
            m_bDragging = true;
            break;
        case WINDOW_PTZ_MANUALTRACK:
        case WINDOW_PTZ_BALLLINKAGE:
            m_ptTrackStart = m_ptTrackEnd = pos;
            m_bDragging = true;
            emit SignalDrawDigitalZoom({PressMarker(pos)});
            break;
        case WINDOW_PTZ_MANUALTHERMOMETRY:
            return ThermometryPress(pos);
        default:
            break;
    }
    return true;
}

bool COnScreenPtzController::MouseMove(QPoint pos, QCursor& cursor, bool bLeftButtonDown)
{
    if (m_enumMode == WINDOW_PTZ_NONE || m_enumMode > WINDOW_PTZ_MANUALTHERMOMETRY)
        return false;
    if (m_bMouseOnOverlay && !m_bDragging && !m_bDirectionPressed)
        return false;
    QPoint clamped = Clamped(pos);
    switch (m_enumMode) {
        case WINDOW_PTZ_DIRECTION: {
            const PtzCommand command = GetWindowPtzCtrlType(&clamped);
            if (command != m_iCurDirection) {
                m_iCurDirection = command;
                // The new direction starts without a stop of the old one.
                if (m_bDirectionPressed)
                    emit SignalOnScreenPtzCtrl(command, false, false);
            }
            cursor = GetMouseCursor();
            break;
        }
        case WINDOW_PTZ_EZOOM:
        case WINDOW_PTZ_3DPOSITION:
            cursor = GetMouseCursor();
            SetDrag(m_ptDragStart, clamped);
            if (bLeftButtonDown)
                emit SignalDrawDigitalZoom({DragRect(m_ptDragStart, m_ptDragEnd)});
            break;
        case WINDOW_PTZ_MANUALTRACK:
        case WINDOW_PTZ_BALLLINKAGE:
            m_ptTrackEnd = pos;
            if (m_bDragging)
                emit SignalDrawDigitalZoom({DragRect(m_ptTrackStart, m_ptTrackEnd)});
            break;
        case WINDOW_PTZ_MANUALTHERMOMETRY:
            ThermometryMove(pos);
            break;
        default:
            break;
    }
    return true;
}

bool COnScreenPtzController::MouseLeftButtonRelease(QPoint pos)
{
    const float width = VideoWidth();
    const float height = VideoHeight();
    switch (m_enumMode) {
        case WINDOW_PTZ_DIRECTION: {
            m_bDirectionPressed = false;
            QPoint clamped = Clamped(pos);
            m_iCurDirection = GetWindowPtzCtrlType(&clamped);
            // An auto pan keeps running after the release.
            if (m_iCurDirection != CPTZControlWnd::AutoScan)
                emit SignalOnScreenPtzCtrl(CPTZControlWnd::TiltUp, true, false);
            return true;
        }
        case WINDOW_PTZ_EZOOM: {
            m_bDragging = false;
            const QPoint start = m_ptDragStart;
            const QPoint end = m_ptDragEnd;
            if (end.x() - start.x() <= 0 || end.y() - start.y() <= 0) {
                RestoreWholePicture();
                ClearDrawing();
                return true;
            }
            if ((m_fRight - m_fLeft) * width < kMinZoomPixels || (m_fBottom - m_fTop) * height < kMinZoomPixels)
                return true;
            m_rectZoom = GetRealCtrlRect(start.x(), start.y(), end.x() - start.x(), end.y() - start.y());
            m_fLeft = m_rectZoom.left() / width;
            m_fTop = m_rectZoom.top() / height;
            m_fRight = (m_rectZoom.right() + 1) / width;
            m_fBottom = (m_rectZoom.bottom() + 1) / height;
            emit SignalEZoomCtrl(m_fLeft, m_fTop, m_fRight, m_fBottom);
            ClearDrawing();
            return true;
        }
        case WINDOW_PTZ_3DPOSITION: {
            m_bDragging = false;
            if (!m_rectVideo.isValid())
                return false;
            const int w = VideoWidth();
            const int h = VideoHeight();
            emit Signal3DPosition(m_ptDragStart.x() * 255 / w, m_ptDragStart.y() * 255 / h,
                                  m_ptDragEnd.x() * 255 / w, m_ptDragEnd.y() * 255 / h);
            ClearDrawing();
            return true;
        }
        case WINDOW_PTZ_MANUALTRACK:
        case WINDOW_PTZ_BALLLINKAGE: {
            m_bDragging = false;
            if (!m_rectVideo.isValid())
                return false;
            m_ptTrackEnd = pos;
            const float x0 = m_ptTrackStart.x() / width;
            const float y0 = m_ptTrackStart.y() / height;
            if (m_enumMode == WINDOW_PTZ_MANUALTRACK)
                emit SignalManualTrack(x0, y0, pos.x() / width, pos.y() / height);
            else
                emit SignalBallLinkage(x0, y0, pos.x() / width, pos.y() / height, 1);
            ClearDrawing();
            return true;
        }
        case WINDOW_PTZ_MANUALTHERMOMETRY:
            return ThermometryRelease(pos);
        default:
            return false;
    }
}

void COnScreenPtzController::UpdateMouseState(QPoint pos, QCursor& cursor)
{
    if (m_enumMode == WINDOW_PTZ_DIRECTION)
        m_iCurDirection = GetWindowPtzCtrlType(&pos);
    cursor = GetMouseCursor();
}

QString COnScreenPtzController::DirectionCursorImage(int iCommand)
{
    static const QMap<int, QString> images = {
        {CPTZControlWnd::UpLeft, "PtzUpLeftCursor.png"},
        {CPTZControlWnd::TiltUp, "PtzUpCursor.png"},
        {CPTZControlWnd::UpRight, "PtzUpRightCursor.png"},
        {CPTZControlWnd::PanLeft, "PtzLeftCursor.png"},
        {CPTZControlWnd::AutoScan, "PtzAutoCursor.png"},
        {CPTZControlWnd::PanRight, "PtzRightCursor.png"},
        {CPTZControlWnd::DownLeft, "PtzDownLeftCursor.png"},
        {CPTZControlWnd::TiltDown, "PtzDownCursor.png"},
        {CPTZControlWnd::DownRight, "PtzDownRightCursor.png"},
    };
    return kCursorFolder + images.value(iCommand, images.value(CPTZControlWnd::UpLeft));
}

QCursor COnScreenPtzController::GetMouseCursor() const
{
    switch (m_enumMode) {
        case WINDOW_PTZ_DIRECTION:
            return QCursor(QPixmap(DirectionCursorImage(m_iCurDirection)));
        case WINDOW_PTZ_EZOOM:
            return QCursor(QPixmap(QString(kCursorFolder) + "EZoom.png"), 11, 11);
        case WINDOW_PTZ_3DPOSITION:
            return QCursor(QPixmap(QString(kCursorFolder) + "3DPosition.png"), 14, 14);
        case WINDOW_PTZ_MANUALTRACK:
            return QCursor(Qt::CrossCursor);
        default:
            return QCursor(Qt::ArrowCursor);
    }
}

CPTZControlWnd::PtzControlType COnScreenPtzController::GetWindowPtzCtrlType(QPoint* pPos) const
{
    const int column = Third(pPos->x(), m_rectVideo.left(), VideoWidth());
    const int row = Third(pPos->y(), m_rectVideo.top(), VideoHeight());
    return kRegionCommands[row][column];
}

void COnScreenPtzController::OnScreenDirectionCtrl(CPTZControlWnd::PtzControlType enumCommand)
{
    if (enumCommand >= CPTZControlWnd::AutoScan && enumCommand <= CPTZControlWnd::UpLeft)
        emit SignalOnScreenPtzCtrl(enumCommand, false, false);
}

// Zoom.

QRect COnScreenPtzController::GetRealCtrlRect(int x, int y, int iWidth, int iHeight) const
{
    const float width = VideoWidth();
    const float height = VideoHeight();
    const float zoomWidth = m_rectZoom.width();
    const float zoomHeight = m_rectZoom.height();
    int left = int(zoomWidth * (x / width) + m_rectZoom.left() + m_rectVideo.left());
    left = std::min(left, m_rectVideo.right() - 3);
    const int top = int(zoomHeight * (y / height) + m_rectZoom.top() + m_rectVideo.top());
    int w = int(zoomWidth * (iWidth / width));
    if (w <= 3)
        w = kMinZoomPixels;
    int h = int(zoomHeight * (iHeight / height));
    if (h <= 3)
        h = kMinZoomPixels;
    return QRect(QPoint(left, top), QPoint(left + w - 1, top + h - 1));
}

void COnScreenPtzController::SetRealScaleValue(const float* pFractions)
{
    m_fLeft = pFractions[0];
    m_fTop = pFractions[1];
    m_fRight = pFractions[2];
    m_fBottom = pFractions[3];
}

void COnScreenPtzController::ResetRealScaleValue()
{
    const float whole[4] = {0, 0, 1, 1};
    SetRealScaleValue(whole);
}

bool COnScreenPtzController::IsTouchEdge() const
{
    return m_fTop < kEdge || m_fLeft < kEdge || 1 - m_fRight < kEdge || 1 - m_fBottom < kEdge;
}

void COnScreenPtzController::CalcRealScaleValueZoomIn(QPoint pos)
{
    if (m_enumMode != WINDOW_PTZ_EZOOM || !m_rectVideo.contains(pos) || !m_rectVisiblePicture.contains(pos))
        return;
    const float rx = float(double(pos.x() - m_rectVideo.left()) / VideoWidth());
    const float ry = float(double(pos.y() - m_rectVideo.top()) / VideoHeight());
    const float left = m_fLeft + (rx / kWheelStep) * (m_fRight - m_fLeft);
    const float right = m_fRight - ((1 - rx) / kWheelStep) * (m_fRight - m_fLeft);
    if (VideoWidth() * (right - left) < kMinZoomPixels)
        return;
    const float top = m_fTop + (ry / kWheelStep) * (m_fBottom - m_fTop);
    const float bottom = m_fBottom - ((1 - ry) / kWheelStep) * (m_fBottom - m_fTop);
    if (VideoHeight() * (bottom - top) < kMinZoomPixels)
        return;
    const float zoomed[4] = {left, top, right, bottom};
    SetRealScaleValue(zoomed);
}

void COnScreenPtzController::CalcRealScaleValueZoomOut(QPoint pos)
{
    if (m_enumMode != WINDOW_PTZ_EZOOM || !m_rectVideo.contains(pos) || !m_rectVisiblePicture.contains(pos))
        return;
    // Against an edge the region grows away from it; elsewhere around the cursor.
    const auto anchor = [](float low, float high) {
        if (low < kEdge)
            return 0.0f;
        if (high > 1 - kEdge)
            return 1.0f;
        return high == 0 ? 0.0f : qBound(0.0f, low / high, 1.0f);
    };
    float rx = float(double(pos.x() - m_rectVideo.left()) / VideoWidth());
    float ry = float(double(pos.y() - m_rectVideo.top()) / VideoHeight());
    if (IsTouchEdge()) {
        rx = anchor(m_fLeft, m_fRight);
        ry = anchor(m_fTop, m_fBottom);
    }
    const float width = m_fRight - m_fLeft;
    const float height = m_fBottom - m_fTop;
    float left = m_fLeft - (rx / kWheelStep) * width;
    float top = m_fTop - (ry / kWheelStep) * height;
    float right = m_fRight + ((1 - rx) / kWheelStep) * width;
    float bottom = m_fBottom + ((1 - ry) / kWheelStep) * height;
    if (left < kEdge)
        left = 0;
    if (top < kEdge)
        top = 0;
    if (right > 1 - kEdge)
        right = 1;
    if (bottom > 1 - kEdge)
        bottom = 1;
    const float zoomed[4] = {left, top, right, bottom};
    SetRealScaleValue(zoomed);
}

void COnScreenPtzController::DoZoom()
{
    if (m_enumMode != WINDOW_PTZ_EZOOM)
        return;
    const int x = m_rectVideo.left() + int(m_fLeft * VideoWidth());
    const int y = m_rectVideo.top() + int(m_fTop * VideoHeight());
    m_rectZoom = QRect(QPoint(x, y), QPoint(x + int((m_fRight - m_fLeft) * VideoWidth()) - 1,
                                            y + int((m_fBottom - m_fTop) * VideoHeight()) - 1));
    emit SignalEZoomCtrl(m_fLeft, m_fTop, m_fRight, m_fBottom);
}

void COnScreenPtzController::RestoreWholePicture()
{
    m_rectZoom = m_rectVideo;
    emit SignalEZoomCtrl(1, 1, 0, 0);
    ResetRealScaleValue();
}

// Modes.

void COnScreenPtzController::SetWindowPTZState(LiveViewWindowPTZType enumType, bool bOpen)
{
    if (bOpen && enumType == m_enumMode)
        return;
    RunModeSteps(m_enumMode, false);
    m_enumMode = bOpen ? enumType : WINDOW_PTZ_NONE;
    if (bOpen)
        RunModeSteps(m_enumMode, true);
    m_rectZoom = m_rectVideo;
}

void COnScreenPtzController::RunModeSteps(LiveViewWindowPTZType enumMode, bool bOpen)
{
    switch (enumMode) {
        case WINDOW_PTZ_DIRECTION:
            SetWindowPTZOpen(bOpen);
            break;
        case WINDOW_PTZ_EZOOM:
            SetZoomOpen(bOpen);
            break;
        case WINDOW_PTZ_3DPOSITION:
            Set3DPositionOpen(bOpen);
            break;
        case WINDOW_PTZ_MANUALTRACK:
            SetManualTrackOpen(bOpen);
            break;
        case WINDOW_PTZ_BALLLINKAGE:
            SetBallLinkageOpen(bOpen);
            break;
        case WINDOW_PTZ_MANUALTHERMOMETRY:
            SetManualThermometryOpen(bOpen);
            break;
        default:
            break;
    }
}

void COnScreenPtzController::SetWindowPTZOpen(bool bOpen)
{
    if (m_pMenu)
        m_pMenu->SetWindowPTZState(bOpen);
    if (bOpen)
        return;
    m_bDirectionPressed = false;
    if (m_enumMode == WINDOW_PTZ_DIRECTION)
        emit SignalOnScreenPtzCtrl(CPTZControlWnd::TiltUp, true, false);
    emit SignalRestoreMouseCursor();
}

void COnScreenPtzController::SetZoomOpen(bool bOpen)
{
    if (m_pMenu)
        m_pMenu->SetEZoomState(bOpen);
    if (bOpen)
        return;
    RestoreWholePicture();
    emit SignalRestoreMouseCursor();
}

void COnScreenPtzController::Set3DPositionOpen(bool bOpen)
{
    if (m_pPanel)
        m_pPanel->Set3DPosition(bOpen);
    if (!bOpen)
        emit SignalRestoreMouseCursor();
}

void COnScreenPtzController::SetManualTrackOpen(bool bOpen)
{
    if (m_pPanel)
        m_pPanel->SetManualTrack(bOpen);
    if (!bOpen)
        emit SignalRestoreMouseCursor();
}

void COnScreenPtzController::SetBallLinkageOpen(bool bOpen)
{
    if (m_pPanel)
        m_pPanel->SetBallLinkage(bOpen);
    if (m_pMenu && m_pPanel) {
        m_pMenu->SetManulTraceState(bOpen);
        m_pPanel->SetLinkageStatus(bOpen);
    }
    if (!bOpen)
        emit SignalRestoreMouseCursor();
}

void COnScreenPtzController::SetManualThermometryOpen(bool bOpen)
{
    if (!bOpen)
        emit SignalRestoreMouseCursor();
}

void COnScreenPtzController::SetWindowPTZCloseState(LiveViewWindowPTZType enumType)
{
    m_eClosePTZState = enumType;
}

bool COnScreenPtzController::IsNeedResumePTZCloseState(LiveViewWindowPTZType enumType) const
{
    return enumType == WINDOW_PTZ_3DPOSITION || enumType == WINDOW_PTZ_MANUALTRACK;
}

// The PTZ panel's buttons.

void COnScreenPtzController::OnPTZCtrlWndClose()
{
    if (m_enumMode == WINDOW_PTZ_DIRECTION || m_enumMode == WINDOW_PTZ_3DPOSITION)
        SetWindowPTZState(WINDOW_PTZ_NONE, true);
}

void COnScreenPtzController::On3DPositionChange(bool bOpen)
{
    if (bOpen) {
        SetWindowPTZState(WINDOW_PTZ_3DPOSITION, true);
        m_eClosePTZState = WINDOW_PTZ_3DPOSITION;
        return;
    }
    if (m_enumMode == WINDOW_PTZ_3DPOSITION) {
        m_eClosePTZState = WINDOW_PTZ_NONE;
        SetWindowPTZState(WINDOW_PTZ_NONE, true);
    }
    m_bDragging = false;
    SetDrag(QPoint(), QPoint());
}

void COnScreenPtzController::OnManualTrackChange(bool bOpen)
{
    if (bOpen) {
        SetWindowPTZState(WINDOW_PTZ_MANUALTRACK, true);
        m_eClosePTZState = WINDOW_PTZ_MANUALTRACK;
        return;
    }
    if (m_enumMode == WINDOW_PTZ_MANUALTRACK) {
        m_eClosePTZState = WINDOW_PTZ_NONE;
        SetWindowPTZState(WINDOW_PTZ_NONE, true);
    }
    m_bDragging = false;
    SetDrag(QPoint(), QPoint());
}

bool COnScreenPtzController::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pVideoWidget && (pEvent->type() == QEvent::Enter || pEvent->type() == QEvent::Leave)) {
        m_ptTrackStart = QPoint(-26, -26);
        if (pEvent->type() == QEvent::Leave && m_enumMode != WINDOW_PTZ_MANUALTHERMOMETRY)
            ClearDrawing();
    }
    return QObject::eventFilter(pWatched, pEvent);
}

// Drawing on the render thread.

void COnScreenPtzController::DrawWithOpenGL()
{
    DragFrame frame;
    {
        std::lock_guard<std::mutex> lock(m_dragMutex);
        frame = m_dragFrame;
    }
    const QPoint& start = frame.start;
    const QPoint& end = frame.end;
    CorvaGUIToolkit::CDrawWithOpenGL drawer;
    drawer.SetColor(172, 168, 168);
    drawer.DrawLine(start, QPoint(start.x(), end.y()), frame.width, frame.height);
    drawer.DrawLine(start, QPoint(end.x(), start.y()), frame.width, frame.height);
    drawer.SetColor(169, 172, 172);
    drawer.SetLineWidth(2);
    drawer.DrawLine(end, QPoint(start.x(), end.y()), frame.width, frame.height);
    drawer.DrawLine(end, QPoint(end.x(), start.y()), frame.width, frame.height);
}

void COnScreenPtzController::Draw(void*& /*pDC*/) {}
