#pragma once

#include <QAbstractItemModel>
#include <QMap>
#include <QPair>

class QTimer;

#include <memory>
#include <vector>

#include "CorvaGUIToolkit/HeaderData.h"

namespace CorvaGUIToolkit {

class CTreeViewItem;

// A tree of CTreeViewItem nodes that keeps any role per cell and per header
// section. The invisible root item holds the top-level rows; rows are added
// and removed through the model so that its views follow.
class CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CTreeViewModel(QObject* parent = nullptr);
    ~CTreeViewModel() override;

    CTreeViewItem* InvisibleRootItem() const { return m_pRoot.get(); }
    // Null for an invalid index or an index of another model.
    CTreeViewItem* ItemFromIndex(const QModelIndex& index) const;
    QModelIndex IndexFromItem(const CTreeViewItem* item, int column = 0) const;

    // parent null stands for the root; row is clamped to the children there.
    CTreeViewItem* InsertItem(CTreeViewItem* parent, int row, std::unique_ptr<CTreeViewItem> item);
    CTreeViewItem* AppendItem(CTreeViewItem* parent, std::unique_ptr<CTreeViewItem> item);
    // Appends the items in order, reported to the views as one insertion.
    void AppendItems(CTreeViewItem* parent, std::vector<std::unique_ptr<CTreeViewItem>> items);
    // Inserts the items in order from row on (clamped), as one insertion.
    void InsertItems(CTreeViewItem* parent, int row, std::vector<std::unique_ptr<CTreeViewItem>> items);
    // Null when there is no such row.
    std::unique_ptr<CTreeViewItem> TakeItem(CTreeViewItem* parent, int row);
    bool RemoveItem(CTreeViewItem* parent, int row);
    void Clear();
    // Clears the model as Clear does, but frees the old rows afterwards, in
    // slices between the events of the model's thread, so that a long list
    // does not hold its loop; what is left when the model goes is freed then.
    void ClearInSlices();

    void SetColumnCount(int columns);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    CTreeViewItem* ParentOrRoot(CTreeViewItem* parent) const;
    // Resets the model onto a new root and hands back the old one, rows and all.
    std::unique_ptr<CTreeViewItem> TakeRoot();
    // Frees old rows for one slice; the timer runs again while some are left.
    void FreeSlice();

    std::unique_ptr<CTreeViewItem> m_pRoot;
    // Old roots whose rows ClearInSlices has yet to free, with the timer that frees them.
    std::vector<std::unique_ptr<CTreeViewItem>> m_vecRetiredRoots;
    QTimer* m_pFreeTimer = nullptr;
    int m_nColumnCount = 1;
    CHeaderData m_headerData;
};

}  // namespace CorvaGUIToolkit
