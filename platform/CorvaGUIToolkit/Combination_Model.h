#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPersistentModelIndex>

#include <memory>
#include <vector>

#include "CorvaGUIToolkit/HeaderData.h"

namespace CorvaGUIToolkit {

// One tree made of several models: the top-level rows of the models in the
// order they were added, each with its own rows below it. Every cell is the
// sub-model's, so reads and writes of any role go to it, and its changes
// reach this model's views. The combination does not own its sub-models
// unless they are its children.
class CCombination_Model : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CCombination_Model(QObject* parent = nullptr);
    ~CCombination_Model() override;

    // A model is added once; null is ignored.
    void AddModel(QAbstractItemModel* model);
    // Takes the model's rows out and stops following it; the model is left as it is.
    void RemoveModel(QAbstractItemModel* model);
    QList<QAbstractItemModel*> GetAllModels() const;
    void SetColumnCount(int columns);

    QModelIndex MapToSource(const QModelIndex& index) const;
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;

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
    // What an index of this model points at: the sub-model and the source
    // parent of its row (invalid for the sub-model's top-level rows).
    struct ParentKey
    {
        QAbstractItemModel* model = nullptr;
        QPersistentModelIndex sourceParent;
        bool topLevel = false;
    };

    void ConnectModel(QAbstractItemModel* model);
    ParentKey* KeyFor(QAbstractItemModel* model, const QModelIndex& sourceParent) const;
    int Offset(const QAbstractItemModel* model) const;
    int CombinedRow(QAbstractItemModel* model, const QModelIndex& sourceParent, int row) const;
    void StructureChanged() const { m_bKeysDirty = true; }
    void RebuildKeyIndex() const;

    QList<QAbstractItemModel*> m_lstModels;
    int m_nColumnCount = 1;
    CHeaderData m_headerData;
    // Keys live as long as the model, so that an index never points at
    // freed memory; the hash finds them by the source parent's current place.
    mutable std::vector<std::unique_ptr<ParentKey>> m_vecKeys;
    mutable QHash<QModelIndex, ParentKey*> m_hashKeys;
    mutable QMap<const QAbstractItemModel*, ParentKey*> m_mapTopKeys;
    mutable bool m_bKeysDirty = false;
};

}  // namespace CorvaGUIToolkit
