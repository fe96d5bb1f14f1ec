#pragma once

#include "ui/Public/PublicWidget/CheckedDeviceModel.h"

namespace Corvane {

// The checkable device list of the add-group dialog: one row per device,
// with the device's type in a second column.
class CDeviceListModel : public CCheckedDeviceModel
{
    Q_OBJECT

public:
    explicit CDeviceListModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

}  // namespace Corvane
