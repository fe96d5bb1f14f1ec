#pragma once

#include <vector>

#include <QAbstractProxyModel>

namespace Corvane {

class CTextKeyRuns;

// A flat table's rows in an order of its own, which only sort() changes: a
// stable sort of the rows as they stand, compared as Qt's sort/filter proxy
// compares them, but mapped in one pass instead of a comparison sort of its
// own. Any change of the source's rows or columns returns to the source's
// order, sorted again by the last sort; a sort again by the last sort with
// no cell changed since leaves the rows as they are without reading them.
class CRowOrderModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit CRowOrderModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    // As setSourceModel, with the runs of the source's rows gathered where
    // they were built: a sort by that column needs not read them.
    void AttachSource(QAbstractItemModel* source, const CTextKeyRuns& known);
    // Column -1 returns to the source's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;

private:
    void OnSourceChanging();
    void OnSourceChanged();
    void OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    // The source's rows in the order of the last sort.
    std::vector<int> SortedRows(std::vector<int> rows, const CTextKeyRuns* known = nullptr) const;
    void Attach(QAbstractItemModel* source, const CTextKeyRuns* known);
    void SetOrder(std::vector<int> rows);

    std::vector<int> m_vecToSource;
    std::vector<int> m_vecFromSource;
    int m_iSortColumn = -1;
    Qt::SortOrder m_enumSortOrder = Qt::AscendingOrder;
    // Whether the rows stand in the last sort's order.
    bool m_bSorted = false;
    std::vector<QMetaObject::Connection> m_vecConnections;
};

}  // namespace Corvane
