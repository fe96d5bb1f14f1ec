#include "ui/Public/PublicWidget/RowOrderModel.h"

#include <algorithm>
#include <numeric>

#include <QSortFilterProxyModel>

#include "ui/Public/PublicWidget/TextRowSort.h"

namespace Corvane {

namespace {

// Qt's own order of two cells under the display role, for keys that are not all texts.
class CQtCellOrder final : public QSortFilterProxyModel
{
public:
    bool Less(const QModelIndex& left, const QModelIndex& right) const { return lessThan(left, right); }
};

std::vector<int> SourceOrder(const QAbstractItemModel* source)
{
    std::vector<int> rows(static_cast<std::size_t>(source ? source->rowCount() : 0));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

}  // namespace

CRowOrderModel::CRowOrderModel(QObject* parent) : QAbstractProxyModel(parent) {}

void CRowOrderModel::setSourceModel(QAbstractItemModel* source)
{
    Attach(source, nullptr);
}

void CRowOrderModel::AttachSource(QAbstractItemModel* source, const CTextKeyRuns& known)
{
    Attach(source, &known);
}

void CRowOrderModel::Attach(QAbstractItemModel* source, const CTextKeyRuns* known)
{
    beginResetModel();
    for (const QMetaObject::Connection& connection : m_vecConnections)
        disconnect(connection);
    m_vecConnections.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // A flat table's rows or columns change seldom once shown: each
        // change maps the rows afresh rather than one by one.
        for (const auto changing :
             {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved,
              &QAbstractItemModel::columnsAboutToBeInserted, &QAbstractItemModel::columnsAboutToBeRemoved})
            m_vecConnections.push_back(connect(source, changing, this, &CRowOrderModel::OnSourceChanging));
        for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                                   &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
            m_vecConnections.push_back(connect(source, changed, this, &CRowOrderModel::OnSourceChanged));
        m_vecConnections.push_back(connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
                                           &CRowOrderModel::OnSourceChanging));
        m_vecConnections.push_back(
            connect(source, &QAbstractItemModel::rowsMoved, this, &CRowOrderModel::OnSourceChanged));
        m_vecConnections.push_back(connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                                           &CRowOrderModel::OnSourceChanging));
        m_vecConnections.push_back(
            connect(source, &QAbstractItemModel::layoutChanged, this, &CRowOrderModel::OnSourceChanged));
        m_vecConnections.push_back(connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                           &CRowOrderModel::OnSourceChanging));
        m_vecConnections.push_back(
            connect(source, &QAbstractItemModel::modelReset, this, &CRowOrderModel::OnSourceChanged));
        m_vecConnections.push_back(
            connect(source, &QAbstractItemModel::dataChanged, this, &CRowOrderModel::OnSourceDataChanged));
        m_vecConnections.push_back(
            connect(source, &QAbstractItemModel::headerDataChanged, this, &CRowOrderModel::headerDataChanged));
    }
    SetOrder(SortedRows(SourceOrder(source), known));
    m_bSorted = source != nullptr;
    endResetModel();
}

void CRowOrderModel::sort(int column, Qt::SortOrder order)
{
    if (m_bSorted && column == m_iSortColumn && order == m_enumSortOrder)
        return;
    m_iSortColumn = column;
    m_enumSortOrder = order;
    std::vector<int> rows = column < 0 ? SourceOrder(sourceModel()) : SortedRows(m_vecToSource);
    m_bSorted = sourceModel() != nullptr;
    if (rows == m_vecToSource)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> sourceRows;
    for (const QModelIndex& index : before)
        sourceRows.push_back(m_vecToSource[static_cast<std::size_t>(index.row())]);
    SetOrder(std::move(rows));
    QModelIndexList after;
    for (int place = 0; place < before.size(); ++place)
        after << index(m_vecFromSource[static_cast<std::size_t>(sourceRows[static_cast<std::size_t>(place)])],
                       before[place].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<int> CRowOrderModel::SortedRows(std::vector<int> rows, const CTextKeyRuns* known) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source || m_iSortColumn < 0 || m_iSortColumn >= source->columnCount() || rows.empty())
        return rows;
    if (SortRowsByText(*source, {m_iSortColumn, Qt::DisplayRole, m_enumSortOrder}, rows, known))
        return rows;
    const CQtCellOrder qt;
    const auto cell = [source, this](int row) { return source->index(row, m_iSortColumn); };
    if (m_enumSortOrder == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), [&](int l, int r) { return qt.Less(cell(l), cell(r)); });
    else
        std::stable_sort(rows.begin(), rows.end(), [&](int l, int r) { return qt.Less(cell(r), cell(l)); });
    return rows;
}

void CRowOrderModel::SetOrder(std::vector<int> rows)
{
    m_vecToSource = std::move(rows);
    m_vecFromSource.assign(m_vecToSource.size(), 0);
    for (std::size_t place = 0; place < m_vecToSource.size(); ++place)
        m_vecFromSource[static_cast<std::size_t>(m_vecToSource[place])] = static_cast<int>(place);
}

void CRowOrderModel::OnSourceChanging()
{
    beginResetModel();
}

void CRowOrderModel::OnSourceChanged()
{
    SetOrder(SortedRows(SourceOrder(sourceModel())));
    m_bSorted = true;
    endResetModel();
}

void CRowOrderModel::OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QVector<int>& roles)
{
    if (topLeft.parent().isValid())
        return;
    m_bSorted = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const int place = m_vecFromSource[static_cast<std::size_t>(row)];
        emit dataChanged(index(place, topLeft.column()), index(place, bottomRight.column()), roles);
    }
}

QModelIndex CRowOrderModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!sourceModel() || !proxyIndex.isValid() || proxyIndex.model() != this)
        return QModelIndex();
    return sourceModel()->index(m_vecToSource[static_cast<std::size_t>(proxyIndex.row())], proxyIndex.column());
}

QModelIndex CRowOrderModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceModel() || !sourceIndex.isValid() || sourceIndex.model() != sourceModel() ||
        sourceIndex.parent().isValid() || sourceIndex.row() >= static_cast<int>(m_vecFromSource.size()))
        return QModelIndex();
    return index(m_vecFromSource[static_cast<std::size_t>(sourceIndex.row())], sourceIndex.column());
}

QModelIndex CRowOrderModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex CRowOrderModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int CRowOrderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_vecToSource.size());
}

int CRowOrderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool CRowOrderModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

}  // namespace Corvane
