#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QStringList>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"

namespace corvane::test {

// Rows of a table given as their cell texts, for the filter and paging widgets.
using Rows = std::vector<QStringList>;

inline std::unique_ptr<CorvaGUIToolkit::CTreeViewModel> MakeTableModel(const QStringList& headers)
{
    auto model = std::make_unique<CorvaGUIToolkit::CTreeViewModel>();
    model->SetColumnCount(headers.size());
    for (int column = 0; column < headers.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
    return model;
}

// New items the caller hands to a model, which takes them over.
inline QList<CorvaGUIToolkit::CTreeViewItem*> MakeItems(const Rows& rows)
{
    QList<CorvaGUIToolkit::CTreeViewItem*> items;
    for (const QStringList& cells : rows) {
        auto* item = new CorvaGUIToolkit::CTreeViewItem();
        for (int column = 0; column < cells.size(); ++column)
            item->SetData(cells[column], Qt::DisplayRole, column);
        items << item;
    }
    return items;
}

inline void AppendRows(CorvaGUIToolkit::CTreeViewModel& model, const Rows& rows)
{
    for (CorvaGUIToolkit::CTreeViewItem* item : MakeItems(rows))
        model.AppendItem(nullptr, std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>(item));
}

// Rows numbered "row 000", "row 001", ... in column 0, as many as asked.
inline Rows NumberedRows(int count)
{
    Rows rows;
    for (int row = 0; row < count; ++row)
        rows.push_back({QStringLiteral("row %1").arg(row, 3, 10, QLatin1Char('0'))});
    return rows;
}

// The texts of one column of a model, top to bottom.
inline QStringList ColumnTexts(const QAbstractItemModel& model, int column = 0)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

}  // namespace corvane::test
