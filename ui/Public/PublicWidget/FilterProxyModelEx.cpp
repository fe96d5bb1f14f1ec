#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace Corvane {

namespace {
constexpr int kKeyWordFilterColumn = -1;
}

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
    setFilterKeyColumn(0);
    setFilterRole(CorvaGUIToolkit::PageTagRole);
    invalidateFilter();
}

void CFilterProxyModelEx::SetKeyWordFilter(const QString& keyword)
{
    m_strKeyWord = keyword;
    m_iKeyWordMode = SingleKeyWord;
    setFilterKeyColumn(kKeyWordFilterColumn);
    setFilterRole(Qt::DisplayRole);
    invalidateFilter();
}

void CFilterProxyModelEx::SetKeyWordsFilter(const std::vector<QStringList>& lists)
{
    if (&lists != &m_vecKeyWordLists)
        m_vecKeyWordLists = lists;
    m_iKeyWordMode = KeyWordLists;
    setFilterKeyColumn(kKeyWordFilterColumn);
    setFilterRole(Qt::DisplayRole);
    invalidateFilter();
}

void CFilterProxyModelEx::DoFilter()
{
    if (m_iKeyWordMode == SingleKeyWord)
        SetKeyWordFilter(m_strKeyWord);
    else if (m_iKeyWordMode == KeyWordLists)
        SetKeyWordsFilter(m_vecKeyWordLists);
}

bool CFilterProxyModelEx::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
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
