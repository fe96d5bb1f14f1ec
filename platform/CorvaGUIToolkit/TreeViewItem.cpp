#include "CorvaGUIToolkit/TreeViewItem.h"

#include <algorithm>
#include <cstdint>

namespace CorvaGUIToolkit {

namespace {

int StoredRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

// The bit of a stored role in an item's summary of the roles it holds.
std::uint64_t RoleBit(int stored)
{
    return std::uint64_t{1} << (static_cast<unsigned>(stored) % 64);
}

}  // namespace

CTreeViewItem::CTreeViewItem(const QString& text) : CTreeViewItem(text, 0) {}

CTreeViewItem::CTreeViewItem(const QString& text, std::size_t values)
{
    m_vecValues.reserve(values);
    if (!text.isEmpty())
        SetData(text, Qt::DisplayRole);
}

CTreeViewItem::~CTreeViewItem() = default;

QVariant CTreeViewItem::Data(int role, int column) const
{
    const QVariant* value = FindData(role, column);
    return value ? *value : QVariant();
}

const QVariant* CTreeViewItem::FindData(int role, int column) const
{
    const int stored = StoredRole(role);
    for (const Value& value : m_vecValues)
        if (value.iColumn == column && value.iRole == stored)
            return &value.value;
    return nullptr;
}

bool CTreeViewItem::SetData(const QVariant& value, int role, int column)
{
    if (column < 0)
        return false;
    const int stored = StoredRole(role);
    for (Value& held : m_vecValues) {
        if (held.iColumn != column || held.iRole != stored)
            continue;
        if (held.value.userType() == value.userType() && held.value == value)
            return false;
        held.value = value;
        return true;
    }
    m_vecValues.push_back({column, stored, value});
    m_uRoleBits |= RoleBit(stored);
    return true;
}

bool CTreeViewItem::HasRole(int role) const
{
    const int stored = StoredRole(role);
    if (!(m_uRoleBits & RoleBit(stored)))
        return false;
    return std::any_of(m_vecValues.begin(), m_vecValues.end(),
                       [stored](const Value& value) { return value.iRole == stored; });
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
