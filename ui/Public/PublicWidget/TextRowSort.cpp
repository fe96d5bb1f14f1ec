#include "ui/Public/PublicWidget/TextRowSort.h"

#include <algorithm>
#include <numeric>
#include <typeinfo>

#include <QString>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"

namespace Corvane {

namespace {

// Keys point into the model's own values, which the sort does not change.
using TextKeys = std::vector<const QString*>;

const QString* TextOf(const QVariant* value)
{
    return value && value->userType() == QMetaType::QString ? static_cast<const QString*>(value->constData())
                                                             : nullptr;
}

// A plain tree-view model's keys straight from its items, each looked at as
// soon as it is read. The items lie apart in memory: each one, and then its
// values, is asked for some rows ahead, or the pass waits on memory at every
// row; looked at at once, a key is still at hand with the one before it.
template <class Look>
bool ReadItemKeys(const CorvaGUIToolkit::CTreeViewModel& source, const std::vector<int>& rows,
                  const TextSortKey& key, TextKeys& keys, Look look)
{
    constexpr std::size_t kItemsAhead = 32;
    constexpr std::size_t kValuesAhead = 16;
    if (key.iColumn < 0 || key.iColumn >= source.columnCount())
        return false;
    const CorvaGUIToolkit::CTreeViewItem* root = source.InvisibleRootItem();
    const auto item = [root, &rows](std::size_t row) { return root->Child(rows[row]); };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row + kItemsAhead < rows.size())
            __builtin_prefetch(item(row + kItemsAhead));
        if (row + kValuesAhead < rows.size()) {
            if (const CorvaGUIToolkit::CTreeViewItem* ahead = item(row + kValuesAhead))
                ahead->PrefetchData();
        }
        const CorvaGUIToolkit::CTreeViewItem* read = item(row);
        keys[row] = read && read->ChildCount() == 0 ? TextOf(read->FindData(key.iRole, key.iColumn)) : nullptr;
        if (!keys[row])
            return false;
        look(row);
    }
    return true;
}

// The keys of the source rows in the column, each looked at once it is read;
// false at the first one that is no text or whose row has children. Other
// models answer through data(), whose values are kept here.
template <class Look>
bool ReadTextKeys(const QAbstractItemModel& source, const std::vector<int>& rows, const TextSortKey& key,
                  std::vector<QString>& held, TextKeys& keys, Look look)
{
    keys.assign(rows.size(), nullptr);
    if (typeid(source) == typeid(CorvaGUIToolkit::CTreeViewModel))
        return ReadItemKeys(static_cast<const CorvaGUIToolkit::CTreeViewModel&>(source), rows, key, keys, look);
    held.assign(rows.size(), QString());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const QModelIndex first = source.index(rows[row], 0);
        const QVariant value = source.data(first.siblingAtColumn(key.iColumn), key.iRole);
        if (value.userType() != QMetaType::QString || source.hasChildren(first))
            return false;
        held[row] = value.toString();
        keys[row] = &held[row];
        look(row);
    }
    return true;
}

// The rows in the order their ascending runs give: as they are, or with the
// runs last to first, each in its own order, as a stable sort leaves them.
std::vector<std::size_t> OrderOfRuns(const std::vector<std::size_t>& runStarts, std::size_t rows, Qt::SortOrder order)
{
    std::vector<std::size_t> sorted;
    sorted.reserve(rows);
    if (order == Qt::AscendingOrder) {
        for (std::size_t row = 0; row < rows; ++row)
            sorted.push_back(row);
        return sorted;
    }
    for (std::size_t run = runStarts.size(); run-- > 0;) {
        const std::size_t runEnd = run + 1 < runStarts.size() ? runStarts[run + 1] : rows;
        for (std::size_t row = runStarts[run]; row < runEnd; ++row)
            sorted.push_back(row);
    }
    return sorted;
}

// Whether the runs tell the order of exactly these rows under this key.
bool RunsApply(const QAbstractItemModel& source, const TextSortKey& key, const std::vector<int>& rows,
               const CTextKeyRuns* known)
{
    if (!known || !known->InOrder() || known->Column() != key.iColumn || key.iRole != Qt::DisplayRole ||
        key.enumCase != Qt::CaseSensitive || key.bLocaleAware || known->RowCount() != rows.size() ||
        source.rowCount() != static_cast<int>(rows.size()))
        return false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] != static_cast<int>(row))
            return false;
    }
    return true;
}

void TakeOrder(std::vector<int>& rows, const std::vector<std::size_t>& sorted)
{
    std::vector<int> ordered(rows.size());
    for (std::size_t place = 0; place < sorted.size(); ++place)
        ordered[place] = rows[sorted[place]];
    rows = std::move(ordered);
}

}  // namespace

void CTextKeyRuns::Add(const CorvaGUIToolkit::CTreeViewItem* item)
{
    const std::size_t row = m_nRows++;
    if (!m_bInOrder)
        return;
    const QString* text = item && item->ChildCount() == 0 ? TextOf(item->FindData(Qt::DisplayRole, m_iColumn)) : nullptr;
    if (!text) {
        m_bInOrder = false;
        return;
    }
    const int order = row == 0 ? -1 : m_strLast.compare(*text, Qt::CaseSensitive);
    m_bInOrder = order <= 0;
    if (order < 0)
        m_vecRunStarts.push_back(row);
    m_strLast = *text;
}

void CTextKeyRuns::Clear()
{
    m_nRows = 0;
    m_bInOrder = true;
    m_strLast.clear();
    m_vecRunStarts.clear();
}

bool SortRowsByText(const QAbstractItemModel& source, const TextSortKey& key, std::vector<int>& rows,
                    const CTextKeyRuns* known)
{
    if (RunsApply(source, key, rows, known)) {
        TakeOrder(rows, OrderOfRuns(known->RunStarts(), rows.size(), key.enumOrder));
        return true;
    }
    std::vector<QString> held;
    TextKeys keys;
    const auto compare = [&](std::size_t left, std::size_t right) {
        const QString& l = *keys[left];
        const QString& r = *keys[right];
        return key.bLocaleAware ? l.localeAwareCompare(r) : l.compare(r, key.enumCase);
    };
    // The log pages' rows mostly come in the order of their times already:
    // a look at each key against the one before, as the keys are read, finds
    // whether they do and where each run of equal keys starts.
    std::vector<std::size_t> runStarts{0};
    bool inOrder = true;
    const auto look = [&](std::size_t row) {
        if (row == 0 || !inOrder)
            return;
        const int order = compare(row - 1, row);
        inOrder = order <= 0;
        if (order < 0)
            runStarts.push_back(row);
    };
    if (!ReadTextKeys(source, rows, key, held, keys, look))
        return false;
    if (inOrder) {
        TakeOrder(rows, OrderOfRuns(runStarts, rows.size(), key.enumOrder));
        return true;
    }
    std::vector<std::size_t> sorted(rows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    if (key.enumOrder == Qt::AscendingOrder)
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&compare](std::size_t left, std::size_t right) { return compare(left, right) < 0; });
    else
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&compare](std::size_t left, std::size_t right) { return compare(right, left) < 0; });
    TakeOrder(rows, sorted);
    return true;
}

}  // namespace Corvane
