#pragma once

#include <vector>

#include "CorvaGUIToolkit/Combination_Model.h"
#include "Dataloom/DeviceNodeParam.h"

// The alarm panels with their zones, a check box on every row, all
// unchecked at first. A panel with zones counts by its ticked zones, one
// without by its own box.
class CCheckedFerrantDeviceModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    CCheckedFerrantDeviceModel(Dataloom::FerrantDeviceParam param, QObject* parent);

    // Appends the IDs of the ticked items, in row order.
    void GetCheckedItems(std::vector<unsigned int>& items) const;
    void SetAllCheckState(Qt::CheckState state);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
