#pragma once

#include <vector>

#include "Dataloom/RegionLogicModel.h"

// The tree of the arming regions (zones of alarm panels) with a check box on
// every row.
class CCheckedRegionModel : public Dataloom::CRegionLogicModel
{
    Q_OBJECT

public:
    explicit CCheckedRegionModel(QObject* parent);

    // The IDs of the ticked regions, group by group, top to bottom.
    std::vector<unsigned int> GetCheckedRegions() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
