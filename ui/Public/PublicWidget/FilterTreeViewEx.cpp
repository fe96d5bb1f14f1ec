#include "ui/Public/PublicWidget/FilterTreeViewEx.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/Public/PublicWidget/RowOrderModel.h"
#include "ui/Public/PublicWidget/TextRowSort.h"

namespace Corvane {

namespace {

// Cells whose role 676 is set show the picture whose file role 792 names.
void LoadPictures(CorvaGUIToolkit::CTreeViewItem* item, int columns)
{
    for (int column = 0; column < columns; ++column) {
        if (!item->Data(CorvaGUIToolkit::CameraIDRole, column).isValid())
            continue;
        const QPixmap picture(item->Data(CorvaGUIToolkit::PicturePathRole, column).toString());
        item->SetData(picture, CorvaGUIToolkit::ActionIconRole, column);
    }
}

}  // namespace

CFilterTreeViewEx::CFilterTreeViewEx(QWidget* parent) : CorvaGUIToolkit::CTableView(parent)
{
    m_pPageProxy = new CFilterProxyModelEx(this);
    m_pBackupProxy = new CFilterProxyModelEx(this);
    m_pRowOrder = new CRowOrderModel(this);
    m_pBackupProxy->setSourceModel(m_pRowOrder);
    TestTreeViewItemHeight();
    setSortingEnabled(true);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, &CFilterTreeViewEx::OnSortIndicatorChanged);
}

void CFilterTreeViewEx::SetModel(CorvaGUIToolkit::CTreeViewModel* model)
{
    m_pSourceModel = model;
    m_pRowOrder->setSourceModel(model);
    m_pPageProxy->setSourceModel(m_pBackupProxy);
    if (this->model() != m_pPageProxy)
        setModel(m_pPageProxy);
    ShowColumns();
}

void CFilterTreeViewEx::HideColumns(const std::vector<unsigned int>& columns)
{
    m_vecHiddenColumns = columns;
}

void CFilterTreeViewEx::AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items)
{
    AddItems(items, nullptr);
}

void CFilterTreeViewEx::AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items, const CTextKeyRuns& runs)
{
    AddItems(items, &runs);
}

void CFilterTreeViewEx::AddItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items, const CTextKeyRuns* runs)
{
    if (!m_pSourceModel || items.isEmpty())
        return;
    const int columns = m_pSourceModel->columnCount();
    // Pixmaps are made here, on the GUI thread, in row order. Most rows have
    // no picture cell: one look at each row's roles finds them. The items lie
    // apart in memory: each is asked for some rows ahead.
    constexpr int kItemsAhead = 16;
    for (int row = 0; row < items.size(); ++row) {
        if (row + kItemsAhead < items.size())
            __builtin_prefetch(items[row + kItemsAhead]);
        CorvaGUIToolkit::CTreeViewItem* item = items[row];
        if (item && item->HasRole(CorvaGUIToolkit::CameraIDRole))
            LoadPictures(item, columns);
    }

    // Without their source the proxies map the new rows once, not at every
    // inserted row. The view loses its columns meanwhile, so their hidden
    // states are kept aside.
    std::vector<bool> hidden;
    for (int column = 0; column < columns; ++column)
        hidden.push_back(isColumnHidden(column));
    m_pRowOrder->setSourceModel(nullptr);
    // Re-attached, the rows are sorted from the source's order as the paging
    // below sorts them, which then finds them in order.
    if (m_iSortColumn == -1)
        m_iSortColumn = 0;
    m_pRowOrder->sort(m_iSortColumn, header()->sortIndicatorOrder());
    std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> rows;
    rows.reserve(static_cast<std::size_t>(items.size()));
    for (CorvaGUIToolkit::CTreeViewItem* item : items)
        rows.emplace_back(item);
    items.clear();
    // Before the rows already there, in their order.
    m_pSourceModel->InsertItems(nullptr, 0, std::move(rows));
    // Cleared while detached, the keyword filters the rows once, as the
    // re-attached proxy maps them, instead of once more over all of them.
    m_pBackupProxy->SetKeyWordFilter(QString());
    if (runs)
        m_pRowOrder->AttachSource(m_pSourceModel, *runs);
    else
        m_pRowOrder->setSourceModel(m_pSourceModel);
    for (int column = 0; column < columns; ++column)
        setColumnHidden(column, hidden[static_cast<size_t>(column)]);

    DoPaging();
}

// A new search clears a hundred thousand rows: they are freed in slices after it.
void CFilterTreeViewEx::ClearAllItems()
{
    if (m_pSourceModel)
        m_pSourceModel->ClearInSlices();
}

int CFilterTreeViewEx::TopLevelItemCount() const
{
    return m_pBackupProxy->rowCount();
}

QAbstractItemModel* CFilterTreeViewEx::GetBackupModel() const
{
    return m_pBackupProxy;
}

void CFilterTreeViewEx::SetFilterKeyWord(const QString& keyword)
{
    m_pBackupProxy->SetKeyWordFilter(keyword);
    DoPaging();
}

void CFilterTreeViewEx::SetFilterKeyWords(const std::vector<QStringList>& lists)
{
    m_pBackupProxy->SetKeyWordsFilter(lists);
    DoPaging();
}

void CFilterTreeViewEx::SetCompareFilterCol(unsigned int column)
{
    m_pBackupProxy->SetCompareFilterCol(column);
}

void CFilterTreeViewEx::SetFilterKeysType(FilterKeysType type)
{
    m_pBackupProxy->SetFilterKeysType(type);
}

void CFilterTreeViewEx::SetFilterPage(int page)
{
    m_pPageProxy->SetPagePosition(page, m_iPagedItemsPerPage);
}

// Sorts all rows and shows page 1; a page is the filtered rows at its
// positions in the sorted order, so paging writes nothing into the rows.
void CFilterTreeViewEx::DoPaging()
{
    if (!m_pSourceModel)
        return;
    m_pRowOrder->sort(m_iSortColumn, header()->sortIndicatorOrder());
    m_iItemsPerPage = std::max(m_iItemsPerPage, 1);
    m_iPagedItemsPerPage = m_iItemsPerPage;
    const int rows = m_pBackupProxy->rowCount();
    const int pages = rows == 0 ? 1 : (rows - 1) / m_iItemsPerPage + 1;
    m_pPageProxy->SetPagePosition(1, m_iPagedItemsPerPage);
    emit SignalPageReset(rows, pages);
    ShowColumns();
}

void CFilterTreeViewEx::ShowColumns()
{
    resizeColumnToContents(0);
    for (const unsigned int column : m_vecHiddenColumns)
        hideColumn(static_cast<int>(column));
}

void CFilterTreeViewEx::CaculateAdaptiveHight()
{
    if (!m_bAdaptive)
        return;
    const int available =
        geometry().height() - 4 - horizontalScrollBar()->sizeHint().height() - header()->sizeHint().height();
    // An exact fit leaves one row out.
    int items = available / m_iRowHeight;
    if (available % m_iRowHeight == 0)
        --items;
    m_iItemsPerPage = std::max(items, 1);
}

void CFilterTreeViewEx::TestTreeViewItemHeight()
{
    QAbstractItemModel* shown = model();
    QStandardItemModel probe;
    probe.appendRow(new QStandardItem(QStringLiteral("test")));
    setModel(&probe);
    // A style that reports no height must not leave a row height to divide by.
    m_iRowHeight = std::max(sizeHintForRow(0), 1);
    setModel(shown);
}

void CFilterTreeViewEx::OnSortIndicatorChanged(int iIndex, Qt::SortOrder)
{
    m_iSortColumn = iIndex;
    DoPaging();
}

void CFilterTreeViewEx::resizeEvent(QResizeEvent* event)
{
    CorvaGUIToolkit::CTableView::resizeEvent(event);
    if (!m_pSourceModel || geometry() == m_rectLastGeometry)
        return;
    m_rectLastGeometry = geometry();
    CaculateAdaptiveHight();
    m_pBackupProxy->DoFilter();
    DoPaging();
    emit SignalSizeChanged();
}

}  // namespace Corvane
