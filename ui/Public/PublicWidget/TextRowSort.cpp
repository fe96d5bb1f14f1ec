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
    const auto less = [&](int left, int right) {
        const QString& l = keys[static_cast<std::size_t>(left)];
        const QString& r = keys[static_cast<std::size_t>(right)];
        return (key.bLocaleAware ? l.localeAwareCompare(r) : l.compare(r, key.enumCase)) < 0;
    };
    std::vector<int> sorted(rows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // The log pages' rows mostly come in the order of their times already.
    const bool inOrder = std::is_sorted(sorted.begin(), sorted.end(), less);
    if (key.enumOrder == Qt::AscendingOrder) {
        if (!inOrder)
            std::stable_sort(sorted.begin(), sorted.end(), less);
    } else if (inOrder) {
        // Sorted the other way, the runs of equal keys come last to first,
        // each in its own order, as a stable sort leaves them.
        std::reverse(sorted.begin(), sorted.end());
        for (auto run = sorted.begin(); run != sorted.end();) {
            auto runEnd = std::adjacent_find(run, sorted.end(), [&less](int left, int right) { return less(right, left); });
            if (runEnd != sorted.end())
                ++runEnd;
            std::reverse(run, runEnd);
            run = runEnd;
        }
    } else {
        std::stable_sort(sorted.begin(), sorted.end(), [&less](int left, int right) { return less(right, left); });
    }
    std::vector<int> ordered(rows.size());
    for (std::size_t place = 0; place < sorted.size(); ++place)
        ordered[place] = rows[static_cast<std::size_t>(sorted[place])];
    rows = std::move(ordered);
    return true;
}

}  // namespace Corvane
