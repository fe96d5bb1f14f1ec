#include "CorvaGUIToolkit/TreeViewItem.h"

#include <algorithm>

namespace CorvaGUIToolkit {

namespace {

int StoredRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

}  // namespace

CTreeViewItem::CTreeViewItem(const QString& text)
{
    if (!text.isEmpty())
        SetData(text, Qt::DisplayRole);
}

CTreeViewItem::~CTreeViewItem() = default;

QVariant CTreeViewItem::Data(int role, int column) const
{
    if (column < 0 || column >= static_cast<int>(m_vecValues.size()))
        return QVariant();
    return m_vecValues[static_cast<std::size_t>(column)].value(StoredRole(role));
}

bool CTreeViewItem::SetData(const QVariant& value, int role, int column)
{
    if (column < 0)
        return false;
    if (column >= static_cast<int>(m_vecValues.size()))
        m_vecValues.resize(static_cast<std::size_t>(column) + 1);
    QMap<int, QVariant>& values = m_vecValues[static_cast<std::size_t>(column)];
    const int stored = StoredRole(role);
    const auto found = values.constFind(stored);
    if (found != values.constEnd() && found->userType() == value.userType() && *found == value)
        return false;
    values.insert(stored, value);
    return true;
}

CTreeViewItem* CTreeViewItem::Child(int row) const
{
    if (row < 0 || row >= ChildCount())
        return nullptr;
    return m_vecChildren[static_cast<std::size_t>(row)].get();
}

int CTreeViewItem::Row() const
{
    if (!m_pParent)
        return -1;
    const auto& siblings = m_pParent->m_vecChildren;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const std::unique_ptr<CTreeViewItem>& item) { return item.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void CTreeViewItem::InsertChild(int row, std::unique_ptr<CTreeViewItem> child)
{
    child->m_pParent = this;
    m_vecChildren.insert(m_vecChildren.begin() + row, std::move(child));
}

std::unique_ptr<CTreeViewItem> CTreeViewItem::TakeChild(int row)
{
    std::unique_ptr<CTreeViewItem> child = std::move(m_vecChildren[static_cast<std::size_t>(row)]);
    m_vecChildren.erase(m_vecChildren.begin() + row);
    child->m_pParent = nullptr;
    return child;
}

}  // namespace CorvaGUIToolkit
