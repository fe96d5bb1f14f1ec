#include "CorvaPlayWindow/controller/RuleArea/MotionAreaHandler.h"
#include "CorvaPlayWindow/controller/RuleArea/ShapePoint.h"

#include <algorithm>
#include <utility>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace {
namespace motion_area {

constexpr std::int32_t kGridColour = 0x0000FF;

}  // namespace motion_area
}  // namespace

CMotionAreaHandler::CMotionAreaHandler(QObject* parent) : QObject(parent) {}

void CMotionAreaHandler::SetGridInfo(QRect rect, int rows, int columns)
{
    m_rcGrid = rect;
    m_iRows = std::max(rows, 0);
    m_iColumns = std::max(columns, 0);
    m_bDragging = false;
    m_vecCells = QVector<bool>(m_iRows * m_iColumns, false);
    m_vecCellRects.clear();
    if (m_iRows > 0 && m_iColumns > 0) {
        const int width = rect.right() + 1 - rect.left();
        const int height = rect.bottom() - rect.top() + 1;
        m_iCellWidth = width / m_iColumns;
        m_iLastCellWidth = width - m_iCellWidth * (m_iColumns - 1);
        m_iCellHeight = height / m_iRows;
        m_iLastCellHeight = height - m_iCellHeight * (m_iRows - 1);
        m_vecCellRects.reserve(m_vecCells.size());
        for (int row = 0; row < m_iRows; ++row) {
            for (int column = 0; column < m_iColumns; ++column) {
                const int left = column * m_iCellWidth;
                const int top = row * m_iCellHeight;
                const int cellWidth = column == m_iColumns - 1 ? m_iLastCellWidth : m_iCellWidth;
                const int cellHeight = row == m_iRows - 1 ? m_iLastCellHeight : m_iCellHeight;
                m_vecCellRects.append(QRect(QPoint(left, top), QPoint(left + cellWidth - 1, top + cellHeight - 1)));
            }
        }
    }
    EmitGrid();
}

void CMotionAreaHandler::SetCellInfo(const QVector<bool>& cells)
{
    if (cells.size() != m_vecCells.size()) {
        FOUNDRY_LOG_ERROR(corvane::loggers::kPlayWindow,
                          "Motion grid of %d cells given %d cell flags; the selection is kept.", m_vecCells.size(),
                          cells.size());
        return;
    }
    m_vecCells = cells;
    EmitGrid();
}

void CMotionAreaHandler::GetCellInfo(QVector<bool>& cells) const
{
    cells = m_vecCells;
}

// Cleared, the grid is not painted at all.
void CMotionAreaHandler::SetAllCellEnable(bool enable)
{
    m_vecCells.fill(enable);
    if (enable)
        EmitGrid();
    else
        emit SignalDrawRegin({});
}

int CMotionAreaHandler::GetCellPosition(QPoint point) const
{
    for (int index = 0; index < m_vecCellRects.size(); ++index) {
        if (m_vecCellRects[index].contains(point))
            return index;
    }
    return -1;
}

void CMotionAreaHandler::DragBegin(QPoint point)
{
    if (GetCellPosition(point) < 0)
        return;
    m_bDragging = true;
    m_ptDragStart = point;
}

void CMotionAreaHandler::DragMove(QPoint point)
{
    const QPoint clamped = ClampedToGrid(point);
    if (GetCellPosition(clamped) < 0)
        return;
    m_ptCurrent = clamped;
    if (!m_bDragging)
        return;
    Avlink::Sharp drag;
    drag.kind = 1;
    drag.flag = 1;
    drag.color = motion_area::kGridColour;
    drag.points = {rule_area::ToSharpPoint(m_ptDragStart), rule_area::ToSharpPoint(m_ptCurrent)};
    emit SignalDrawRegin({GridShape(), drag});
}

void CMotionAreaHandler::DragEnd(QPoint point)
{
    if (!std::exchange(m_bDragging, false))
        return;
    const int start = GetCellPosition(m_ptDragStart);
    const int end = GetCellPosition(ClampedToGrid(point));
    if (start >= 0 && end >= 0) {
        const bool selected = !m_vecCells[start];
        const int startRow = start / m_iColumns, endRow = end / m_iColumns;
        const int startColumn = start % m_iColumns, endColumn = end % m_iColumns;
        for (int row = std::min(startRow, endRow); row <= std::max(startRow, endRow); ++row) {
            for (int column = std::min(startColumn, endColumn); column <= std::max(startColumn, endColumn); ++column)
                m_vecCells[row * m_iColumns + column] = selected;
        }
    }
    EmitGrid();
}

void CMotionAreaHandler::Draw(void*& /*painter*/) {}

QPoint CMotionAreaHandler::ClampedToGrid(QPoint point) const
{
    return QPoint(std::clamp(point.x(), m_rcGrid.left(), std::max(m_rcGrid.left(), m_rcGrid.right())),
                  std::clamp(point.y(), m_rcGrid.top(), std::max(m_rcGrid.top(), m_rcGrid.bottom())));
}

Avlink::Sharp CMotionAreaHandler::GridShape() const
{
    Avlink::Sharp grid;
    grid.kind = 1;
    grid.color = motion_area::kGridColour;
    grid.points = {rule_area::ToSharpPoint(m_rcGrid.topLeft()), rule_area::ToSharpPoint(m_rcGrid.bottomRight())};
    grid.extentY = m_iRows;
    grid.extentX = m_iColumns;
    grid.values.reserve(m_vecCells.size());
    for (bool cell : m_vecCells)
        grid.values.push_back(cell ? 1 : 0);
    return grid;
}

void CMotionAreaHandler::EmitGrid()
{
    emit SignalDrawRegin({GridShape()});
}
