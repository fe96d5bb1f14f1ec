#pragma once

#include <vector>

#include "Dataloom/EncodeLogicModel.h"

// The camera tree with a check box on every row: the groups of the client
// with their cameras. Only ticked cameras count; a group's box is its own.
class CCheckedEncodeGroupModel : public Dataloom::CEncodeLogicModel
{
    Q_OBJECT

public:
    explicit CCheckedEncodeGroupModel(QObject* parent);

    // The IDs of the ticked cameras, group by group, top to bottom.
    std::vector<unsigned int> GetCheckedCameras() const;
    // Ticks exactly the cameras with these IDs; IDs not in the tree are ignored.
    void SetCheckedCameras(const std::vector<unsigned int>& ids);
    void ClearAllChecked();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
