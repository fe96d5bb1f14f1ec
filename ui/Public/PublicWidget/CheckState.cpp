#include "ui/Public/PublicWidget/CheckState.h"

#include <QAbstractItemModel>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CheckState {

Qt::ItemFlags Flags(const QModelIndex& index, Qt::ItemFlags base)
{
    return index.isValid() ? base | Qt::ItemIsUserCheckable : base;
}

int StoredRole(int role)
{
    return role == Qt::CheckStateRole ? CorvaGUIToolkit::StoredCheckStateRole : role;
}

QVariant Data(const QModelIndex& index, int role, const std::function<QVariant(int)>& base)
{
    if (role != Qt::CheckStateRole || !index.model())
        return base(role);
    const QVariant stored = index.model()->data(index, CorvaGUIToolkit::StoredCheckStateRole);
    if (stored.isValid())
        return stored;
    // A row without any state is unticked: a view shows no box, and lets
    // nobody tick it, for a row that answers nothing.
    const QVariant own = base(role);
    return own.isValid() ? own : QVariant(static_cast<int>(Qt::Unchecked));
}

bool IsChecked(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toUInt() == Qt::Checked;
}

void WriteTreeHeader(QAbstractItemModel& model, const QString& text)
{
    model.setHeaderData(0, Qt::Horizontal, text, Qt::DisplayRole);
    model.setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
    model.setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

void ForEachChild(const QAbstractItemModel& model, const std::function<void(const QModelIndex&)>& visit)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex top = model.index(row, 0);
        for (int childRow = 0; childRow < model.rowCount(top); ++childRow) {
            const QModelIndex child = model.index(childRow, 0, top);
            if (child.isValid())
                visit(child);
        }
    }
}

std::vector<unsigned int> CheckedChildIDs(const QAbstractItemModel& model, int idRole)
{
    std::vector<unsigned int> ids;
    ForEachChild(model, [&ids, idRole](const QModelIndex& child) {
        if (IsChecked(child))
            ids.push_back(child.data(idRole).toUInt());
    });
    return ids;
}

void ForEachTickedItem(const QAbstractItemModel& model,
                       const std::function<void(const QModelIndex& item, bool device)>& visit)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex device = model.index(row, 0);
        if (!device.isValid())
            continue;
        if (model.rowCount(device) == 0) {
            if (IsChecked(device))
                visit(device, true);
            continue;
        }
        for (int childRow = 0; childRow < model.rowCount(device); ++childRow) {
            const QModelIndex child = model.index(childRow, 0, device);
            if (IsChecked(child))
                visit(child, false);
        }
    }
}

void SetTopLevelState(QAbstractItemModel& model, Qt::CheckState state)
{
    for (int row = 0; row < model.rowCount(); ++row)
        model.setData(model.index(row, 0), static_cast<int>(state), Qt::CheckStateRole);
}

void UncheckAll(QAbstractItemModel& model)
{
    SetTopLevelState(model, Qt::Unchecked);
    ForEachChild(model, [&model](const QModelIndex& child) {
        model.setData(child, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    });
}

}  // namespace CheckState
