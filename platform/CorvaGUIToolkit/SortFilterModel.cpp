#include "CorvaGUIToolkit/SortFilterModel.h"

namespace CorvaGUIToolkit {

CSortFilterModel::CSortFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void CSortFilterModel::SetFilterMode(int mode)
{
    m_iFilterMode = mode == FilterOwnOrChildText ? FilterOwnOrChildText : FilterOwnText;
    setRecursiveFilteringEnabled(m_iFilterMode == FilterOwnOrChildText);
}

}  // namespace CorvaGUIToolkit
