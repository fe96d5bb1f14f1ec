#include "CorvaPlayWindow/ui/Playback/DigitalZoomDelegate.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>
#include <QWidget>

#include "CorvaGUIToolkit/DrawWithOpenGL.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kLeastSidePixels = 32;
constexpr float kWheelSteps = 50.0F;
constexpr double kEdge = 0.001;
// A saved region exists when its right is not -1.
constexpr double kNoRegionBelow = 0.01;
constexpr int kOutlineColor = 11053228;
constexpr int kOutlineStyle = 2;

Avlink::Sharp DragOutline(int x0, int y0, int x1, int y1)
{
    Avlink::Sharp sharp;
    sharp.kind = 1;
    sharp.color = kOutlineColor;
    sharp.points = {{x0, y0}, {x1, y1}};
    sharp.style = kOutlineStyle;
    return sharp;
}

// The anchor of a zoom-out step at an edge: the edge itself, else the
// ratio of the near side to the far one.
float EdgeAnchor(float nearSide, float farSide)
{
    if (nearSide < kEdge)
        return 0.0F;
    if (farSide > 1.0 - kEdge)
        return 1.0F;
    return farSide == 0.0F ? 0.0F : std::clamp(nearSide / farSide, 0.0F, 1.0F);
}

}  // namespace

CDigitalZoomDelegate::CDigitalZoomDelegate(QObject* parent) : CAbstractDrawDelegate(parent)
{
    ClearDraw();
}

CDigitalZoomDelegate::~CDigitalZoomDelegate() = default;

CAbstractDrawDelegate::Type CDigitalZoomDelegate::GetType() const
{
    return DigitalZoom;
}

bool CDigitalZoomDelegate::OpenDraw(QWidget* pWidget)
{
    if (!pWidget)
        return false;
    m_pTargetWidget = pWidget;
    SetWidgetRect(QRect(QPoint(0, 0), pWidget->size()));
    pWidget->installEventFilter(this);
    emit SignalDigitalZoomChanged(true);
    return true;
}

void CDigitalZoomDelegate::CloseDraw()
{
    if (!IsDrawing())
        return;
    m_pTargetWidget->setCursor(Qt::ArrowCursor);
    m_pTargetWidget->removeEventFilter(this);
    m_pTargetWidget = nullptr;
    SetWidgetRect(QRect());
    emit SignalDigitalZoomRegion(-1, -1, -1, -1);
    emit SignalDigitalZoomChanged(false);
    ClearDraw();
}

bool CDigitalZoomDelegate::IsDrawing() const
{
    return !m_pTargetWidget.isNull();
}

void CDigitalZoomDelegate::DrawFullScreen() {}

void CDigitalZoomDelegate::ClearDraw()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_region = {-1, -1, -1, -1};
    m_dStartX = m_dStartY = m_dCurrentX = m_dCurrentY = -1;
}

void CDigitalZoomDelegate::Draw(int /*iPort*/, void* pDC, int /*iValue*/)
{
    DrawDigitalZoom(pDC);
}

void CDigitalZoomDelegate::DrawDigitalZoom(void* /*pDC*/)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_rectWidget.isNull() || (m_dStartX == -1 && m_dStartY == -1) || (m_dCurrentX == -1 && m_dCurrentY == -1))
        return;
    const int width = m_rectWidget.width();
    const int height = m_rectWidget.height();
    const QPoint from(static_cast<int>(m_dStartX * width), static_cast<int>(m_dStartY * height));
    const QPoint to(static_cast<int>(std::min<double>(m_dCurrentX * width, m_rectWidget.right())),
                    static_cast<int>(std::min<double>(m_dCurrentY * height, m_rectWidget.bottom())));
    CorvaGUIToolkit::CDrawWithOpenGL drawer;
    drawer.SetColor(172, 168, 168);
    drawer.SetLineWidth(1);
    drawer.DrawLine(from, QPoint(from.x(), to.y()), width, height);
    drawer.DrawLine(from, QPoint(to.x(), from.y()), width, height);
    drawer.DrawLine(to, QPoint(to.x(), from.y()), width, height);
    drawer.DrawLine(to, QPoint(from.x(), to.y()), width, height);
}

bool CDigitalZoomDelegate::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (!IsDrawing() || pWatched != m_pTargetWidget.data())
        return false;
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        OnPress(static_cast<QMouseEvent&>(*pEvent));
        break;
    case QEvent::MouseMove:
        if (!OnMove(static_cast<QMouseEvent&>(*pEvent)))
            return false;
        break;
    case QEvent::MouseButtonRelease:
        if (!OnRelease(static_cast<QMouseEvent&>(*pEvent)))
            return false;
        break;
    case QEvent::Enter:
        SetDigitalZoomCursorState();
        break;
    case QEvent::Leave:
        RestorCursorState();
        break;
    case QEvent::Resize:
        SetWidgetRect(QRect(QPoint(0, 0), m_pTargetWidget->size()));
        break;
    case QEvent::Wheel:
        OnWheel(static_cast<QWheelEvent&>(*pEvent));
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void CDigitalZoomDelegate::OnPress(const QMouseEvent& event)
{
    if (event.buttons() != Qt::LeftButton)
        return;
    m_dPressX = event.localPos().x();
    m_dPressY = event.localPos().y();
    m_bDragging = true;
    m_savedRegion = m_region;
}

bool CDigitalZoomDelegate::OnMove(const QMouseEvent& event)
{
    if (!m_bDragging)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const double width = m_pTargetWidget->geometry().width();
    const double height = m_pTargetWidget->geometry().height();
    const double x = event.localPos().x() / width;
    const double y = event.localPos().y() / height;
    m_dStartX = m_dPressX / width;
    m_dStartY = m_dPressY / height;
    m_dCurrentX = std::clamp(x, 0.0, 1.0);
    m_dCurrentY = std::clamp(y, 0.0, 1.0);
    const Region& saved = m_savedRegion;
    const bool zoomed = saved.left != -1 && saved.top != -1;
    m_region.left = zoomed ? saved.left + m_dStartX * (saved.right - saved.left) : m_dStartX;
    m_region.top = zoomed ? saved.top + m_dStartY * (saved.bottom - saved.top) : m_dStartY;
    const bool zoomedEnd = saved.right != -1 && saved.bottom != -1;
    m_region.right = zoomedEnd ? saved.right - (1 - x) * (saved.right - saved.left) : x;
    m_region.bottom = zoomedEnd ? saved.bottom - (1 - y) * (saved.bottom - saved.top) : y;
    if (m_rectWidget.isNull() || (m_dStartX == -1 && m_dStartY == -1) || (m_dCurrentX == -1 && m_dCurrentY == -1))
        return false;
    const int rectWidth = m_rectWidget.width();
    const int rectHeight = m_rectWidget.height();
    const QVector<Avlink::Sharp> outline{
        DragOutline(static_cast<int>(m_dStartX * rectWidth), static_cast<int>(m_dStartY * rectHeight),
                    static_cast<int>(std::min<double>(m_dCurrentX * rectWidth, m_rectWidget.right())),
                    static_cast<int>(std::min<double>(m_dCurrentY * rectHeight, m_rectWidget.bottom())))};
    emit SignalDrawDigitalZoom(outline);
    return true;
}

bool CDigitalZoomDelegate::OnRelease(const QMouseEvent& event)
{
    if (!m_bDragging)
        return false;
    m_bDragging = false;
    if (event.localPos().x() <= m_dPressX || event.localPos().y() < m_dPressY) {
        m_region = m_savedRegion = {-1, -1, -1, -1};
        emit SignalDigitalZoomRegion(-1, -1, -1, -1);
    } else {
        float right = std::min(1.0F, static_cast<float>(m_region.right));
        float bottom = std::min(1.0F, static_cast<float>(m_region.bottom));
        if (m_savedRegion.right + 1.0 >= kNoRegionBelow) {
            right = std::min(static_cast<float>(m_savedRegion.right), right);
            bottom = std::min(static_cast<float>(m_savedRegion.bottom), bottom);
        }
        m_region.right = right;
        m_region.bottom = bottom;
        if (!IsDrawing() ||
            !IsValidRegion(static_cast<float>(m_region.left), static_cast<float>(m_region.top), right, bottom))
            m_region = m_savedRegion;
        else
            emit SignalDigitalZoomRegion(static_cast<float>(m_region.left), static_cast<float>(m_region.top), right,
                                         bottom);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dStartX = m_dStartY = m_dCurrentX = m_dCurrentY = -1;
    emit SignalDrawDigitalZoom(QVector<Avlink::Sharp>());
    return true;
}

void CDigitalZoomDelegate::OnWheel(const QWheelEvent& event)
{
    const QPoint delta = event.angleDelta();
    if (std::abs(delta.x()) > std::abs(delta.y()))
        return;
    const QPoint position = event.position().toPoint();
    QRect rect;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        rect = m_rectWidget;
    }
    if (!rect.contains(position))
        return;
    float fx = static_cast<float>(position.x() - rect.left()) / static_cast<float>(rect.width());
    float fy = static_cast<float>(position.y() - rect.top()) / static_cast<float>(rect.height());
    float l = static_cast<float>(m_region.left);
    float t = static_cast<float>(m_region.top);
    float r = static_cast<float>(m_region.right);
    float b = static_cast<float>(m_region.bottom);
    const bool none = l + 1.0F < kNoRegionBelow;
    if (delta.y() > 0) {
        if (none) {
            l = t = 0.0F;
            r = b = 1.0F;
        }
        m_region = {l + fx / kWheelSteps * (r - l), t + fy / kWheelSteps * (b - t),
                    r - (1 - fx) / kWheelSteps * (r - l), b - (1 - fy) / kWheelSteps * (b - t)};
    } else {
        if (none)
            return;
        if (IsTouchEdge()) {
            fx = EdgeAnchor(l, r);
            fy = EdgeAnchor(t, b);
        }
        Region region{l - fx / kWheelSteps * (r - l), t - fy / kWheelSteps * (b - t),
                      r + (1 - fx) / kWheelSteps * (r - l), b + (1 - fy) / kWheelSteps * (b - t)};
        region.left = region.left < kEdge ? 0.0 : region.left;
        region.top = region.top < kEdge ? 0.0 : region.top;
        region.right = region.right > 1.0 - kEdge ? 1.0 : region.right;
        region.bottom = region.bottom > 1.0 - kEdge ? 1.0 : region.bottom;
        m_region = region;
    }
    ReportRegionOrRestore();
}

bool CDigitalZoomDelegate::ReportRegionOrRestore()
{
    const float left = static_cast<float>(m_region.left);
    const float top = static_cast<float>(m_region.top);
    const float right = static_cast<float>(m_region.right);
    const float bottom = static_cast<float>(m_region.bottom);
    if (!IsDrawing() || !IsValidRegion(left, top, right, bottom)) {
        m_region = m_savedRegion;
        return false;
    }
    emit SignalDigitalZoomRegion(left, top, right, bottom);
    m_savedRegion = m_region;
    return true;
}

QCursor CDigitalZoomDelegate::GetMouseCursor() const
{
    return QCursor(QPixmap(":/Corvane/PTZ/Images/Public/Component/PTZ/EZoom.png"), 11, 11);
}

void CDigitalZoomDelegate::SetDigitalZoomCursorState()
{
    if (IsDrawing())
        m_pTargetWidget->setCursor(GetMouseCursor());
}

void CDigitalZoomDelegate::RestorCursorState()
{
    if (IsDrawing())
        m_pTargetWidget->setCursor(Qt::ArrowCursor);
}

bool CDigitalZoomDelegate::IsValidRegion(float fLeft, float fTop, float fRight, float fBottom) const
{
    if (!IsDrawing())
        return false;
    const QRect geometry = m_pTargetWidget->geometry();
    return (fRight - fLeft) * geometry.width() > kLeastSidePixels &&
           (fBottom - fTop) * geometry.height() > kLeastSidePixels;
}

bool CDigitalZoomDelegate::IsTouchEdge() const
{
    return m_region.left < kEdge || m_region.top < kEdge || 1 - m_region.right < kEdge ||
           1 - m_region.bottom < kEdge;
}

void CDigitalZoomDelegate::AdjustValue()
{
    m_region.right = std::min(m_region.right, 1.0);
    m_region.bottom = std::min(m_region.bottom, 1.0);
    if (m_savedRegion.right + 1.0 >= kNoRegionBelow) {
        m_region.right = std::min(m_region.right, m_savedRegion.right);
        m_region.bottom = std::min(m_region.bottom, m_savedRegion.bottom);
    }
}

void CDigitalZoomDelegate::SetWidgetRect(const QRect& rect)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rectWidget = rect;
}

}  // namespace CorvaPlayWindow
