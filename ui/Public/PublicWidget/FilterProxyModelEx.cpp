#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

#include <algorithm>
#include <numeric>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/Public/PublicWidget/TextRowSort.h"

namespace Corvane {

namespace {
constexpr int kKeyWordFilterColumn = -1;
}  // namespace

CFilterProxyModelEx::CFilterProxyModelEx(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

QString CFilterProxyModelEx::PageTag(int page)
{
    return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0'));
}

void CFilterProxyModelEx::SetPageFilter(const QString& page)
{
    m_strPageFilter = page;
    m_iPageRows = 0;
    setFilterRole(CorvaGUIToolkit::PageTagRole);
    FilterByColumn(0);
}

void CFilterProxyModelEx::SetPagePosition(int page, int itemsPerPage)
{
    m_iPageRows = std::max(itemsPerPage, 1);
    m_iPage = page;
    FilterByColumn(0);
}

void CFilterProxyModelEx::SetKeyWordFilter(const QString& keyword)
{
    m_strKeyWord = keyword;
    m_iKeyWordMode = SingleKeyWord;
    setFilterRole(Qt::DisplayRole);
    FilterByColumn(kKeyWordFilterColumn);
}

void CFilterProxyModelEx::SetKeyWordsFilter(const std::vector<QStringList>& lists)
{
    if (&lists != &m_vecKeyWordLists)
        m_vecKeyWordLists = lists;
    m_iKeyWordMode = KeyWordLists;
    setFilterRole(Qt::DisplayRole);
    FilterByColumn(kKeyWordFilterColumn);
}

// Qt filters every row again at each change of a filter setting: with the
// rest set before, the rows of a long table are filtered once, not twice.
void CFilterProxyModelEx::FilterByColumn(int column)
{
    if (filterKeyColumn() != column)
        setFilterKeyColumn(column);
    else
        invalidateFilter();
}

void CFilterProxyModelEx::DoFilter()
{
    if (m_iKeyWordMode == SingleKeyWord)
        SetKeyWordFilter(m_strKeyWord);
    else if (m_iKeyWordMode == KeyWordLists)
        SetKeyWordsFilter(m_vecKeyWordLists);
}

void CFilterProxyModelEx::sort(int column, Qt::SortOrder order)
{
    RankRows(column, order);
    QSortFilterProxyModel::sort(column, order);
    std::vector<int>().swap(m_vecSortRanks);
}

// Qt's sort reads two keys at each of its n log n comparisons; ranked here
// with every key read once, the rows leave Qt only integers to compare. Only
// for a flat table whose keys are all texts, compared as Qt compares texts.
void CFilterProxyModelEx::RankRows(int column, Qt::SortOrder order)
{
    const int rows = rowCount();
    if (!sourceModel() || column < 0 || column >= columnCount() || rows == 0)
        return;
    const QAbstractItemModel* source = sourceModel();
    const int sourceColumn = mapToSource(index(0, column)).column();
    std::vector<int> sourceRows(static_cast<std::size_t>(rows));
    if (sortColumn() < 0 && rows == source->rowCount()) {
        // Unsorted and unfiltered, the rows are the source's, in its order.
        std::iota(sourceRows.begin(), sourceRows.end(), 0);
    } else {
        for (int row = 0; row < rows; ++row)
            sourceRows[static_cast<std::size_t>(row)] = mapToSource(index(row, 0)).row();
    }
    const TextSortKey key{sourceColumn, sortRole(), order, sortCaseSensitivity(), isSortLocaleAware()};
    if (!SortRowsByText(*source, key, sourceRows))
        return;
    m_vecSortRanks.assign(static_cast<std::size_t>(source->rowCount()), 0);
    for (int rank = 0; rank < rows; ++rank)
        m_vecSortRanks[static_cast<std::size_t>(sourceRows[static_cast<std::size_t>(rank)])] = rank;
    m_iSortKeyColumn = sourceColumn;
    m_enumSortOrder = order;
}

bool CFilterProxyModelEx::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto ranked = [this](const QModelIndex& cell) {
        return cell.column() == m_iSortKeyColumn && cell.row() < static_cast<int>(m_vecSortRanks.size());
    };
    if (m_vecSortRanks.empty() || !ranked(left) || !ranked(right))
        return QSortFilterProxyModel::lessThan(left, right);
    const int l = m_vecSortRanks[static_cast<std::size_t>(left.row())];
    const int r = m_vecSortRanks[static_cast<std::size_t>(right.row())];
    // For a descending sort Qt asks whether right < left.
    return m_enumSortOrder == Qt::AscendingOrder ? l < r : r < l;
}

bool CFilterProxyModelEx::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (filterKeyColumn() != kKeyWordFilterColumn && m_iPageRows > 0)
        return sourceParent.isValid() || (m_iPage >= 1 && sourceRow / m_iPageRows == m_iPage - 1);
    if (filterKeyColumn() != kKeyWordFilterColumn)
        return AcceptsPage(sourceRow, sourceParent);
    if (m_iKeyWordMode == SingleKeyWord)
        return AcceptsKeyWord(sourceRow, sourceParent);
    if (m_iKeyWordMode == KeyWordLists)
        return AcceptsKeyWordLists(sourceRow, sourceParent);
    return true;
}

QString CFilterProxyModelEx::CellText(int sourceRow, int column, const QModelIndex& sourceParent) const
{
    return sourceModel()->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
}

bool CFilterProxyModelEx::AcceptsPage(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex cell = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!cell.isValid())
        return true;
    const QVariant tag = cell.data(CorvaGUIToolkit::PageTagRole);
    return !tag.isValid() || tag.toString() == m_strPageFilter;
}

bool CFilterProxyModelEx::AcceptsKeyWord(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_strKeyWord.isEmpty())
        return true;
    const int columns = sourceModel()->columnCount(sourceParent);
    for (int column = 0; column < columns; ++column) {
        if (CellText(sourceRow, column, sourceParent).indexOf(m_strKeyWord, 0, Qt::CaseSensitive) != -1)
            return true;
    }
    return false;
}

// Exact lists name every allowed value, so an empty list allows none; a
// contains list gives one text to look for, and an empty one asks for nothing.
bool CFilterProxyModelEx::AcceptsKeyWordLists(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_enumKeysType != FilterKeysExact && m_enumKeysType != FilterKeysContain)
        return true;
    const bool exact = m_enumKeysType == FilterKeysExact;
    for (size_t column = 0; column < m_vecKeyWordLists.size(); ++column) {
        const QStringList& list = m_vecKeyWordLists[column];
        if (list.isEmpty()) {
            if (exact)
                return false;
            continue;
        }
        const QString text = CellText(sourceRow, static_cast<int>(column), sourceParent);
        bool passes = false;
        if (column == m_uCompareColumn)
            passes = InRange(text, list);
        else if (exact)
            passes = list.contains(text, Qt::CaseSensitive);
        else
            passes = text.contains(list.first(), Qt::CaseSensitive);
        if (!passes)
            return false;
    }
    return true;
}

// Bounds are inclusive and compared as text, so the column must sort as text
// (the log pages' times read "yyyy-MM-dd hh:mm:ss").
bool CFilterProxyModelEx::InRange(const QString& text, const QStringList& range) const
{
    return !(text < range.first()) && !(range.last() < text);
}

}  // namespace Corvane
