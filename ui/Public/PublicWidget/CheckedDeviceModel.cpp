#include "ui/Public/PublicWidget/CheckedDeviceModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/NodeKind.h"
#include "ui/Public/PublicWidget/CheckState.h"

namespace {

Dataloom::MarbDeviceNodeParam MarbDevices()
{
    Dataloom::MarbDeviceNodeParam param;
    param.bWithOffline = 1;
    param.bWithElements = 1;
    return param;
}

bool IsTransportDevice(unsigned int kind)
{
    return kind == Dataloom::TransportDeviceNode;
}

bool IsSkyletDevice(unsigned int kind)
{
    return kind == Dataloom::SkyletDeviceNode;
}

bool IsFerrantDevice(unsigned int kind)
{
    return kind == Dataloom::FerrantDeviceNode;
}

// Rows of the other families, cloud-service accounts included, are not the
// maker's devices and have no GUID of one.
bool IsMarbDevice(unsigned int kind)
{
    return !IsTransportDevice(kind) && !IsSkyletDevice(kind) && !IsFerrantDevice(kind) &&
           kind != Dataloom::SkyletAccountNode;
}

}  // namespace

CCheckedDeviceModel::CCheckedDeviceModel(QObject* parent)
    : CDeviceCombinationModel(parent, true, true, true, false, true, MarbDevices(), true,
                              Dataloom::FerrantDeviceParam())
{
}

QList<QModelIndex> CCheckedDeviceModel::CheckedDevices(bool (*wanted)(unsigned int kind)) const
{
    QList<QModelIndex> devices;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex device = index(row, 0);
        if (CheckState::IsChecked(device) && wanted(device.data(CorvaGUIToolkit::NodeKindRole).toUInt()))
            devices.append(device);
    }
    return devices;
}

std::vector<unsigned int> CCheckedDeviceModel::CheckedDeviceIDs(bool (*wanted)(unsigned int kind)) const
{
    std::vector<unsigned int> ids;
    for (const QModelIndex& device : CheckedDevices(wanted))
        ids.push_back(device.data(CorvaGUIToolkit::DeviceIDRole).toUInt());
    return ids;
}

std::vector<unsigned int> CCheckedDeviceModel::GetCheckedTransportThirdPartyDeviceIDs() const
{
    return CheckedDeviceIDs(IsTransportDevice);
}

std::vector<unsigned int> CCheckedDeviceModel::GetCheckedSkyletDeviceIDs() const
{
    return CheckedDeviceIDs(IsSkyletDevice);
}

std::vector<unsigned int> CCheckedDeviceModel::GetCheckedFerrantDeviceIDs() const
{
    return CheckedDeviceIDs(IsFerrantDevice);
}

std::vector<std::string> CCheckedDeviceModel::GetCheckedMarbDeviceGUIDs() const
{
    std::vector<std::string> guids;
    for (const QModelIndex& device : CheckedDevices(IsMarbDevice))
        guids.push_back(device.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString());
    return guids;
}

QList<QModelIndex> CCheckedDeviceModel::GetCheckedTransportThirdPartyDevices() const
{
    return CheckedDevices(IsTransportDevice);
}

QList<QModelIndex> CCheckedDeviceModel::GetCheckedSkyletDevices() const
{
    return CheckedDevices(IsSkyletDevice);
}

QList<QModelIndex> CCheckedDeviceModel::GetCheckedMarbDevices() const
{
    return CheckedDevices(IsMarbDevice);
}

QList<QModelIndex> CCheckedDeviceModel::GetCheckedFerrantDevices() const
{
    return CheckedDevices(IsFerrantDevice);
}

void CCheckedDeviceModel::SetAllCheckState(Qt::CheckState state)
{
    CheckState::SetTopLevelState(*this, state);
}

QVariant CCheckedDeviceModel::data(const QModelIndex& index, int role) const
{
    return CheckState::Data(index, role,
                            [this, &index](int served) { return CCombination_Model::data(index, served); });
}

bool CCheckedDeviceModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CDeviceCombinationModel::setData(index, value, CheckState::StoredRole(role));
}

Qt::ItemFlags CCheckedDeviceModel::flags(const QModelIndex& index) const
{
    return CheckState::Flags(index, CDeviceCombinationModel::flags(index));
}
