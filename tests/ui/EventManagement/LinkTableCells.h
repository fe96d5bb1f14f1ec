#pragma once

// Reaches the switches of a linkage target table as a user sees them: the
// switch in a cell of its tree, clicked with the mouse.

#include <QAbstractItemModel>
#include <QString>
#include <QTest>
#include <QTreeView>
#include <QVector>

#include "CorvaGUIToolkit/SwitchButton.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"

namespace corvane::test {

inline QTreeView* TableView(QWidget& table)
{
    return table.findChild<QTreeView*>(QStringLiteral("m_pTreeView"));
}

// The switch shown in the cell, or null.
inline ACC::CAlarmLinkSwitchButton* CellSwitch(QWidget& table, int row, int column)
{
    QTreeView* view = TableView(table);
    return qobject_cast<ACC::CAlarmLinkSwitchButton*>(view->indexWidget(view->model()->index(row, column)));
}

inline void ClickSwitch(ACC::CAlarmLinkSwitchButton& button)
{
    QTest::mouseClick(button.findChild<CorvaGUIToolkit::CSwitchButton*>(), Qt::LeftButton);
}

// The state of the switch columns, one word per row: "X" for a switch that
// is on, "-" for one that is off, "." for a cell without a switch.
inline QString SwitchMap(QWidget& table, const QVector<int>& columns)
{
    QStringList rows;
    const int count = TableView(table)->model()->rowCount();
    for (int row = 0; row < count; ++row) {
        QString word;
        for (int column : columns) {
            const ACC::CAlarmLinkSwitchButton* button = CellSwitch(table, row, column);
            word += !button ? QChar('.') : (button->GetOnorOff() ? QChar('X') : QChar('-'));
        }
        rows << word;
    }
    return rows.join(' ');
}

// The names of the rows, column 0.
inline QStringList RowNames(QWidget& table)
{
    QStringList names;
    const QAbstractItemModel* model = TableView(table)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

}  // namespace corvane::test
