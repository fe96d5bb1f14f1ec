#include "CorvaGUIToolkit/TreeViewModel.h"

#include <algorithm>
#include <iterator>

#include "CorvaGUIToolkit/TreeViewItem.h"

namespace CorvaGUIToolkit {

CTreeViewModel::CTreeViewModel(QObject* parent) : QAbstractItemModel(parent), m_pRoot(std::make_unique<CTreeViewItem>())
{
}

CTreeViewModel::~CTreeViewModel() = default;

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
    beginResetModel();
    m_pRoot = std::make_unique<CTreeViewItem>();
    endResetModel();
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
