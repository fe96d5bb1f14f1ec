#include "Dataloom/IMarbDeviceManagerModel.h"

#include <algorithm>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/ChannelCaptureWatch.h"
#include "Dataloom/IMarbDeviceModel.h"
#include "Dataloom/MarbDeviceModel.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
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

// The role that carries the GUID of an element row under an access-control
// device; 0 for rows of other kinds.
int ACSGUIDRole(unsigned int kind)
{
    switch (kind) {
        case ACSDoorNode:
            return ACSDoorIDRole;
        case ACSCardReaderNode:
            return ACSCardReaderIDRole;
        case ZoneNode:
            return ACSZoneIDRole;
        case ACSAlarmInputNode:
            return ACSAlarmInputIDRole;
        case ACSControllerNode:
            return ACSControllerIDRole;
        default:
            return 0;
    }
}

// Devices are held under one kind, whatever kind their row shows.
constexpr unsigned int kHeldDevice = MarbDeviceNode;

std::unique_ptr<CTreeViewItem> WithID(std::unique_ptr<CTreeViewItem> row, int role, const std::string& id)
{
    row->SetData(QString::fromStdString(id), role);
    return row;
}

}  // namespace

CIMarbDeviceManagerModel::CIMarbDeviceManagerModel(corvane::IAbstractMarbDeviceManager* manager,
                                                   const MarbDeviceNodeParam& param, QObject* parent)
    : CDeviceMgrModel(parent), m_pManager(manager), m_param(param),
      m_pCaptures(std::make_unique<CChannelCaptureWatch>(this))
{
    Refresh();
}

CIMarbDeviceManagerModel::~CIMarbDeviceManagerModel()
{
    m_pCaptures.reset();
    m_mapEventModels.clear();
    m_mapDeviceModels.clear();
    for (auto& held : m_mapHeld)
        held.second.giveBack(held.second.pObject);
}

corvane::IAbstractEntity* CIMarbDeviceManagerModel::Hold(unsigned int kind, const std::string& guid,
                                                         const std::function<corvane::IAbstractEntity*()>& find,
                                                         std::function<void(corvane::IAbstractEntity*)> giveBack)
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    if (!m_pManager || m_setListed.count({kind, guid}) == 0)
        return nullptr;
    const auto present = m_mapHeld.find({kind, guid});
    if (present != m_mapHeld.end())
        return present->second.pObject;
    corvane::IAbstractEntity* object = find();
    if (object)
        m_mapHeld[{kind, guid}] = HeldObject{object, std::move(giveBack)};
    return object;
}

const corvane::AbstractMarbDeviceStruct* CIMarbDeviceManagerModel::FindDeviceByDeviceGUID(
    const std::string& deviceGUID) const
{
    const auto found = m_mapDevices.find(deviceGUID);
    return found == m_mapDevices.end() ? nullptr : &found->second;
}

bool CIMarbDeviceManagerModel::FindDeviceModels(std::vector<CIMarbDeviceModel*>& models)
{
    if (!m_pManager)
        return false;
    for (int row = 0; row < rowCount(); ++row) {
        const std::string guid = index(row, 0).data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
        std::unique_ptr<CIMarbDeviceModel>& model = m_mapDeviceModels[guid];
        if (!model)
            model = std::make_unique<CIMarbDeviceModel>(guid, FindDeviceObjectByDeviceGUID(guid));
        models.push_back(model.get());
    }
    return true;
}

CTreeViewItem* CIMarbDeviceManagerModel::FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const
{
    return FindDeviceItem(QString::fromStdString(deviceGUID));
}

// Each look-up hands out the manager's copy and gives it back with the model.
corvane::IAbstractMarbDevice* CIMarbDeviceManagerModel::FindDeviceObjectByDeviceGUID(const std::string& deviceGUID)
{
    corvane::IAbstractMarbDeviceManager* manager = m_pManager;
    return dynamic_cast<corvane::IAbstractMarbDevice*>(Hold(
        kHeldDevice, deviceGUID, [&] { return manager->CreateAbstractMarbDeviceCopy(deviceGUID); },
        [manager](corvane::IAbstractEntity* object) {
            manager->DestroyAbstractMarbDeviceCopy(static_cast<corvane::IAbstractMarbDevice*>(object));
        }));
}

CMarbDeviceModel* CIMarbDeviceManagerModel::FindDeviceEventModelByDeviceGUID(const std::string& deviceGUID)
{
    const auto present = m_mapEventModels.find(deviceGUID);
    if (present != m_mapEventModels.end())
        return present->second.get();
    corvane::IAbstractMarbDevice* device = FindDeviceObjectByDeviceGUID(deviceGUID);
    if (!device)
        return nullptr;
    return (m_mapEventModels[deviceGUID] = std::make_unique<CMarbDeviceModel>(*device, nullptr)).get();
}

corvane::IAbstractChannel* CIMarbDeviceManagerModel::GetChannel(const std::string& channelGUID)
{
    if (!m_pManager || m_mapChannelDevices.count(channelGUID) == 0)
        return nullptr;
    corvane::IAbstractMarbDeviceManager* manager = m_pManager;
    return m_pCaptures->Hold(
        QString::fromStdString(channelGUID), [&] { return manager->CreateAbstractChannelCopy(channelGUID); },
        [manager](corvane::IAbstractChannel* channel) { manager->DestroyAbstractChannelCopy(channel); },
        [this, channelGUID](const QString& path) { SetChannelCapturePath(channelGUID, path); },
        [this, channelGUID] {
            const auto device = m_mapChannelDevices.find(channelGUID);
            if (device != m_mapChannelDevices.end())
                SetElementDataUnlessSet(QString::fromStdString(device->second), ChannelGUIDRole,
                                        QString::fromStdString(channelGUID), QString(), CapturePathRole);
        });
}

void CIMarbDeviceManagerModel::SetChannelCapturePath(const std::string& channelGUID, const QVariant& path)
{
    const auto device = m_mapChannelDevices.find(channelGUID);
    if (device != m_mapChannelDevices.end())
        SetElementData(QString::fromStdString(device->second), ChannelGUIDRole, QString::fromStdString(channelGUID),
                       path, CapturePathRole);
}

corvane::IAbstractACSDoor* CIMarbDeviceManagerModel::GetDoor(const std::string& doorGUID)
{
    corvane::IAbstractMarbDeviceManager* manager = m_pManager;
    return dynamic_cast<corvane::IAbstractACSDoor*>(Hold(
        ACSDoorNode, doorGUID, [&] { return manager->FindDoorByGUID(doorGUID); },
        [manager](corvane::IAbstractEntity* object) {
            manager->DestroyAbstractACSDoorCopy(static_cast<corvane::IAbstractACSDoor*>(object));
        }));
}

corvane::IAbstractACSCardReader* CIMarbDeviceManagerModel::GetCardReader(const std::string& cardReaderGUID)
{
    corvane::IAbstractMarbDeviceManager* manager = m_pManager;
    return dynamic_cast<corvane::IAbstractACSCardReader*>(Hold(
        ACSCardReaderNode, cardReaderGUID, [&] { return manager->FindCardReaderByGUID(cardReaderGUID); },
        [manager](corvane::IAbstractEntity* object) {
            manager->DestroyAbstractACSCardReaderCopy(static_cast<corvane::IAbstractACSCardReader*>(object));
        }));
}

corvane::IAbstractAlarmInput* CIMarbDeviceManagerModel::GetAlarmInputByGUID(const std::string& alarmInputGUID)
{
    corvane::IAbstractMarbDeviceManager* manager = m_pManager;
    return dynamic_cast<corvane::IAbstractAlarmInput*>(Hold(
        ACSAlarmInputNode, alarmInputGUID, [&] { return manager->FindAlarmInputByGUID(alarmInputGUID); },
        [manager](corvane::IAbstractEntity* object) {
            manager->DestroyAbstractAlarmInputCopy(static_cast<corvane::IAbstractAlarmInput*>(object));
        }));
}

corvane::IAbstractRegion* CIMarbDeviceManagerModel::GetZone(const std::string& zoneGUID)
{
    corvane::IAbstractMarbDeviceManager* manager = m_pManager;
    return dynamic_cast<corvane::IAbstractRegion*>(Hold(
        ZoneNode, zoneGUID, [&] { return manager->FindRegionByGUID(zoneGUID); },
        [manager](corvane::IAbstractEntity* object) {
            manager->DestroyAbstractRegionCopy(static_cast<corvane::IAbstractRegion*>(object));
        }));
}

bool CIMarbDeviceManagerModel::ListDevices(std::vector<DeviceRow>& rows)
{
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!m_pManager || !m_pManager->GetAllAbstractDeviceStructs(devices))
        return false;
    m_mapDevices.clear();
    m_mapChannelDevices.clear();
    std::set<std::pair<unsigned int, std::string>> listed;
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
        listed.insert({kHeldDevice, device.DeviceGUID});
        for (const std::unique_ptr<CTreeViewItem>& child : row.vecChildren) {
            const unsigned int kind = child->Data(CorvaGUIToolkit::NodeKindRole).toUInt();
            if (const int role = ACSGUIDRole(kind))
                listed.insert({kind, child->Data(role).toString().toStdString()});
            if (kind == ChannelNode)
                m_mapChannelDevices[child->Data(ChannelGUIDRole).toString().toStdString()] = device.DeviceGUID;
        }
        m_mapDevices[device.DeviceGUID] = device;
        rows.push_back(std::move(row));
    }
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    m_setListed = std::move(listed);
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
    const std::vector<unsigned int> defaultKinds{ACSDoorNode, ZoneNode, ACSAlarmInputNode};
    for (const unsigned int kind : m_param.vecElementKinds.empty() ? defaultKinds : m_param.vecElementKinds)
        AddACSElementRows(row, kind, guid);
}

void CIMarbDeviceManagerModel::AddACSElementRows(DeviceRow& row, unsigned int kind, const std::string& guid) const
{
    corvane::IAbstractMarbDeviceManager* manager = m_pManager;
    switch (kind) {
        case ACSDoorNode:
            AppendElementRows<corvane::IAbstractACSDoor>(
                row.vecChildren, [&](auto& doors) { manager->CreateAbstractACSDoorCopys(doors, guid, 0); },
                [manager](const corvane::IAbstractACSDoor* door) { manager->DestroyAbstractACSDoorCopy(door); },
                [](const corvane::IAbstractACSDoor& door) {
                    return WithID(MakeRow(door.GetDoorName(), ACSDoorNode), ACSDoorIDRole, door.GetDoorGUID());
                });
            break;
        case ACSCardReaderNode:
            AppendElementRows<corvane::IAbstractACSCardReader>(
                row.vecChildren, [&](auto& readers) { manager->CreateAbstractACSCardReaderCopys(readers, guid); },
                [manager](const corvane::IAbstractACSCardReader* reader) {
                    manager->DestroyAbstractACSCardReaderCopy(reader);
                },
                [](const corvane::IAbstractACSCardReader& reader) {
                    return WithID(MakeRow(reader.GetCardReaderName(), ACSCardReaderNode), ACSCardReaderIDRole,
                                  reader.GetCardReaderGUID());
                });
            break;
        case ZoneNode:
            AppendElementRows<corvane::IAbstractRegion>(
                row.vecChildren, [&](auto& zones) { manager->CreateAbstractRegionCopys(zones, guid); },
                [manager](corvane::IAbstractRegion* zone) { manager->DestroyAbstractRegionCopy(zone); },
                [](const corvane::IAbstractRegion& zone) {
                    return WithID(MakeRow(zone.GetRegionName(), ZoneNode), ACSZoneIDRole, zone.GetRegionGUID());
                });
            break;
        case ACSControllerNode:
            AppendElementRows<corvane::IAbstractController>(
                row.vecChildren, [&](auto& controllers) { manager->CreateAbstractControllerCopys(controllers, guid); },
                [manager](const corvane::IAbstractController* controller) {
                    manager->DestroyAbstractControllerCopy(controller);
                },
                [](const corvane::IAbstractController& controller) {
                    return WithID(MakeRow(controller.GetControllerName(), ACSControllerNode), ACSControllerIDRole,
                                  controller.GetControllerGUID());
                });
            break;
        case ACSAlarmInputNode:
            AppendElementRows<corvane::IAbstractAlarmInput>(
                row.vecChildren, [&](auto& inputs) { manager->CreateAbstractAlarmInputCopys(inputs, guid); },
                [manager](const corvane::IAbstractAlarmInput* input) { manager->DestroyAbstractAlarmInputCopy(input); },
                [](const corvane::IAbstractAlarmInput& input) {
                    return WithID(MakeRow(input.GetAlarmInputName(), ACSAlarmInputNode), ACSAlarmInputIDRole,
                                  input.GetAlarmInputGUID());
                });
            break;
        default:
            break;
    }
}

}  // namespace Dataloom
