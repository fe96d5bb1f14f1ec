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

// A combo box keeps the size hint of its first layout, often taken before
// it had entries: asked to fit its contents, it measures them again.
void WidenComboToEntries(QComboBox& combo)
{
    const QComboBox::SizeAdjustPolicy policy = combo.sizeAdjustPolicy();
    combo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CorvaGUIToolkit::WidenToSizeHint(combo);
    combo.setSizeAdjustPolicy(policy);
}

void SetTableWidth(CCheckTableWidget& table, int width)
{
    if (width <= table.minimumWidth())
        return;
    if (table.minimumWidth() == table.maximumWidth())
        table.setFixedWidth(width);
    else
        table.setMinimumWidth(width);
}

// A one-column linkage table is at least as wide as its header caption.
void FitCheckTable(CCheckTableWidget& table)
{
    const int column = std::max(table.columnWidth(0), table.header()->sectionSizeHint(0));
    SetTableWidth(table, column + 2 * table.frameWidth());
}

}  // namespace

void FitCappedWidgetsToText(QWidget& root)
{
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (IsCapped(*button))
            CorvaGUIToolkit::WidenToSizeHint(*button);
    }
    for (QComboBox* combo : root.findChildren<QComboBox*>()) {
        if (IsCapped(*combo))
            WidenComboToEntries(*combo);
    }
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
    for (CCheckTableWidget* table : root.findChildren<CCheckTableWidget*>()) {
        if (auto* twoColumns = qobject_cast<CCheckTableWidgetEx*>(table))
            FitClientActionTable(*twoColumns);
        else
            FitCheckTable(*table);
    }
}

}  // namespace Corvane
