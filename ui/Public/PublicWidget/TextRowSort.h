#pragma once

#include <cstddef>
#include <vector>

#include <QString>

class QAbstractItemModel;

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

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

// What a sort learns from reading a list of rows' display texts in one
// column, compared case-sensitively: whether they ascend and where each run of
// equal texts starts. Gathered where the rows are built, each row as it is
// made, it spares the table reading a long list again on the GUI thread.
class CTextKeyRuns
{
public:
    explicit CTextKeyRuns(int column = 0) : m_iColumn(column) {}

    // The next row of the list; a row without a text there, or with children, leaves it unordered.
    void Add(const CorvaGUIToolkit::CTreeViewItem* item);
    void Clear();

    int Column() const { return m_iColumn; }
    std::size_t RowCount() const { return m_nRows; }
    bool InOrder() const { return m_bInOrder; }
    const std::vector<std::size_t>& RunStarts() const { return m_vecRunStarts; }

private:
    int m_iColumn;
    std::size_t m_nRows = 0;
    bool m_bInOrder = true;
    QString m_strLast;
    std::vector<std::size_t> m_vecRunStarts;
};

// Sorts the source rows, given in their present order, stably by their texts
// in the key's column, each key read once. False, with the rows untouched,
// when a key is no text or a row has children: the caller sorts as Qt does.
// Runs known of all the source's rows in its own order, in the key's column,
// spare reading them when they ascend and the key compares as they were.
bool SortRowsByText(const QAbstractItemModel& source, const TextSortKey& key, std::vector<int>& rows,
                    const CTextKeyRuns* known = nullptr);

}  // namespace Corvane
