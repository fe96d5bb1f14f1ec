#include "CorvaGUIToolkit/Combination_Model.h"

#include <algorithm>

namespace CorvaGUIToolkit {

CCombination_Model::CCombination_Model(QObject* parent) : QAbstractItemModel(parent) {}

CCombination_Model::~CCombination_Model() = default;

void CCombination_Model::AddModel(QAbstractItemModel* model)
{
    if (!model || m_lstModels.contains(model))
        return;
    const int rows = model->rowCount();
    const int first = rowCount();
    if (rows > 0)
        beginInsertRows(QModelIndex(), first, first + rows - 1);
    m_lstModels.append(model);
    auto top = std::make_unique<ParentKey>();
    top->model = model;
    top->topLevel = true;
    m_mapTopKeys.insert(model, top.get());
    m_vecKeys.push_back(std::move(top));
    ConnectModel(model);
    if (rows > 0)
        endInsertRows();
}

// The model's keys stay: an index handed out before may still point at them.
void CCombination_Model::RemoveModel(QAbstractItemModel* model)
{
    if (!model || !m_lstModels.contains(model))
        return;
    const int rows = model->rowCount();
    const int first = Offset(model);
    if (rows > 0)
        beginRemoveRows(QModelIndex(), first, first + rows - 1);
    disconnect(model, nullptr, this, nullptr);
    m_lstModels.removeAll(model);
    m_mapTopKeys.remove(model);
    StructureChanged();
    if (rows > 0)
        endRemoveRows();
}

QList<QAbstractItemModel*> CCombination_Model::GetAllModels() const
{
    return m_lstModels;
}

void CCombination_Model::SetColumnCount(int columns)
{
    if (columns < 0 || columns == m_nColumnCount)
        return;
    beginResetModel();
    m_nColumnCount = columns;
    endResetModel();
}

// A move or a new layout of a sub-model is taken as a reset: the places of
// its rows here cannot be mended one by one.
void CCombination_Model::ConnectModel(QAbstractItemModel* model)
{
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this, model](const QModelIndex& parent, int first, int last) {
                beginInsertRows(MapFromSource(parent), CombinedRow(model, parent, first),
                                CombinedRow(model, parent, last));
            });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        StructureChanged();
        endInsertRows();
    });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, model](const QModelIndex& parent, int first, int last) {
                beginRemoveRows(MapFromSource(parent), CombinedRow(model, parent, first),
                                CombinedRow(model, parent, last));
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        StructureChanged();
        endRemoveRows();
    });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                // Columns past this model's own are not shown here.
                const int lastColumn = std::min(bottomRight.column(), m_nColumnCount - 1);
                const QModelIndex first = MapFromSource(topLeft);
                const QModelIndex last = MapFromSource(bottomRight.sibling(bottomRight.row(), lastColumn));
                if (first.isValid() && last.isValid())
                    emit dataChanged(first, last, roles);
            });
    const auto reset = [this] { beginResetModel(); };
    const auto afterReset = [this] {
        StructureChanged();
        endResetModel();
    };
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, reset);
    connect(model, &QAbstractItemModel::modelReset, this, afterReset);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, reset);
    connect(model, &QAbstractItemModel::layoutChanged, this, afterReset);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, reset);
    connect(model, &QAbstractItemModel::rowsMoved, this, afterReset);
    // A model that is being destroyed can no longer be asked anything: it
    // leaves the list before the views hear of the reset.
    connect(model, &QObject::destroyed, this, [this, model] {
        m_lstModels.removeAll(model);
        beginResetModel();
        endResetModel();
        m_mapTopKeys.remove(model);
        m_vecKeys.erase(std::remove_if(m_vecKeys.begin(), m_vecKeys.end(),
                                       [model](const std::unique_ptr<ParentKey>& key) { return key->model == model; }),
                        m_vecKeys.end());
        StructureChanged();
    });
}

int CCombination_Model::Offset(const QAbstractItemModel* model) const
{
    int offset = 0;
    for (const QAbstractItemModel* added : m_lstModels) {
        if (added == model)
            break;
        offset += added->rowCount();
    }
    return offset;
}

int CCombination_Model::CombinedRow(QAbstractItemModel* model, const QModelIndex& sourceParent, int row) const
{
    return sourceParent.isValid() ? row : row + Offset(model);
}

void CCombination_Model::RebuildKeyIndex() const
{
    m_hashKeys.clear();
    // Keys of removed parents can no longer be reached by a valid index.
    m_vecKeys.erase(std::remove_if(m_vecKeys.begin(), m_vecKeys.end(),
                                   [](const std::unique_ptr<ParentKey>& key) {
                                       return !key->topLevel && !key->sourceParent.isValid();
                                   }),
                    m_vecKeys.end());
    for (const std::unique_ptr<ParentKey>& key : m_vecKeys) {
        if (!key->topLevel)
            m_hashKeys.insert(QModelIndex(key->sourceParent), key.get());
    }
    m_bKeysDirty = false;
}

CCombination_Model::ParentKey* CCombination_Model::KeyFor(QAbstractItemModel* model,
                                                          const QModelIndex& sourceParent) const
{
    if (!sourceParent.isValid())
        return m_mapTopKeys.value(model);
    if (m_bKeysDirty)
        RebuildKeyIndex();
    const QModelIndex first = sourceParent.sibling(sourceParent.row(), 0);
    if (ParentKey* found = m_hashKeys.value(first))
        return found;
    auto key = std::make_unique<ParentKey>();
    key->model = model;
    key->sourceParent = first;
    ParentKey* made = key.get();
    m_vecKeys.push_back(std::move(key));
    m_hashKeys.insert(first, made);
    return made;
}

QModelIndex CCombination_Model::MapToSource(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QModelIndex();
    const auto* key = static_cast<const ParentKey*>(index.internalPointer());
    if (key->topLevel)
        return key->model->index(index.row() - Offset(key->model), index.column());
    return key->model->index(index.row(), index.column(), key->sourceParent);
}

QModelIndex CCombination_Model::MapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return QModelIndex();
    auto* model = const_cast<QAbstractItemModel*>(sourceIndex.model());
    if (!m_lstModels.contains(model) || sourceIndex.column() >= m_nColumnCount)
        return QModelIndex();
    const QModelIndex sourceParent = sourceIndex.parent();
    ParentKey* key = KeyFor(model, sourceParent);
    return createIndex(CombinedRow(model, sourceParent, sourceIndex.row()), sourceIndex.column(), key);
}

QModelIndex CCombination_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= m_nColumnCount)
        return QModelIndex();
    if (parent.isValid()) {
        if (parent.column() != 0)
            return QModelIndex();
        const QModelIndex sourceParent = MapToSource(parent);
        if (!sourceParent.isValid() || row >= sourceParent.model()->rowCount(sourceParent))
            return QModelIndex();
        return createIndex(row, column, KeyFor(const_cast<QAbstractItemModel*>(sourceParent.model()), sourceParent));
    }
    int local = row;
    for (QAbstractItemModel* model : m_lstModels) {
        const int rows = model->rowCount();
        if (local < rows)
            return createIndex(row, column, KeyFor(model, QModelIndex()));
        local -= rows;
    }
    return QModelIndex();
}

QModelIndex CCombination_Model::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.model() != this)
        return QModelIndex();
    const auto* key = static_cast<const ParentKey*>(child.internalPointer());
    return key->topLevel ? QModelIndex() : MapFromSource(key->sourceParent);
}

int CCombination_Model::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) {
        int rows = 0;
        for (const QAbstractItemModel* model : m_lstModels)
            rows += model->rowCount();
        return rows;
    }
    if (parent.column() != 0)
        return 0;
    const QModelIndex source = MapToSource(parent);
    return source.isValid() ? source.model()->rowCount(source) : 0;
}

int CCombination_Model::columnCount(const QModelIndex&) const
{
    return m_nColumnCount;
}

QVariant CCombination_Model::data(const QModelIndex& index, int role) const
{
    return MapToSource(index).data(role);
}

bool CCombination_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex source = MapToSource(index);
    if (!source.isValid())
        return false;
    return const_cast<QAbstractItemModel*>(source.model())->setData(source, value, role);
}

Qt::ItemFlags CCombination_Model::flags(const QModelIndex& index) const
{
    const QModelIndex source = MapToSource(index);
    return source.isValid() ? source.flags() : Qt::NoItemFlags;
}

QVariant CCombination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_headerData.Value(section, orientation, role);
}

bool CCombination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (!m_headerData.SetValue(section, orientation, value, role))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

}  // namespace CorvaGUIToolkit
