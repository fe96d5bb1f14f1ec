#include "ui/Public/PublicWidget/TextRowSort.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <typeinfo>

#include <QString>

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/Public/PublicWidget/RowChunks.h"

namespace Corvane {

namespace {

// The keys of the source rows in the column, false at the first one that is
// no text or whose row has children. A plain tree-view model is read side by
// side: its reads only read; any other model is read here.
bool ReadTextKeys(const QAbstractItemModel& source, const std::vector<int>& rows, const TextSortKey& key,
                  std::vector<QString>& keys)
{
    keys.assign(rows.size(), QString());
    std::atomic<bool> allTexts{true};
    const auto read = [&](std::size_t begin, std::size_t end) {
        for (std::size_t row = begin; row < end && allTexts.load(std::memory_order_relaxed); ++row) {
            const QModelIndex first = source.index(rows[row], 0);
            const QVariant value = source.data(first.siblingAtColumn(key.iColumn), key.iRole);
            if (value.userType() != QMetaType::QString || source.hasChildren(first)) {
                allTexts = false;
                return;
            }
            keys[row] = value.toString();
        }
    };
    if (typeid(source) == typeid(CorvaGUIToolkit::CTreeViewModel))
        ForRowChunks(rows.size(), kRowsPerThread, read);
    else
        read(0, rows.size());
    return allTexts;
}

}  // namespace

bool SortRowsByText(const QAbstractItemModel& source, const TextSortKey& key, std::vector<int>& rows)
{
    std::vector<QString> keys;
    if (!ReadTextKeys(source, rows, key, keys))
        return false;
    const auto compare = [&](std::size_t left, std::size_t right) {
        const QString& l = keys[left];
        const QString& r = keys[right];
        return key.bLocaleAware ? l.localeAwareCompare(r) : l.compare(r, key.enumCase);
    };
    // The log pages' rows mostly come in the order of their times already:
    // one look finds whether they do and where each run of equal keys starts.
    std::vector<std::size_t> runStarts{0};
    bool inOrder = true;
    for (std::size_t row = 1; row < keys.size() && inOrder; ++row) {
        const int order = compare(row - 1, row);
        inOrder = order <= 0;
        if (order < 0)
            runStarts.push_back(row);
    }
    std::vector<std::size_t> sorted;
    sorted.reserve(rows.size());
    if (inOrder && key.enumOrder == Qt::DescendingOrder) {
        // Sorted the other way, the runs of equal keys come last to first,
        // each in its own order, as a stable sort leaves them.
        for (std::size_t run = runStarts.size(); run-- > 0;) {
            const std::size_t runEnd = run + 1 < runStarts.size() ? runStarts[run + 1] : rows.size();
            for (std::size_t row = runStarts[run]; row < runEnd; ++row)
                sorted.push_back(row);
        }
    } else {
        sorted.resize(rows.size());
        std::iota(sorted.begin(), sorted.end(), 0);
        if (!inOrder && key.enumOrder == Qt::AscendingOrder)
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&compare](std::size_t left, std::size_t right) { return compare(left, right) < 0; });
        else if (!inOrder)
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&compare](std::size_t left, std::size_t right) { return compare(right, left) < 0; });
    }
    std::vector<int> ordered(rows.size());
    for (std::size_t place = 0; place < sorted.size(); ++place)
        ordered[place] = rows[sorted[place]];
    rows = std::move(ordered);
    return true;
}

}  // namespace Corvane
