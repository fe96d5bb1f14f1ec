#pragma once

#include <vector>

#include <QVariant>

class QAbstractItemModel;

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

namespace Corvane {

// Reads a table model's top-level rows cell by cell, for the writers that go
// through every cell of a long list. Behind sort/filter proxies that pass the
// values on unchanged, down to a CTreeViewModel, each row's item is found once
// and its values are read from it; any other model answers through data().
// The model must not change while it is read.
class CModelRowReader
{
public:
    explicit CModelRowReader(const QAbstractItemModel* model);

    int RowCount() const;
    int ColumnCount() const;

    // Makes row the one that Data and Text read.
    void SetRow(int row);

    // Set when the rows' values are read from the tree model's items, which,
    // unlike the models in between, any thread may read while nothing changes.
    bool ReadsItems() const { return m_bDirect; }
    // The item of each row, in row order; empty unless ReadsItems().
    std::vector<const CorvaGUIToolkit::CTreeViewItem*> RowItems();
    QVariant Data(int column, int role) const;
    QString Text(int column) const { return Data(column, Qt::DisplayRole).toString(); }

private:
    const QAbstractItemModel* m_pModel = nullptr;
    // Set when the rows are read from the items of the model at the chain's end.
    bool m_bDirect = false;
    int m_iRow = -1;
    const CorvaGUIToolkit::CTreeViewItem* m_pItem = nullptr;
};

}  // namespace Corvane
