#pragma once

#include <string>
#include <vector>

#include <QList>
#include <QModelIndex>

#include "ui/Public/PublicWidget/DeviceCombinationModel.h"

// The client's devices of all four families with a check box on every row,
// without actions. The getters report the ticked device rows of one family;
// rows below a device are never reported.
class CCheckedDeviceModel : public CDeviceCombinationModel
{
    Q_OBJECT

public:
    explicit CCheckedDeviceModel(QObject* parent);

    std::vector<unsigned int> GetCheckedTransportThirdPartyDeviceIDs() const;
    std::vector<unsigned int> GetCheckedSkyletDeviceIDs() const;
    std::vector<unsigned int> GetCheckedFerrantDeviceIDs() const;
    // The GUIDs of the ticked devices of the maker's own.
    std::vector<std::string> GetCheckedMarbDeviceGUIDs() const;
    QList<QModelIndex> GetCheckedTransportThirdPartyDevices() const;
    QList<QModelIndex> GetCheckedSkyletDevices() const;
    QList<QModelIndex> GetCheckedMarbDevices() const;
    QList<QModelIndex> GetCheckedFerrantDevices() const;

    void SetAllCheckState(Qt::CheckState state);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<QModelIndex> CheckedDevices(bool (*wanted)(unsigned int kind)) const;
    std::vector<unsigned int> CheckedDeviceIDs(bool (*wanted)(unsigned int kind)) const;
};
