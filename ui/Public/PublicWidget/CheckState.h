#pragma once

#include <QModelIndex>
#include <QVariant>

#include <functional>
#include <vector>

class QAbstractItemModel;

// The check boxes of the checkable resource trees and device lists: every
// row can be ticked, its state is kept under the stored check-state role
// (360), and a group's or device's state is never pushed to or taken from
// the rows below it.
namespace CheckState {

// Every row can be ticked; base is the flags the model gives the index.
Qt::ItemFlags Flags(const QModelIndex& index, Qt::ItemFlags base);
// The role a write goes to: the shown check state is kept as the stored one.
int StoredRole(int role);
// The shown check state is the stored one once written, else base's own
// answer, else unchecked; other roles are base's.
QVariant Data(const QModelIndex& index, int role, const std::function<QVariant(int)>& base);
bool IsChecked(const QModelIndex& index);

// The header of a checkable tree: section 0 reads text, with an unchecked
// box tied to the rows.
void WriteTreeHeader(QAbstractItemModel& model, const QString& text);
// The identifiers (idRole) of the ticked rows below the top-level rows, in
// tree order.
std::vector<unsigned int> CheckedChildIDs(const QAbstractItemModel& model, int idRole);
// Calls visit(row) for each row below the top-level rows, in tree order.
void ForEachChild(const QAbstractItemModel& model, const std::function<void(const QModelIndex&)>& visit);
// The ticked items of a list of devices with their elements: a top-level
// row without rows below it counts by its own box (visit(row, true)), one
// with rows below by its ticked rows (visit(row, false)), in row order.
void ForEachTickedItem(const QAbstractItemModel& model,
                       const std::function<void(const QModelIndex& item, bool device)>& visit);
// Writes state to every top-level row.
void SetTopLevelState(QAbstractItemModel& model, Qt::CheckState state);
// Writes unchecked to every top-level row and every row below one.
void UncheckAll(QAbstractItemModel& model);

}  // namespace CheckState
