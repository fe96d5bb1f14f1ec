#pragma once

#include <vector>

#include <Qt>

class QAbstractItemModel;

namespace Corvane {

// What a sort compares: one column's values under a role, as Qt's sort/filter
// proxy compares texts.
struct TextSortKey
{
    int iColumn = 0;
    int iRole = Qt::DisplayRole;
    Qt::SortOrder enumOrder = Qt::AscendingOrder;
    Qt::CaseSensitivity enumCase = Qt::CaseSensitive;
    bool bLocaleAware = false;
};

// Sorts the source rows, given in their present order, stably by their texts
// in the key's column, each key read once. False, with the rows untouched,
// when a key is no text or a row has children: the caller sorts as Qt does.
bool SortRowsByText(const QAbstractItemModel& source, const TextSortKey& key, std::vector<int>& rows);

}  // namespace Corvane
