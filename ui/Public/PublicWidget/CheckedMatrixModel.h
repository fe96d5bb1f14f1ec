#pragma once

#include <string>
#include <vector>

#include "CorvaGUIToolkit/Combination_Model.h"

// The matrix (video-platform) devices with a check box on every row; the
// owner adds the matrix device model.
class CCheckedMatrixModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CCheckedMatrixModel(QObject* parent);

    // The GUIDs of the ticked matrix devices, in row order.
    std::vector<std::string> GetCheckedMatrixs() const;
    void SetAllCheckState(Qt::CheckState state);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
