#include "CorvaGUIToolkit/TreeViewModel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QElapsedTimer>
#include <QTimer>

#include "CorvaGUIToolkit/TreeViewItem.h"

namespace CorvaGUIToolkit {

CTreeViewModel::CTreeViewModel(QObject* parent) : QAbstractItemModel(parent), m_pRoot(std::make_unique<CTreeViewItem>())
{
}

CTreeViewModel::~CTreeViewModel() = default;

namespace {

// Well under the 10 ms a slice of the GUI thread's work may take.
constexpr qint64 kFreeSliceMs = 5;
// Rows freed between two looks at the clock.
constexpr std::size_t kRowsBetweenLooks = 256;

}  // namespace

CTreeViewItem* CTreeViewModel::ItemFromIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<CTreeViewItem*>(index.internalPointer());
}

QModelIndex CTreeViewModel::IndexFromItem(const CTreeViewItem* item, int column) const
{
    if (!item || item == m_pRoot.get() || !item->Parent())
        return QModelIndex();
    return createIndex(item->Row(), column, const_cast<CTreeViewItem*>(item));
}

CTreeViewItem* CTreeViewModel::ParentOrRoot(CTreeViewItem* parent) const
{
    return parent ? parent : m_pRoot.get();
}

CTreeViewItem* CTreeViewModel::InsertItem(CTreeViewItem* parent, int row, std::unique_ptr<CTreeViewItem> item)
{
    if (!item)
        return nullptr;
    parent = ParentOrRoot(parent);
    row = std::clamp(row, 0, parent->ChildCount());
    CTreeViewItem* inserted = item.get();
    beginInsertRows(IndexFromItem(parent), row, row);
    parent->InsertChild(row, std::move(item));
    endInsertRows();
    return inserted;
}

CTreeViewItem* CTreeViewModel::AppendItem(CTreeViewItem* parent, std::unique_ptr<CTreeViewItem> item)
{
    return InsertItem(parent, ParentOrRoot(parent)->ChildCount(), std::move(item));
}

void CTreeViewModel::AppendItems(CTreeViewItem* parent, std::vector<std::unique_ptr<CTreeViewItem>> items)
{
    InsertItems(parent, ParentOrRoot(parent)->ChildCount(), std::move(items));
}

void CTreeViewModel::InsertItems(CTreeViewItem* parent, int row, std::vector<std::unique_ptr<CTreeViewItem>> items)
{
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    if (items.empty())
        return;
    parent = ParentOrRoot(parent);
    row = std::clamp(row, 0, parent->ChildCount());
    beginInsertRows(IndexFromItem(parent), row, row + static_cast<int>(items.size()) - 1);
    for (std::unique_ptr<CTreeViewItem>& item : items)
        item->m_pParent = parent;
    parent->m_vecChildren.insert(parent->m_vecChildren.begin() + row, std::make_move_iterator(items.begin()),
                                 std::make_move_iterator(items.end()));
    endInsertRows();
}

std::unique_ptr<CTreeViewItem> CTreeViewModel::TakeItem(CTreeViewItem* parent, int row)
{
    parent = ParentOrRoot(parent);
    if (row < 0 || row >= parent->ChildCount())
        return nullptr;
    beginRemoveRows(IndexFromItem(parent), row, row);
    std::unique_ptr<CTreeViewItem> taken = parent->TakeChild(row);
    endRemoveRows();
    return taken;
}

bool CTreeViewModel::RemoveItem(CTreeViewItem* parent, int row)
{
    return TakeItem(parent, row) != nullptr;
}

void CTreeViewModel::Clear()
{
    TakeRoot();
}

void CTreeViewModel::ClearInSlices()
{
    if (m_pRoot->ChildCount() == 0)
        return;
    m_vecRetiredRoots.push_back(TakeRoot());
    if (!m_pFreeTimer) {
        m_pFreeTimer = new QTimer(this);
        m_pFreeTimer->setInterval(0);
        connect(m_pFreeTimer, &QTimer::timeout, this, &CTreeViewModel::FreeSlice);
    }
    m_pFreeTimer->start();
}

std::unique_ptr<CTreeViewItem> CTreeViewModel::TakeRoot()
{
    beginResetModel();
    std::unique_ptr<CTreeViewItem> old = std::exchange(m_pRoot, std::make_unique<CTreeViewItem>());
    endResetModel();
    return old;
}

void CTreeViewModel::FreeSlice()
{
    QElapsedTimer slice;
    slice.start();
    // The last rows first, so that no row moves down; the root goes once it is empty.
    while (!m_vecRetiredRoots.empty()) {
        std::vector<std::unique_ptr<CTreeViewItem>>& rows = m_vecRetiredRoots.back()->m_vecChildren;
        for (std::size_t freed = 0; freed < kRowsBetweenLooks && !rows.empty(); ++freed)
            rows.pop_back();
        if (rows.empty())
            m_vecRetiredRoots.pop_back();
        if (slice.elapsed() >= kFreeSliceMs)
            return;
    }
    m_pFreeTimer->stop();
}

void CTreeViewModel::SetColumnCount(int columns)
{
    if (columns < 0 || columns == m_nColumnCount)
        return;
    beginResetModel();
    m_nColumnCount = columns;
    endResetModel();
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= m_nColumnCount || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    const CTreeViewItem* parentItem = parent.isValid() ? ItemFromIndex(parent) : m_pRoot.get();
    CTreeViewItem* child = parentItem ? parentItem->Child(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CTreeViewModel::parent(const QModelIndex& child) const
{
    const CTreeViewItem* item = ItemFromIndex(child);
    return item ? IndexFromItem(item->Parent()) : QModelIndex();
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_pRoot->ChildCount();
    const CTreeViewItem* item = ItemFromIndex(parent);
    return item && parent.column() == 0 ? item->ChildCount() : 0;
}

int CTreeViewModel::columnCount(const QModelIndex&) const
{
    return m_nColumnCount;
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    const CTreeViewItem* item = ItemFromIndex(index);
    return item ? item->Data(role, index.column()) : QVariant();
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CTreeViewItem* item = ItemFromIndex(index);
    if (!item)
        return false;
    if (item->SetData(value, role, index.column()))
        emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    const CTreeViewItem* item = ItemFromIndex(index);
    return item ? item->Flags() : Qt::NoItemFlags;
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_headerData.Value(section, orientation, role);
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (!m_headerData.SetValue(section, orientation, value, role))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

}  // namespace CorvaGUIToolkit
