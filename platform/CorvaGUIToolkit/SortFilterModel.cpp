#include "CorvaGUIToolkit/SortFilterModel.h"

namespace CorvaGUIToolkit {

CSortFilterModel::CSortFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void CSortFilterModel::SetFilterMode(int mode)
{
    const bool known = mode == FilterOutMatching || mode == FilterOwnOrChildText;
    m_iFilterMode = known ? mode : FilterOwnText;
    setRecursiveFilteringEnabled(m_iFilterMode == FilterOwnOrChildText);
    invalidateFilter();
}

// Without an expression mode 1 leaves nothing out, as the others keep everything.
bool CSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_iFilterMode == FilterOutMatching && filterRegExp().isEmpty() && filterRegularExpression().pattern().isEmpty())
        return true;
    const bool matches = QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    return m_iFilterMode == FilterOutMatching ? !matches : matches;
}

CSecondarySortFilterModel::CSecondarySortFilterModel(QObject* parent) : CSortFilterModel(parent) {}

void CSecondarySortFilterModel::SetSecondaryFilterRole(int role)
{
    m_iSecondaryFilterRole = role;
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterRegExp(const QString& pattern)
{
    SetSecondaryFilterRegExp(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp));
}

void CSecondarySortFilterModel::SetSecondaryFilterRegExp(const QRegExp& regExp)
{
    m_secondaryRegExp = regExp;
    invalidateFilter();
}

QVariant CSecondarySortFilterModel::KeyValue(int sourceRow, const QModelIndex& sourceParent, int role) const
{
    const int column = filterKeyColumn() < 0 ? 0 : filterKeyColumn();
    return sourceModel()->index(sourceRow, column, sourceParent).data(role);
}

bool CSecondarySortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (KeyValue(sourceRow, sourceParent, filterRole()).isValid() &&
        !CSortFilterModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    const QVariant secondary = KeyValue(sourceRow, sourceParent, m_iSecondaryFilterRole);
    return m_secondaryRegExp.isEmpty() || !secondary.isValid() || m_secondaryRegExp.indexIn(secondary.toString()) >= 0;
}

}  // namespace CorvaGUIToolkit
