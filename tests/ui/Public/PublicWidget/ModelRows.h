#pragma once

#include <QAbstractItemModel>

#include <string>
#include <vector>

namespace corvane::test {

// The display texts of the rows under parent.
inline std::vector<std::string> ModelRows(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows.push_back(model.index(row, 0, parent).data().toString().toStdString());
    return rows;
}

// The first row under parent with that text; invalid when there is none.
inline QModelIndex RowNamed(const QAbstractItemModel& model, const std::string& name,
                            const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data().toString().toStdString() == name)
            return index;
    }
    return QModelIndex();
}

// The row "group/child" of a two-level tree.
inline QModelIndex Child(const QAbstractItemModel& model, const std::string& group, const std::string& child)
{
    return RowNamed(model, child, RowNamed(model, group));
}

}  // namespace corvane::test
