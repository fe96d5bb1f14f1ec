#pragma once

// One window layout: a grid of rows and columns and the cells the windows take
// in it, in window order (a cell may span rows and columns). A value type:
// the layout manager keeps copies.
#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/SplitTypeData.h"

namespace CorvaGUIToolkit {

class CLayoutElementConfig
{
public:
    // Bounds of every layout: an 8 x 8 grid holds the most windows a host has.
    static constexpr int kMaxGridSide = 8;
    static constexpr int kMaxWindows = kMaxGridSide * kMaxGridSide;

    struct Cell
    {
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;

        bool operator==(const Cell& other) const;
        bool operator!=(const Cell& other) const { return !(*this == other); }
    };

    // The saved custom layout with one window.
    CLayoutElementConfig();
    // A grid of rows x columns; no cells gives every grid cell a window, in
    // reading order.
    CLayoutElementConfig(struSplitTypeData::SplitType type, int rows, int columns, const QVector<Cell>& cells = {});

    struSplitTypeData::SplitType GetType() const { return m_enumType; }
    void SetType(struSplitTypeData::SplitType type) { m_enumType = type; }
    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    // Whether the split chooser offers the layout (standard layouts only).
    bool IsOffered() const { return m_bOffered; }
    void SetOffered(bool offered) { m_bOffered = offered; }

    int GetRowCount() const { return m_iRows; }
    int GetColumnCount() const { return m_iColumns; }
    // Makes the layout an even grid, one window per grid cell.
    void SetGrid(int rows, int columns);
    const QVector<Cell>& GetCells() const { return m_vecCells; }
    void SetCells(const QVector<Cell>& cells) { m_vecCells = cells; }
    // Whether every grid cell is a window of its own, in reading order.
    bool IsEvenGrid() const;
    int GetWndCount() const { return m_vecCells.size(); }

    // A usable layout: grid within the bounds, at least one cell, every cell
    // inside the grid and no two cells overlapping. The reason otherwise.
    bool IsValid(QString* reason = nullptr) const;

    bool operator==(const CLayoutElementConfig& other) const;
    bool operator!=(const CLayoutElementConfig& other) const { return !(*this == other); }

private:
    struSplitTypeData::SplitType m_enumType = struSplitTypeData::SplitCustom;
    QString m_strName;
    bool m_bOffered = true;
    int m_iRows = 1;
    int m_iColumns = 1;
    QVector<Cell> m_vecCells;
};

}  // namespace CorvaGUIToolkit
