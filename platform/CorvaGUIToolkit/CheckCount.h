#pragma once

#include <QModelIndex>
#include <QVariant>

class QAbstractItemModel;

namespace CorvaGUIToolkit {

// The number of checked items (Qt::Checked) below parent, at any depth (the
// whole tree for the invalid index), whose data for role equals value.
int GetCheckCount(const QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value);

}  // namespace CorvaGUIToolkit
