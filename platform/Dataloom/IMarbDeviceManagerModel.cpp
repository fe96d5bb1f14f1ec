#include "Dataloom/IMarbDeviceManagerModel.h"

#include <algorithm>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"

namespace Dataloom {

using CorvaGUIToolkit::CTreeViewItem;

namespace {

NodeKind KindOf(corvane::Device::DeviceCategory category)
{
    switch (category) {
        case corvane::Device::AccessControlDevice:
            return AccessControlDeviceNode;
        case corvane::Device::DecodeDevice:
            return MatrixDeviceNode;
        default:
            return MarbDeviceNode;
    }
}

QString TypeText(corvane::Device::DeviceCategory category)
{
    switch (category) {
        case corvane::Device::DecodeDevice:
            return CIMarbDeviceManagerModel::tr("Decoding Device");
        case corvane::Device::StorageServer:
            return CIMarbDeviceManagerModel::tr("Storage Server");
        case corvane::Device::AccessControlDevice:
            return CIMarbDeviceManagerModel::tr("Access Control Device");
        case corvane::Device::AlarmHost:
            return CIMarbDeviceManagerModel::tr("Security Control Panel");
        case corvane::Device::IndoorStation:
        case corvane::Device::OutdoorStation:
        case corvane::Device::MasterStation:
            return CIMarbDeviceManagerModel::tr("Video Intercom Device");
        default:
            return CIMarbDeviceManagerModel::tr("Encoding Device");
    }
}

std::unique_ptr<CTreeViewItem> WithID(std::unique_ptr<CTreeViewItem> row, int role, const std::string& id)
{
    row->SetData(QString::fromStdString(id), role);
    return row;
}

}  // namespace

CIMarbDeviceManagerModel::CIMarbDeviceManagerModel(corvane::IAbstractMarbDeviceManager* manager,
                                                   const MarbDeviceNodeParam& param, QObject* parent)
    : CDeviceMgrModel(parent), m_pManager(manager), m_param(param)
{
    Refresh();
}

const corvane::AbstractMarbDeviceStruct* CIMarbDeviceManagerModel::FindDeviceByDeviceGUID(
    const std::string& deviceGUID) const
{
    const auto found = m_mapDevices.find(deviceGUID);
    return found == m_mapDevices.end() ? nullptr : &found->second;
}

CTreeViewItem* CIMarbDeviceManagerModel::FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const
{
    return FindDeviceItem(QString::fromStdString(deviceGUID));
}

bool CIMarbDeviceManagerModel::ListDevices(std::vector<DeviceRow>& rows)
{
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!m_pManager || !m_pManager->GetAllAbstractDeviceStructs(devices))
        return false;
    m_mapDevices.clear();
    for (const corvane::AbstractMarbDeviceStruct& device : devices) {
        if (!Lists(device))
            continue;
        DeviceRow row;
        row.strKey = QString::fromStdString(device.DeviceGUID);
        row.pItem = WithID(MakeRow(device.DeviceName, KindOf(device.DeviceCategory)), CorvaGUIToolkit::DeviceGUIDRole,
                           device.DeviceGUID);
        row.pItem->SetData(static_cast<int>(device.DeviceCategory), DeviceCategoryRole);
        row.pItem->SetData(TypeText(device.DeviceCategory), DeviceTypeTextRole);
        AddChildRows(row, device);
        m_mapDevices[device.DeviceGUID] = device;
        rows.push_back(std::move(row));
    }
    return true;
}

bool CIMarbDeviceManagerModel::Lists(const corvane::AbstractMarbDeviceStruct& device) const
{
    if (m_param.bWithOffline == 0 && device.UserID < 0)
        return false;
    const std::vector<unsigned int>& categories = m_param.vecDeviceCategories;
    return categories.empty() || std::find(categories.begin(), categories.end(),
                                           static_cast<unsigned int>(device.DeviceCategory)) != categories.end();
}

void CIMarbDeviceManagerModel::AddChildRows(DeviceRow& row, const corvane::AbstractMarbDeviceStruct& device) const
{
    corvane::IAbstractMarbDeviceManager* manager = m_pManager;
    const std::string& guid = device.DeviceGUID;
    if (device.DeviceCategory != corvane::Device::AccessControlDevice) {
        std::vector<corvane::AbstractChannelStruct> channels;
        if (m_param.nChannelRows == 1 && manager->GetAbstractChannelStructs(channels, guid)) {
            for (const corvane::AbstractChannelStruct& channel : channels) {
                auto item = WithID(MakeRow(channel.ChannelName, ChannelNode), ChannelGUIDRole, channel.ChannelGUID);
                item->SetData(channel.ChannelNo, ChannelNoRole);
                row.vecChildren.push_back(std::move(item));
            }
        }
        if (m_param.bAlarmInputRows == 1) {
            AppendElementRows<corvane::IAbstractAlarmInput>(
                row.vecChildren, [&](auto& inputs) { manager->CreateAbstractAlarmInputCopys(inputs, guid); },
                [manager](const corvane::IAbstractAlarmInput* input) { manager->DestroyAbstractAlarmInputCopy(input); },
                [](const corvane::IAbstractAlarmInput& input) {
                    return WithID(MakeRow(input.GetAlarmInputName(), DeviceAlarmInputNode), DeviceAlarmInputGUIDRole,
                                  input.GetAlarmInputGUID());
                });
        }
        if (m_param.bAlarmOutputRows == 1) {
            AppendElementRows<corvane::IAbstractAlarmOutput>(
                row.vecChildren, [&](auto& outputs) { manager->CreateAbstractAlarmOutputCopys(outputs, guid, 0); },
                [manager](const corvane::IAbstractAlarmOutput* output) {
                    manager->DestroyAbstractAlarmOutputCopy(output);
                },
                [](const corvane::IAbstractAlarmOutput& output) {
                    return WithID(MakeRow(output.GetAlarmOutputName(), DeviceAlarmOutputNode),
                                  DeviceAlarmOutputGUIDRole, output.GetAlarmOutputGUID());
                });
        }
        return;
    }
    if (m_param.bWithElements == 0)
        return;
    AppendElementRows<corvane::IAbstractACSDoor>(
        row.vecChildren, [&](auto& doors) { manager->CreateAbstractACSDoorCopys(doors, guid, 0); },
        [manager](const corvane::IAbstractACSDoor* door) { manager->DestroyAbstractACSDoorCopy(door); },
        [](const corvane::IAbstractACSDoor& door) {
            return WithID(MakeRow(door.GetDoorName(), ACSDoorNode), ACSDoorIDRole, door.GetDoorGUID());
        });
    AppendElementRows<corvane::IAbstractRegion>(
        row.vecChildren, [&](auto& zones) { manager->CreateAbstractRegionCopys(zones, guid); },
        [manager](corvane::IAbstractRegion* zone) { manager->DestroyAbstractRegionCopy(zone); },
        [](const corvane::IAbstractRegion& zone) {
            return WithID(MakeRow(zone.GetRegionName(), ZoneNode), ACSZoneIDRole, zone.GetRegionGUID());
        });
    AppendElementRows<corvane::IAbstractAlarmInput>(
        row.vecChildren, [&](auto& inputs) { manager->CreateAbstractAlarmInputCopys(inputs, guid); },
        [manager](const corvane::IAbstractAlarmInput* input) { manager->DestroyAbstractAlarmInputCopy(input); },
        [](const corvane::IAbstractAlarmInput& input) {
            return WithID(MakeRow(input.GetAlarmInputName(), ACSAlarmInputNode), ACSAlarmInputIDRole,
                          input.GetAlarmInputGUID());
        });
}

}  // namespace Dataloom
