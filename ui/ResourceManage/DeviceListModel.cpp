#include "ui/ResourceManage/DeviceListModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"

namespace Corvane {

namespace device_list_model {

constexpr int kKeyRole = 361;
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace device_list_model

CDeviceListModel::CDeviceListModel(QObject* parent) : CCheckedDeviceModel(parent)
{
    setHeaderData(0, Qt::Horizontal, tr("Nick Name"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, device_list_model::kHeaderAlignment, Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
    SetColumnCount(2);
    setHeaderData(1, Qt::Horizontal, tr("Device Type"), Qt::DisplayRole);
    setHeaderData(1, Qt::Horizontal, device_list_model::kHeaderAlignment, Qt::TextAlignmentRole);
    setHeaderData(1, Qt::Horizontal, headerData(0, Qt::Horizontal, device_list_model::kKeyRole),
                  device_list_model::kKeyRole);
}

// The type column is text only: the row's check box stands in column 0.
Qt::ItemFlags CDeviceListModel::flags(const QModelIndex& index) const
{
    if (index.column() != 1)
        return CCheckedDeviceModel::flags(index);
    return CCheckedDeviceModel::flags(index.sibling(index.row(), 0)) & ~Qt::ItemIsUserCheckable;
}

QVariant CDeviceListModel::data(const QModelIndex& index, int role) const
{
    if (index.column() == 1 && role == Qt::CheckStateRole)
        return QVariant();
    if (index.column() != 1 || role != Qt::DisplayRole)
        return CCheckedDeviceModel::data(index, role);
    const QModelIndex device = index.sibling(index.row(), 0);
    switch (device.data(CorvaGUIToolkit::NodeKindRole).toUInt()) {
        case Dataloom::TransportDeviceNode:
            return tr("Third Party Device");
        case Dataloom::SkyletDeviceNode: {
            CPublicClientController* controller =
                CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
            return tr("Device on %1").arg(controller ? controller->GetSkyletTrans() : QString());
        }
        case Dataloom::FerrantDeviceNode:
            return tr("Ferrant Control Panel");
        default:
            return device.data(Dataloom::DeviceTypeTextRole);
    }
}

}  // namespace Corvane
