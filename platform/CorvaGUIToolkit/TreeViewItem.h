#pragma once

#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace CorvaGUIToolkit {

// One node of a CTreeViewModel: its values under any role, per column, its
// flags and its children, which it owns. Qt::EditRole and Qt::DisplayRole
// are one value, as in an editable view. Rows are added and removed through
// the model, which tells its views.
class CTreeViewItem
{
public:
    explicit CTreeViewItem(const QString& text = QString());
    // With room for the number of values the row is given, so that a row made
    // whole at once stores them in one allocation.
    CTreeViewItem(const QString& text, std::size_t values);
    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;
    ~CTreeViewItem();

    QVariant Data(int role, int column = 0) const;
    // The value itself, null when there is none: no copy for a pass that only
    // compares. Valid until the item's values change.
    const QVariant* FindData(int role, int column = 0) const;
    // False when the value was already there.
    bool SetData(const QVariant& value, int role, int column = 0);
    // Whether any column holds a value under the role.
    bool HasRole(int role) const;
    // Room for that many values in all, for a builder that knows how many it sets.
    void ReserveData(std::size_t values) { m_vecValues.reserve(values); }

    Qt::ItemFlags Flags() const { return m_flags; }
    void SetFlags(Qt::ItemFlags flags) { m_flags = flags; }

    CTreeViewItem* Parent() const { return m_pParent; }
    // Inline: a proxy's sort asks for two children at each comparison.
    CTreeViewItem* Child(int row) const
    {
        return row >= 0 && row < ChildCount() ? m_vecChildren[static_cast<std::size_t>(row)].get() : nullptr;
    }
    int ChildCount() const { return static_cast<int>(m_vecChildren.size()); }
    // Asks memory for the item's first values, two cache lines, ahead of a read.
    void PrefetchData() const
    {
        constexpr std::size_t kLine = 64;
        const char* values = reinterpret_cast<const char*>(m_vecValues.data());
        const std::size_t size = m_vecValues.size() * sizeof(Value);
        if (size > 0)
            __builtin_prefetch(values);
        if (size > kLine)
            __builtin_prefetch(values + kLine);
    }

    // The item's row under its parent; -1 without a parent.
    int Row() const;
    // Builds a subtree before it goes into a model (which adds rows itself
    // afterwards): the child becomes the last one.
    void AppendChild(std::unique_ptr<CTreeViewItem> child) { InsertChild(ChildCount(), std::move(child)); }

private:
    friend class CTreeViewModel;

    void InsertChild(int row, std::unique_ptr<CTreeViewItem> child);
    std::unique_ptr<CTreeViewItem> TakeChild(int row);

    CTreeViewItem* m_pParent = nullptr;
    // One bit per role held (the role modulo 64): most looks for a role the
    // row does not hold end here, without reading its values. Beside the
    // parent, at the item's start, where a pass over many items asks for it.
    std::uint64_t m_uRoleBits = 0;
    std::vector<std::unique_ptr<CTreeViewItem>> m_vecChildren;
    struct Value
    {
        int iColumn;
        int iRole;
        QVariant value;
    };
    // One flat list for every column and role, in the order they were set:
    // a row holds a value or two per column, so a scan beats a map per
    // column, which cost a hundred thousand rows most of their time to
    // build, read and free.
    std::vector<Value> m_vecValues;
    Qt::ItemFlags m_flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
};

}  // namespace CorvaGUIToolkit
