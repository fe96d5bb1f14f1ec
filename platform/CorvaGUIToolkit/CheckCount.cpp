#include "CorvaGUIToolkit/CheckCount.h"

#include <QAbstractItemModel>

namespace CorvaGUIToolkit {

int GetCheckCount(const QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value)
{
    if (!model)
        return 0;
    int count = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        if (child.data(Qt::CheckStateRole).toInt() == Qt::Checked && child.data(role) == value)
            ++count;
        count += GetCheckCount(model, child, role, value);
    }
    return count;
}

}  // namespace CorvaGUIToolkit
