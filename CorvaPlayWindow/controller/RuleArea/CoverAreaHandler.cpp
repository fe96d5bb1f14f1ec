#include "CorvaPlayWindow/controller/RuleArea/CoverAreaHandler.h"

#include <algorithm>

#include <QCursor>
#include <QWidget>

#include "CorvaPlayWindow/controller/RuleArea/ShapePoint.h"

namespace {

constexpr std::int32_t kCoverColour = 0x0000FF;
// Handles are 5 x 5 pixels and lie up to 4 pixels outside the rectangle.
constexpr int kHandleInset = 4;

}  // namespace

CCoverAreaHandler::CCoverAreaHandler(QWidget* parent) : QObject(parent)
{
    for (int corner = TopLeft; corner <= Left; ++corner)
        m_mapCorners.insert(corner, QRect());
}

void CCoverAreaHandler::SetPlayArea(QRect rect)
{
    m_rcPlay = rect;
    EmitCover();
}

void CCoverAreaHandler::SetCoverArea(QRect rect)
{
    m_rcCover = rect;
    GetCornerRect();
    EmitCover();
}

void CCoverAreaHandler::SetWholeAreaEnable(bool enable)
{
    m_rcCover = enable ? m_rcPlay : QRect();
    GetCornerRect();
    EmitCover();
}

void CCoverAreaHandler::DeleteCoverArea()
{
    m_rcCover = QRect();
    GetCornerRect();
    emit SignalDrawRegin({});
}

bool CCoverAreaHandler::IsValidRect(QRect rect)
{
    return rule_area::IsProperRect(rect);
}

QRect CCoverAreaHandler::CreateRectByCorner(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

void CCoverAreaHandler::AdjustPoint(QPoint& point) const
{
    point.setX(std::clamp(point.x(), m_rcPlay.left(), std::max(m_rcPlay.left(), m_rcPlay.right())));
    point.setY(std::clamp(point.y(), m_rcPlay.top(), std::max(m_rcPlay.top(), m_rcPlay.bottom())));
}

// Clamped into the play area; a handle squeezed to a line there is none.
void CCoverAreaHandler::AdjustRect(QRect& rect) const
{
    QPoint topLeft = rect.topLeft();
    QPoint bottomRight = rect.bottomRight();
    AdjustPoint(topLeft);
    AdjustPoint(bottomRight);
    rect = QRect(topLeft, bottomRight);
    if (rect.left() == rect.right() || rect.top() == rect.bottom())
        rect = QRect();
}

void CCoverAreaHandler::GetCornerRect()
{
    for (auto it = m_mapCorners.begin(); it != m_mapCorners.end(); ++it)
        it.value() = QRect();
    if (!IsValidRect(m_rcCover))
        return;
    const QRect& c = m_rcCover;
    const int l = std::min(c.left() - m_rcPlay.left(), kHandleInset);
    const int t = std::min(c.top() - m_rcPlay.top(), kHandleInset);
    const int r = std::min(m_rcPlay.right() - c.right(), kHandleInset);
    const int b = std::min(m_rcPlay.bottom() - c.bottom(), kHandleInset);
    const int cx = c.left() + (c.right() - c.left() + 1) / 2;
    const int cy = c.top() + (c.bottom() - c.top() + 1) / 2;
    const std::pair<int, int> columns[3] = {
        {c.left() - l, c.left() - l + 4}, {cx - 2, cx + 2}, {c.right() + r - 4, c.right() + r}};
    const std::pair<int, int> rows[3] = {
        {c.top() - t, c.top() - t + 4}, {cy - 2, cy + 2}, {c.bottom() + b - 4, c.bottom() + b}};
    // Column and row of each handle, 1 to 8.
    const std::pair<int, int> places[8] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    for (int corner = TopLeft; corner <= Left; ++corner) {
        const auto [column, row] = places[corner - 1];
        QPoint a(columns[column].first, rows[row].first);
        QPoint z(columns[column].second, rows[row].second);
        AdjustPoint(a);
        AdjustPoint(z);
        QRect handle = CreateRectByCorner(a, z);
        AdjustRect(handle);
        m_mapCorners[corner] = handle;
    }
}

CCoverAreaHandler::CoverCorner CCoverAreaHandler::HitCorner(QPoint point) const
{
    for (int corner = TopLeft; corner <= Left; ++corner) {
        const QRect& handle = m_mapCorners.value(corner);
        if (!rule_area::IsNullRect(handle) && handle.contains(point))
            return CoverCorner(corner);
    }
    return NoCorner;
}

QCursor CCoverAreaHandler::GetMouseCursorByCornerType(int corner)
{
    switch (corner) {
        case TopLeft:
        case BottomRight:
            return QCursor(Qt::SizeFDiagCursor);
        case Top:
        case Bottom:
            return QCursor(Qt::SizeVerCursor);
        case TopRight:
        case BottomLeft:
            return QCursor(Qt::SizeBDiagCursor);
        case Right:
        case Left:
            return QCursor(Qt::SizeHorCursor);
        default:
            return QCursor(Qt::ArrowCursor);
    }
}

QCursor CCoverAreaHandler::CursorAt(QPoint point, bool grabbing) const
{
    if (m_enumHit != NoCorner)
        return GetMouseCursorByCornerType(m_enumHit);
    if (!rule_area::IsNullRect(m_rcCover) && m_rcCover.contains(point))
        return QCursor(grabbing ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    return QCursor(Qt::ArrowCursor);
}

void CCoverAreaHandler::MouseLeftButtonPress(QPoint point, QCursor& cursor)
{
    if (!m_rcPlay.contains(point))
        return;
    cursor = QCursor(Qt::ArrowCursor);
    if (!IsValidRect(m_rcCover)) {
        m_bCreating = m_bPressed = true;
        m_ptLast = m_ptAnchorA = m_ptAnchorB = point;
        return;
    }
    m_enumHit = HitCorner(point);
    cursor = CursorAt(point, true);
    if (m_enumHit != NoCorner || m_rcCover.contains(point)) {
        m_bPressed = true;
        m_ptLast = point;
        m_ptAnchorA = m_rcCover.topLeft();
        m_ptAnchorB = m_rcCover.bottomRight();
    }
}

void CCoverAreaHandler::MouseMove(QPoint point, QCursor& cursor)
{
    if (!m_bPressed)
        m_enumHit = HitCorner(point);
    cursor = CursorAt(point, m_bPressed);
    if (!m_bPressed)
        return;
    AdjustPoint(point);
    if (m_bCreating) {
        m_ptAnchorB = point;
        m_rcCover = CreateRectByCorner(m_ptAnchorA, point);
    } else {
        int dx = point.x() - m_ptLast.x();
        int dy = point.y() - m_ptLast.y();
        if (m_enumHit == NoCorner) {
            // The whole rectangle slides along an edge it touches, at full size.
            dx = dx < 0 ? std::max(dx, m_rcPlay.left() - m_rcCover.left())
                        : std::min(dx, m_rcPlay.right() - m_rcCover.right());
            dy = dy < 0 ? std::max(dy, m_rcPlay.top() - m_rcCover.top())
                        : std::min(dy, m_rcPlay.bottom() - m_rcCover.bottom());
            m_ptAnchorA += QPoint(dx, dy);
            m_ptAnchorB += QPoint(dx, dy);
        } else {
            const bool left = m_enumHit == TopLeft || m_enumHit == BottomLeft || m_enumHit == Left;
            const bool right = m_enumHit == TopRight || m_enumHit == Right || m_enumHit == BottomRight;
            const bool top = m_enumHit == TopLeft || m_enumHit == Top || m_enumHit == TopRight;
            const bool bottom = m_enumHit == BottomRight || m_enumHit == Bottom || m_enumHit == BottomLeft;
            m_ptAnchorA += QPoint(left ? dx : 0, top ? dy : 0);
            m_ptAnchorB += QPoint(right ? dx : 0, bottom ? dy : 0);
            AdjustPoint(m_ptAnchorA);
            AdjustPoint(m_ptAnchorB);
        }
        m_rcCover = CreateRectByCorner(m_ptAnchorA, m_ptAnchorB);
    }
    GetCornerRect();
    m_ptLast = point;
    if (m_rcCover.left() > m_rcCover.right() || m_rcCover.top() > m_rcCover.bottom())
        emit SignalDrawRegin({});
    else
        EmitCover();
}

void CCoverAreaHandler::MouseLeftButtonRelease(QPoint point, QCursor& cursor)
{
    m_bCreating = m_bPressed = false;
    m_enumHit = NoCorner;
    m_ptAnchorA = m_ptAnchorB = QPoint();
    m_enumHit = HitCorner(point);
    cursor = CursorAt(point, true);
}

void CCoverAreaHandler::EmitCover()
{
    if (rule_area::IsNullRect(m_rcCover)) {
        emit SignalDrawRegin({});
        return;
    }
    Avlink::Sharp shape;
    shape.kind = 1;
    shape.color = kCoverColour;
    shape.points = {rule_area::ToSharpPoint(m_rcCover.topLeft()), rule_area::ToSharpPoint(m_rcCover.bottomRight())};
    shape.extentY = (m_rcCover.bottom() - m_rcCover.top() + 1) / 16;
    shape.extentX = (m_rcCover.right() - m_rcCover.left() + 1) / 16;
    emit SignalDrawRegin({shape});
}

void CCoverAreaHandler::Draw(void*& /*pDC*/) {}
