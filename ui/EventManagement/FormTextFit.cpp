#include "ui/EventManagement/FormTextFit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include "CorvaGUIToolkit/TextFit.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace Corvane {

namespace {

bool IsCapped(const QWidget& widget)
{
    return widget.maximumWidth() < QWIDGETSIZE_MAX;
}

template <class Widget>
void WidenCapped(QWidget& root)
{
    for (Widget* widget : root.findChildren<Widget*>()) {
        if (IsCapped(*widget))
            CorvaGUIToolkit::WidenToSizeHint(*widget);
    }
}

void SetTableWidth(CCheckTableWidgetEx& table, int width)
{
    if (width <= table.minimumWidth())
        return;
    if (table.minimumWidth() == table.maximumWidth())
        table.setFixedWidth(width);
    else
        table.setMinimumWidth(width);
}

}  // namespace

void FitCappedWidgetsToText(QWidget& root)
{
    WidenCapped<QAbstractButton>(root);
    WidenCapped<QComboBox>(root);
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (IsCapped(*label) && !label->wordWrap())
            CorvaGUIToolkit::WidenToSizeHint(*label);
    }
}

void FitClientActionTable(CCheckTableWidgetEx& table)
{
    const QAbstractItemView& view = table;  // the tree view hides the column hint
    const int textColumn =
        std::max({table.columnWidth(0), view.sizeHintForColumn(0), table.header()->sectionSizeHint(0)});
    table.setColumnWidth(0, textColumn);
    int widgetColumn = table.columnWidth(1);
    if (table.TopLevelItemCount() > 0) {
        if (QWidget* widget = table.indexWidget(table.GetIndex(0, 1, QModelIndex())))
            widgetColumn = std::max(widgetColumn, widget->sizeHint().width());
    }
    table.setColumnWidth(1, widgetColumn);
    const int frame = 2 * table.frameWidth();
    SetTableWidth(table, textColumn + widgetColumn + frame + table.verticalScrollBar()->sizeHint().width());
}

void FitEventFormToText(QWidget& root)
{
    FitCappedWidgetsToText(root);
    for (CCheckTableWidgetEx* table : root.findChildren<CCheckTableWidgetEx*>())
        FitClientActionTable(*table);
}

}  // namespace Corvane
