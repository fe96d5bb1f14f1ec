#pragma once

#include <vector>

#include <QSortFilterProxyModel>
#include <QStringList>

namespace Corvane {

// How the keyword lists of CFilterProxyModelEx match a cell.
enum FilterKeysType
{
    FilterKeysExact = 1,    // the cell equals one of the column's entries
    FilterKeysContain = 2,  // the cell contains the column's first entry
};

// A sort/filter proxy with three row filters, chosen by Qt's filter key column:
// any column but -1 selects a page filter, either by tag (a row shows when it
// carries the page's tag in role 356 of column 0, or no tag at all) or by
// position (the source rows of one page of a given size); -1 selects a keyword
// filter, either one keyword that some cell must contain or one value list per
// column, one of which (the compare column) holds a range from its first to
// its last entry. Dynamic filtering is off: each setter re-filters once.
class CFilterProxyModelEx : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CFilterProxyModelEx(QObject* parent = nullptr);

    // The tag of a page: "Page" and the page number with at least three digits.
    static QString PageTag(int page);

    void SetPageFilter(const QString& page);
    // Shows the source rows of page `page` (from 1) of `itemsPerPage` rows.
    void SetPagePosition(int page, int itemsPerPage);
    void SetKeyWordFilter(const QString& keyword);
    void SetKeyWordsFilter(const std::vector<QStringList>& lists);
    void SetCompareFilterCol(unsigned int column) { m_uCompareColumn = column; }
    void SetFilterKeysType(FilterKeysType type) { m_enumKeysType = type; }
    // Applies the current keyword filter again, after the rows changed.
    void DoFilter();

    // Sorts as Qt does, but reads every sort key once instead of at every comparison.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    enum KeyWordMode
    {
        KeyWordLists = 0,
        SingleKeyWord = 1,
    };

    // Filters the rows by the settings made, column choosing the filter.
    void FilterByColumn(int column);
    QString CellText(int sourceRow, int column, const QModelIndex& sourceParent) const;
    bool AcceptsPage(int sourceRow, const QModelIndex& sourceParent) const;
    bool AcceptsKeyWord(int sourceRow, const QModelIndex& sourceParent) const;
    bool AcceptsKeyWordLists(int sourceRow, const QModelIndex& sourceParent) const;
    bool InRange(const QString& text, const QStringList& range) const;
    void RankRows(int column, Qt::SortOrder order);

    int m_iKeyWordMode = KeyWordLists;
    QString m_strKeyWord;
    QString m_strPageFilter;
    int m_iPage = 0;
    int m_iPageRows = 0;  // 0: the page filter goes by tag
    // While sorting: each shown source row's place in the new order.
    std::vector<int> m_vecSortRanks;
    int m_iSortKeyColumn = -1;
    Qt::SortOrder m_enumSortOrder = Qt::AscendingOrder;
    std::vector<QStringList> m_vecKeyWordLists;
    unsigned int m_uCompareColumn = 0;
    FilterKeysType m_enumKeysType = FilterKeysExact;
};

}  // namespace Corvane
