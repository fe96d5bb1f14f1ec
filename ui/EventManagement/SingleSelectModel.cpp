#include "ui/EventManagement/SingleSelectModel.h"

namespace ACC {

CSingleSelectModel::CSingleSelectModel(QObject* parent) : CorvaGUIToolkit::CTreeViewModel(parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this, &CSingleSelectModel::OnDataChanged);
}

// The unchecking reports changes of its own; being unchecked, they stop here.
void CSingleSelectModel::OnDataChanged(QModelIndex miIndex)
{
    const QVariant state = miIndex.model() ? miIndex.data(Qt::CheckStateRole) : QVariant();
    if (!state.isValid() || state.toInt() != Qt::Checked)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        if (row != miIndex.row())
            setData(index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}

}  // namespace ACC
