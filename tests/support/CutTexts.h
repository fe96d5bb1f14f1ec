#pragma once

#include <initializer_list>
#include <string>

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <QWidget>

namespace corvane::test {

// The object names, joined by spaces, of the shown one-line labels, buttons
// with a text and date or time fields of a form that are narrower than their
// text needs; empty when every text shows whole.
inline std::string CutTexts(const QWidget& form)
{
    QStringList cut;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const bool text = (label && !label->wordWrap()) || (button && !button->text().isEmpty()) ||
                          qobject_cast<const QDateTimeEdit*>(widget);
        if (text && widget->isVisibleTo(&form) && widget->width() < widget->sizeHint().width())
            cut << widget->objectName();
    }
    return cut.join(QLatin1Char(' ')).toStdString();
}

// The texts, joined by " | ", of the shown top-level cells of the columns that
// are wider than the room their column leaves them: the column's width less
// the margin the style keeps each side of a cell's text. Empty when every
// text shows whole.
inline std::string CutCells(const QTreeView& view, std::initializer_list<int> columns)
{
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QAbstractItemModel& model = *view.model();
    QStringList cut;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (const int column : columns) {
            const QString text = model.index(row, column).data().toString();
            const int room = view.header()->sectionSize(column) - 2 * margin;
            if (!view.isRowHidden(row, QModelIndex()) && view.fontMetrics().horizontalAdvance(text) > room)
                cut << text;
        }
    }
    return cut.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace corvane::test
