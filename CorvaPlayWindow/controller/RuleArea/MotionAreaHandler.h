#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

#include "Avlink/AvlinkRecords.h"

// The cell selection of basic motion detection: a grid of columns x rows
// cells over the rule space, edited by dragging over the live video. A drag
// sets the block of cells it spans to the opposite of the first cell's state,
// so a click toggles one cell. The grid reaches the video as a shape list.
// GUI thread.
class CMotionAreaHandler : public QObject
{
    Q_OBJECT

public:
    explicit CMotionAreaHandler(QObject* parent);

    // Lays out a new grid over rect (inclusive corners); every cell clear.
    void SetGridInfo(QRect rect, int rows, int columns);
    // One flag per cell, row by row; a vector of another size is refused.
    void SetCellInfo(const QVector<bool>& cells);
    void GetCellInfo(QVector<bool>& cells) const;
    void SetAllCellEnable(bool enable);

    // Mouse press, move and release, in rule-space pixels.
    void DragBegin(QPoint point);
    void DragMove(QPoint point);
    void DragEnd(QPoint point);

    // Index (row x columns + column) of the cell holding the point, -1 if none.
    int GetCellPosition(QPoint point) const;

    void Draw(void*& painter);

signals:
    void SignalDrawRegin(const QVector<Avlink::Sharp>& vsSharp);

private:
    QPoint ClampedToGrid(QPoint point) const;
    Avlink::Sharp GridShape() const;
    void EmitGrid();

    QRect m_rcGrid{QPoint(0, 0), QPoint(-1, -1)};
    int m_iRows = 0;
    int m_iColumns = 0;
    int m_iCellWidth = 0;
    int m_iLastCellWidth = 0;
    int m_iCellHeight = 0;
    int m_iLastCellHeight = 0;
    QPoint m_ptDragStart;
    QPoint m_ptCurrent;
    bool m_bDragging = false;
    QVector<bool> m_vecCells;
    QVector<QRect> m_vecCellRects;
};
