#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"

namespace Dataloom {

CITransportThirdPartyDeviceMgrModel::CITransportThirdPartyDeviceMgrModel(
    corvane::IAbstractTransportThirdPartyDeviceManager* manager, const TransportThirdPartyDeviceNodeParam& param,
    QObject* parent)
    : CDeviceMgrModel(parent), m_pManager(manager), m_param(param)
{
    Refresh();
}

corvane::IAbstractDevice* CITransportThirdPartyDeviceMgrModel::FindDeviceByDeviceID(unsigned int deviceID) const
{
    return m_pManager ? m_pManager->FindDeviceByDeviceID(deviceID) : nullptr;
}

bool CITransportThirdPartyDeviceMgrModel::ListDevices(std::vector<DeviceRow>& rows)
{
    corvane::IAbstractTransportThirdPartyDeviceManager* manager = m_pManager;
    std::vector<corvane::AbstractDeviceStruct> devices;
    if (!manager || !manager->GetAllAbstractDeviceStructs(devices))
        return false;
    for (const corvane::AbstractDeviceStruct& device : devices) {
        const auto id = static_cast<unsigned int>(device.DeviceID);
        DeviceRow row;
        row.strKey = QString::number(id);
        row.pItem = MakeRow(device.DeviceName, TransportDeviceNode);
        row.pItem->SetData(id, CorvaGUIToolkit::DeviceIDRole);
        row.pItem->SetData(static_cast<int>(device.DeviceCategory), DeviceCategoryRole);
        if (m_param.bChannelRows != 0) {
            AppendElementRows<corvane::IAbstractChannel>(
                row.vecChildren, [manager, id](auto& channels) { manager->CreateAbstractChannelCopys(channels, id); },
                [manager](const corvane::IAbstractChannel* channel) { manager->DestroyAbstractChannelCopy(channel); },
                [](const corvane::IAbstractChannel& channel) {
                    auto item = MakeRow(channel.GetChannelName(), ChannelNode);
                    item->SetData(channel.GetChannelNo(), ChannelNoRole);
                    return item;
                });
        }
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace Dataloom
