#include "ui/EventManagement/FormTextFit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPair>
#include <QScrollBar>

#include "CorvaGUIToolkit/HeaderView.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "ui/EventManagement/CheckTableWidget.h"

namespace Corvane {

namespace {

bool IsCapped(const QWidget& widget)
{
    return widget.maximumWidth() < QWIDGETSIZE_MAX;
}

bool CutsLongNames(const QComboBox& combo)
{
    return combo.sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon;
}

// A combo box keeps the size hint of its first layout, often taken before
// it had entries: measure runs while the box is asked to fit its contents.
template <class Measure>
int AtItsEntries(QComboBox& combo, Measure measure)
{
    const QComboBox::SizeAdjustPolicy policy = combo.sizeAdjustPolicy();
    combo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int width = measure();
    combo.setSizeAdjustPolicy(policy);
    return width;
}

int EntriesWidth(QComboBox& combo)
{
    return AtItsEntries(combo, [&combo] { return combo.sizeHint().width(); });
}

void WidenComboToEntries(QComboBox& combo)
{
    AtItsEntries(combo, [&combo] { return CorvaGUIToolkit::WidenToSizeHint(combo); });
}

// Where the window has room a linkage table is as wide as the form makes it
// (or as its contents need, if more); where it has not, it narrows to what
// its heading and rows need, so that the page fits a small window.
void SetTableWidths(CCheckTableWidget& table, int least, int most)
{
    table.setMinimumWidth(least);
    table.setMaximumWidth(std::max(least, most));
}

// A one-column linkage table is at least as wide as its header caption on
// two lines, and where the window has room as wide as the form makes it or as
// the caption needs on one line, beside the scroll bar that its rows bring.
void FitCheckTable(CCheckTableWidget& table)
{
    const int rest = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    CorvaGUIToolkit::CHeaderView* header = table.GetHeaderView();
    header->SetWrapsCaptions(true);
    SetTableWidths(table, header->sectionSizeHint(0) + rest,
                   std::max(table.maximumWidth(), header->OneLineSectionSize(0) + rest));
}

// The least and the whole width of the widget a client-action row holds: a
// list that shows long names cut may narrow to its least width.
QPair<int, int> RowWidgetWidths(QWidget& widget)
{
    auto* combo = qobject_cast<QComboBox*>(&widget);
    if (!combo)
        return {widget.sizeHint().width(), widget.sizeHint().width()};
    const int whole = EntriesWidth(*combo);
    return {CutsLongNames(*combo) ? combo->minimumSizeHint().width() : whole, whole};
}

}  // namespace

void FitCappedWidgetsToText(QWidget& root)
{
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (IsCapped(*button))
            CorvaGUIToolkit::WidenToSizeHint(*button);
    }
    for (QComboBox* combo : root.findChildren<QComboBox*>()) {
        if (IsCapped(*combo) && !CutsLongNames(*combo))
            WidenComboToEntries(*combo);
    }
    // A label given a least width in pixels would let the layout squeeze it
    // down to that width, below its text.
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if ((IsCapped(*label) || label->minimumWidth() > 0) && !label->wordWrap())
            CorvaGUIToolkit::WidenToSizeHint(*label);
    }
}

void FitClientActionTable(CCheckTableWidgetEx& table)
{
    const QAbstractItemView& view = table;  // the tree view hides the column hint
    const int textColumn =
        std::max({table.columnWidth(0), view.sizeHintForColumn(0), table.header()->sectionSizeHint(0)});
    table.setColumnWidth(0, textColumn);
    QPair<int, int> widgetColumn{0, 0};
    if (table.TopLevelItemCount() > 0) {
        if (QWidget* widget = table.indexWidget(table.GetIndex(0, 1, QModelIndex())))
            widgetColumn = RowWidgetWidths(*widget);
    }
    table.setColumnWidth(1, widgetColumn.first);
    const int rest = textColumn + 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    SetTableWidths(table, rest + widgetColumn.first, rest + widgetColumn.second);
    table.SetPreferredWidth(rest + widgetColumn.second);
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

void LetLinkageTablesShowRows(QWidget& root, int shownRows)
{
    for (CCheckTableWidget* table : root.findChildren<CCheckTableWidget*>())
        table->SetLeastShownRows(shownRows);
}

}  // namespace Corvane
