#pragma once

#include <string>
#include <vector>

#include "CorvaGUIToolkit/Combination_Model.h"
#include "Dataloom/DeviceNodeParam.h"

// The access-control devices with their doors, zones and alarm inputs, a
// check box on every row, all unchecked at first. A device with such rows
// counts by its ticked rows, one without by its own box.
class CCheckedACSDeviceModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    CCheckedACSDeviceModel(Dataloom::MarbDeviceNodeParam param, QObject* parent);

    // Appends the identifiers of the ticked items, in row order.
    void GetCheckedItems(std::vector<std::string>& items) const;
    void SetAllCheckState(Qt::CheckState state);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
