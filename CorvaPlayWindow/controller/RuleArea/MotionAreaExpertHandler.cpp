#include "CorvaPlayWindow/controller/RuleArea/MotionAreaExpertHandler.h"

#include <algorithm>

#include <QWidget>

#include "CorvaPlayWindow/controller/RuleArea/ShapePoint.h"

namespace {

constexpr std::int32_t kExpertColour = 0xFF0000;

// The edges a handle drags: left, top, right, bottom.
struct HandleEdges
{
    bool left, top, right, bottom;
};
constexpr HandleEdges kHandleEdges[8] = {
    {true, true, false, false}, {true, false, false, true}, {false, true, true, false}, {false, false, true, true},
    {true, false, false, false}, {false, true, false, false}, {false, false, true, false}, {false, false, false, true},
};

}  // namespace

CMotionAreaExpertHandler::CMotionAreaExpertHandler(QWidget* parent) : QObject(parent) {}

void CMotionAreaExpertHandler::SetAreaInfo(QRect rect)
{
    m_iWidth = rect.right() - rect.left() + 1;
    m_iHeight = rect.bottom() - rect.top() + 1;
}

void CMotionAreaExpertHandler::SetRoiIndex(int index)
{
    m_iSelected = m_iCurrent = index;
}

bool CMotionAreaExpertHandler::RectValid(int index) const
{
    return index >= 0 && index < kAreaCount && rule_area::IsProperRect(m_rcAreas[index]);
}

int CMotionAreaExpertHandler::GetValidRectCount() const
{
    return int(std::count_if(std::begin(m_rcAreas), std::end(m_rcAreas), rule_area::IsProperRect));
}

void CMotionAreaExpertHandler::DeleteArea(int index)
{
    if (index < 0 || index >= kAreaCount)
        return;
    m_rcAreas[index] = QRect();
    Emit();
}

void CMotionAreaExpertHandler::DeleteAll()
{
    std::fill(std::begin(m_rcAreas), std::end(m_rcAreas), QRect());
    emit SignalDrawRegin({});
}

void CMotionAreaExpertHandler::MoveRect(QRect& rect, int dx, int dy, int maxX, int maxY)
{
    const int w = rect.right() + 1 - rect.left();
    const int h = rect.bottom() + 1 - rect.top();
    int left = rect.left() + dx;
    int top = rect.top() + dy;
    left = std::max(0, std::min(left, maxX - w));
    top = std::max(0, std::min(top, maxY - h));
    rect = QRect(left, top, w, h);
}

QRect CMotionAreaExpertHandler::HandleRect(const QRect& a, int handle) const
{
    const int mx = (a.left() + a.right()) / 2;
    const int my = (a.top() + a.bottom()) / 2;
    const int leftX = a.left() - 4;
    const int rightX = a.right();
    const int topY = a.top() - 4;
    const int bottomY = a.bottom();
    const QPoint corners[8] = {{leftX, topY}, {leftX, bottomY},   {rightX, topY}, {rightX, bottomY},
                               {leftX, my - 2}, {mx - 2, topY}, {rightX, my - 2}, {mx - 2, bottomY}};
    return QRect(corners[handle], QSize(4, 4));
}

void CMotionAreaExpertHandler::ReadyForZoom(QPoint point)
{
    if (m_iCurrent < 0 || m_iCurrent >= kAreaCount) {
        m_iHandleArea = m_iHandle = -1;
        return;
    }
    const QRect& area = m_rcAreas[m_iCurrent];
    // A sliver has no handles: it stops being current and nothing else changes.
    if (std::abs(area.right() + 1 - area.left()) < 2 || std::abs(area.bottom() + 1 - area.top()) < 2) {
        m_iCurrent = -1;
        return;
    }
    for (int handle = 0; handle < 8; ++handle) {
        if (HandleRect(area, handle).contains(point)) {
            m_iHandle = handle;
            m_iHandleArea = m_iCurrent;
            return;
        }
    }
    m_iHandleArea = m_iHandle = -1;
}

void CMotionAreaExpertHandler::DragBegin(QPoint point)
{
    if (m_iHandleArea >= 0) {
        m_bResizing = true;
        m_ptResizeStart = point;
        return;
    }
    for (int index = 0; index < kAreaCount; ++index) {
        if (!rule_area::IsNullRect(m_rcAreas[index]) && m_rcAreas[index].normalized().contains(point)) {
            m_iMoveIndex = m_iCurrent = index;
            m_ptMoveStart = point;
            return;
        }
    }
    if (m_iMoveIndex >= 0) {
        m_ptMoveStart = point;
        return;
    }
    m_iCurrent = -1;
    m_iDrawingIndex = m_iSelected;
    if (m_iSelected < 0 || m_iSelected >= kAreaCount || RectValid(m_iSelected) ||
        GetValidRectCount() >= kMaxDrawnAreas) {
        return;
    }
    m_bDrawing = true;
    m_rcAreas[m_iSelected] = QRect(point, point);
    m_ptDrawingStart = point;
    m_iCurrent = m_iSelected;
}

void CMotionAreaExpertHandler::DragMove(QPoint point)
{
    const QPoint clamped(std::clamp(point.x(), 0, m_iWidth), std::clamp(point.y(), 0, m_iHeight));
    if (m_bDrawing) {
        // The second corner follows the pointer, even above or left of the first.
        QRect& area = m_rcAreas[m_iDrawingIndex];
        area.setRight(clamped.x());
        area.setBottom(clamped.y());
    } else if (m_iMoveIndex >= 0) {
        if (m_iMoveIndex == m_iSelected) {
            QRect& area = m_rcAreas[m_iMoveIndex];
            const int dx = point.x() - m_ptMoveStart.x();
            const int dy = point.y() - m_ptMoveStart.y();
            const int w = area.right() + 1 - area.left();
            const int h = area.bottom() + 1 - area.top();
            const auto slide = [](int low, int high, int d, int limit, int size) {
                if (low + d <= 0)
                    return 0;
                if (high + d > limit)
                    return limit + 1 - size;
                return low + d;
            };
            const int left = slide(area.left(), area.right(), dx, m_iWidth, w);
            const int top = slide(area.top(), area.bottom(), dy, m_iHeight, h);
            area = QRect(QPoint(left, top), QPoint(left + w - 1, top + h - 1));
            m_ptMoveStart = point;
        }
    } else if (m_iHandleArea >= 0 && m_bResizing) {
        const int dx = point.x() - m_ptResizeStart.x();
        const int dy = point.y() - m_ptResizeStart.y();
        m_ptResizeStart = point;
        QRect& area = m_rcAreas[m_iHandleArea];
        const HandleEdges& edges = kHandleEdges[m_iHandle];
        int left = area.left() + (edges.left ? dx : 0);
        int right = area.right() + (edges.right ? dx : 0);
        int top = area.top() + (edges.top ? dy : 0);
        int bottom = area.bottom() + (edges.bottom ? dy : 0);
        area = QRect(QPoint(std::clamp(left, 0, m_iWidth), std::clamp(top, 0, m_iHeight)),
                     QPoint(std::clamp(right, 0, m_iWidth), std::clamp(bottom, 0, m_iHeight)));
        return;
    } else {
        ReadyForZoom(point);
    }
    Emit();
}

void CMotionAreaExpertHandler::DragEnd(QPoint point)
{
    if (m_iHandleArea >= 0) {
        m_rcAreas[m_iHandleArea] = m_rcAreas[m_iHandleArea].normalized();
        m_iHandleArea = m_iHandle = -1;
        m_bResizing = false;
        return;
    }
    if (m_iMoveIndex >= 0) {
        m_iMoveIndex = -1;
        return;
    }
    if (m_bDrawing) {
        const QPoint end(std::clamp(point.x(), 0, m_iWidth), std::clamp(point.y(), 0, m_iHeight));
        const QRect drawn = QRect(QPoint(std::min(m_ptDrawingStart.x(), end.x()), std::min(m_ptDrawingStart.y(), end.y())),
                                  QPoint(std::max(m_ptDrawingStart.x(), end.x()), std::max(m_ptDrawingStart.y(), end.y())));
        if (rule_area::IsProperRect(drawn))
            m_rcAreas[m_iDrawingIndex] = drawn;
        else
            m_iCurrent = -1;
        m_bDrawing = false;
    }
    Emit();
}

void CMotionAreaExpertHandler::Emit()
{
    QVector<Avlink::Sharp> shapes;
    for (const QRect& area : m_rcAreas) {
        if (rule_area::IsNullRect(area))
            continue;
        Avlink::Sharp shape;
        shape.kind = 1;
        shape.color = kExpertColour;
        shape.points = {rule_area::ToSharpPoint(area.topLeft()), rule_area::ToSharpPoint(area.bottomRight())};
        shapes.append(shape);
    }
    emit SignalDrawRegin(shapes);
}

void CMotionAreaExpertHandler::Draw(void*& /*pDC*/) {}
