#pragma once

#include <vector>

#include <QList>
#include <QRect>
#include <QStringList>

#include "CorvaGUIToolkit/TableView.h"
#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

namespace CorvaGUIToolkit {
class CTreeViewItem;
class CTreeViewModel;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CRowOrderModel;
class CTextKeyRuns;

// A table over rows held in memory that the user sorts, filters and pages.
// The chain is source model -> row order (sorting over all rows) -> backup
// proxy (keyword filters) -> page proxy (the rows at the current page's
// positions) -> view. Every paging sorts the rows and shows page 1; the backup
// proxy, all filtered rows in display order, is what the log pages export.
// Both proxies filter only when told to, so that long lists are filtered once
// per change.
class CFilterTreeViewEx : public CorvaGUIToolkit::CTableView
{
    Q_OBJECT

public:
    explicit CFilterTreeViewEx(QWidget* parent = nullptr);

    // Not owned; must outlive its use here. Does not page.
    void SetModel(CorvaGUIToolkit::CTreeViewModel* model);
    // Columns kept hidden from the next SetModel or paging on.
    void HideColumns(const std::vector<unsigned int>& columns);
    // The model takes the items over (the list is emptied); adding clears any
    // keyword and pages.
    void AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items);
    // As above, with the runs of the items' texts gathered where they were
    // built: into an empty table the rows come without a read of their keys.
    void AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items, const CTextKeyRuns& runs);
    // Removes every row; the owner resets its page display itself.
    void ClearAllItems();
    // Rows that pass the keyword filter, all pages together.
    int TopLevelItemCount() const;
    QAbstractItemModel* GetBackupModel() const;

    void SetFilterKeyWord(const QString& keyword);
    void SetFilterKeyWords(const std::vector<QStringList>& lists);
    void SetCompareFilterCol(unsigned int column);
    void SetFilterKeysType(FilterKeysType type);
    void SetFilterPage(int page);

    void DoPaging();
    void CaculateAdaptiveHight();
    void TestTreeViewItemHeight();

    void SetItemsPerPage(int items) { m_iItemsPerPage = items; }
    int GetItemsPerPage() const { return m_iItemsPerPage; }
    void SetAdaptive(bool adaptive) { m_bAdaptive = adaptive; }
    bool IsAdaptive() const { return m_bAdaptive; }
    int GetRowHeight() const { return m_iRowHeight; }

signals:
    void SignalPageReset(int iTotalNum, int iTotalPage);
    void SignalSizeChanged();

public slots:
    void OnSortIndicatorChanged(int iIndex, Qt::SortOrder enumType);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items, const CTextKeyRuns* runs);
    // Column 0 fits its texts; the owner's hidden columns stay hidden.
    void ShowColumns();

    CorvaGUIToolkit::CTreeViewModel* m_pSourceModel = nullptr;
    CRowOrderModel* m_pRowOrder = nullptr;
    CFilterProxyModelEx* m_pPageProxy = nullptr;
    CFilterProxyModelEx* m_pBackupProxy = nullptr;
    int m_iRowHeight = 1;
    int m_iItemsPerPage = 1;
    // The page size of the last paging, which page switches keep to.
    int m_iPagedItemsPerPage = 1;
    bool m_bAdaptive = true;
    QRect m_rectLastGeometry;
    int m_iSortColumn = 0;
    std::vector<unsigned int> m_vecHiddenColumns;
};

}  // namespace Corvane
