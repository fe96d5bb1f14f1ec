// A proxy's data() maps every cell to its source again; reading the row's item
// once keeps long exports bound by the writing, not by the model.

#include "ui/Public/PublicWidget/ModelRowReader.h"

#include <typeinfo>

#include <QAbstractProxyModel>
#include <QSortFilterProxyModel>

#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/Public/PublicWidget/FilterProxyModelEx.h"
#include "ui/Public/PublicWidget/RowOrderModel.h"

namespace Corvane {

namespace {

// Proxies known to give the source's values unchanged: they only filter and
// sort. The exact type counts, since a class derived from one may change values.
bool PassesValuesOn(const QAbstractProxyModel& proxy)
{
    const std::type_info& type = typeid(proxy);
    return type == typeid(QSortFilterProxyModel) || type == typeid(CFilterProxyModelEx) ||
           type == typeid(CRowOrderModel) || type == typeid(CorvaGUIToolkit::CSortFilterModel);
}

// The tree model at the end of the chain of value-preserving proxies, or null.
const CorvaGUIToolkit::CTreeViewModel* ItemModelBehind(const QAbstractItemModel* model)
{
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        if (!PassesValuesOn(*proxy))
            return nullptr;
        model = proxy->sourceModel();
    }
    // A model derived from the tree model may answer data() in its own way.
    return model && typeid(*model) == typeid(CorvaGUIToolkit::CTreeViewModel)
               ? static_cast<const CorvaGUIToolkit::CTreeViewModel*>(model)
               : nullptr;
}

}  // namespace

CModelRowReader::CModelRowReader(const QAbstractItemModel* model)
    : m_pModel(model), m_bDirect(model && ItemModelBehind(model))
{
}

int CModelRowReader::RowCount() const
{
    return m_pModel ? m_pModel->rowCount() : 0;
}

int CModelRowReader::ColumnCount() const
{
    return m_pModel ? m_pModel->columnCount() : 0;
}

void CModelRowReader::SetRow(int row)
{
    m_iRow = row;
    m_pItem = nullptr;
    if (!m_bDirect)
        return;
    QModelIndex index = m_pModel->index(row, 0);
    const QAbstractItemModel* model = m_pModel;
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        index = proxy->mapToSource(index);
        model = proxy->sourceModel();
    }
    m_pItem = static_cast<const CorvaGUIToolkit::CTreeViewModel*>(model)->ItemFromIndex(index);
}

std::vector<const CorvaGUIToolkit::CTreeViewItem*> CModelRowReader::RowItems()
{
    std::vector<const CorvaGUIToolkit::CTreeViewItem*> items;
    if (!m_bDirect)
        return items;
    const int rows = RowCount();
    items.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        SetRow(row);
        items.push_back(m_pItem);
    }
    return items;
}

QVariant CModelRowReader::Data(int column, int role) const
{
    if (m_pItem)
        return m_pItem->Data(role, column);
    if (!m_pModel || m_bDirect)
        return QVariant();
    return m_pModel->index(m_iRow, column).data(role);
}

}  // namespace Corvane
