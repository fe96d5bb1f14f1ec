#include "CorvaGUIToolkit/StandardItemModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CorvaGUIToolkit {

CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    ConnectHeaderUpdates();
}

CStandardItemModel::CStandardItemModel(int rows, int columns, QObject* parent)
    : QStandardItemModel(rows, columns, parent)
{
    ConnectHeaderUpdates();
}

// The header's check state is read from the rows, so every change of them may change it.
void CStandardItemModel::ConnectHeaderUpdates()
{
    connect(this, &QAbstractItemModel::dataChanged, this, &CStandardItemModel::OnCheckStatesChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &CStandardItemModel::EmitHeaderChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CStandardItemModel::EmitHeaderChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &CStandardItemModel::EmitHeaderChanged);
}

QVariant CStandardItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::CheckStateRole && IsHeaderCheckable(section, orientation))
        return AllRowsChecked(section) ? Qt::Checked : Qt::Unchecked;
    return QStandardItemModel::headerData(section, orientation, role);
}

bool CStandardItemModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !IsHeaderCheckable(section, orientation))
        return QStandardItemModel::setHeaderData(section, orientation, value, role);
    const Qt::CheckState state = value.toInt() == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < rowCount(); ++row) {
        if (QStandardItem* cell = item(row, section))
            cell->setCheckState(state);
    }
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool CStandardItemModel::IsHeaderCheckable(int section, Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal &&
           QStandardItemModel::headerData(section, orientation, HeaderCheckableRole).toBool();
}

bool CStandardItemModel::AllRowsChecked(int column) const
{
    if (rowCount() == 0)
        return false;
    for (int row = 0; row < rowCount(); ++row) {
        if (index(row, column).data(Qt::CheckStateRole).toInt() != Qt::Checked)
            return false;
    }
    return true;
}

void CStandardItemModel::OnCheckStatesChanged(const QModelIndex& topLeft, const QModelIndex&,
                                              const QVector<int>& roles)
{
    if (!topLeft.parent().isValid() && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
        EmitHeaderChanged();
}

void CStandardItemModel::EmitHeaderChanged()
{
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void CStandardItemModel::OnRemoveAllRows()
{
    removeRows(0, rowCount());
}

void CStandardItem::SetEnabled(bool enabled)
{
    constexpr Qt::ItemFlags kUsable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    setFlags(enabled ? flags() | kUsable : flags() & ~kUsable);
}

}  // namespace CorvaGUIToolkit
