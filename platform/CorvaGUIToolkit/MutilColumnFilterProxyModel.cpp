#include "CorvaGUIToolkit/MutilColumnFilterProxyModel.h"

namespace CorvaGUIToolkit {

CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject* parent) : CSortFilterModel(parent) {}

void CMutilColumnFilterProxyModel::SetCoustomFilter(const QRegExp& filter)
{
    m_regCustom = filter;
}

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    if (m_regCustom.pattern().isEmpty())
        return true;
    const QAbstractItemModel* source = sourceModel();
    for (int column = 0; column < source->columnCount(sourceParent); ++column) {
        const QString text = source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
        if (m_regCustom.indexIn(text) != -1)
            return true;
    }
    return false;
}

}  // namespace CorvaGUIToolkit
