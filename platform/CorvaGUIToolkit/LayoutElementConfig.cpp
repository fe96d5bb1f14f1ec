#include "CorvaGUIToolkit/LayoutElementConfig.h"

#include <QVector>

namespace CorvaGUIToolkit {

namespace {

QVector<CLayoutElementConfig::Cell> EvenLayoutGridCells(int rows, int columns)
{
    QVector<CLayoutElementConfig::Cell> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells.append({row, column, 1, 1});
    }
    return cells;
}

bool SetInvalidLayoutReason(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

}  // namespace

bool CLayoutElementConfig::Cell::operator==(const Cell& other) const
{
    return row == other.row && column == other.column && rowSpan == other.rowSpan && columnSpan == other.columnSpan;
}

CLayoutElementConfig::CLayoutElementConfig() : m_vecCells(EvenLayoutGridCells(1, 1)) {}

CLayoutElementConfig::CLayoutElementConfig(struSplitTypeData::SplitType type, int rows, int columns,
                                           const QVector<Cell>& cells)
    : m_enumType(type), m_iRows(rows), m_iColumns(columns), m_vecCells(cells)
{
    if (m_vecCells.isEmpty())
        m_vecCells = EvenLayoutGridCells(rows, columns);
}

void CLayoutElementConfig::SetGrid(int rows, int columns)
{
    m_iRows = rows;
    m_iColumns = columns;
    m_vecCells = EvenLayoutGridCells(rows, columns);
}

bool CLayoutElementConfig::IsEvenGrid() const
{
    return m_vecCells == EvenLayoutGridCells(m_iRows, m_iColumns);
}

bool CLayoutElementConfig::IsValid(QString* reason) const
{
    if (m_iRows < 1 || m_iRows > kMaxGridSide || m_iColumns < 1 || m_iColumns > kMaxGridSide)
        return SetInvalidLayoutReason(
            reason,
            QStringLiteral("a grid of %1 x %2 is outside 1 to %3").arg(m_iRows).arg(m_iColumns).arg(kMaxGridSide));
    if (m_vecCells.isEmpty())
        return SetInvalidLayoutReason(reason, QStringLiteral("it has no window"));
    QVector<bool> taken(m_iRows * m_iColumns, false);
    for (const Cell& cell : m_vecCells) {
        if (cell.row < 0 || cell.column < 0 || cell.rowSpan < 1 || cell.columnSpan < 1 ||
            cell.row + cell.rowSpan > m_iRows || cell.column + cell.columnSpan > m_iColumns)
            return SetInvalidLayoutReason(
                reason, QStringLiteral("the cell at row %1, column %2 leaves the grid").arg(cell.row).arg(cell.column));
        for (int row = cell.row; row < cell.row + cell.rowSpan; ++row) {
            for (int column = cell.column; column < cell.column + cell.columnSpan; ++column) {
                bool& slot = taken[row * m_iColumns + column];
                if (slot)
                    return SetInvalidLayoutReason(
                        reason, QStringLiteral("two cells overlap at row %1, column %2").arg(row).arg(column));
                slot = true;
            }
        }
    }
    return true;
}

bool CLayoutElementConfig::operator==(const CLayoutElementConfig& other) const
{
    return m_enumType == other.m_enumType && m_strName == other.m_strName && m_bOffered == other.m_bOffered &&
           m_iRows == other.m_iRows && m_iColumns == other.m_iColumns && m_vecCells == other.m_vecCells;
}

}  // namespace CorvaGUIToolkit
