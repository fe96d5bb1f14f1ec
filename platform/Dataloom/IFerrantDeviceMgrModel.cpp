#include "Dataloom/IFerrantDeviceMgrModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"

namespace Dataloom {

using CorvaGUIToolkit::CTreeViewItem;

CIFerrantDeviceMgrModel::CIFerrantDeviceMgrModel(corvane::IAbstractFerrantDeviceManager* manager,
                                                 const FerrantDeviceParam& param, QObject* parent)
    : CDeviceMgrModel(parent), m_pManager(manager), m_param(param)
{
    Refresh();
}

CIFerrantDeviceMgrModel::~CIFerrantDeviceMgrModel()
{
    std::lock_guard<std::mutex> lock(m_zonesMutex);
    for (const auto& held : m_mapHeldZones)
        m_pManager->DestroyAbstractRegionCopy(held.second);
}

corvane::IAbstractRegion* CIFerrantDeviceMgrModel::GetZone(const unsigned int& zoneID)
{
    std::lock_guard<std::mutex> lock(m_zonesMutex);
    if (!m_pManager || m_setListedZones.count(zoneID) == 0)
        return nullptr;
    const auto present = m_mapHeldZones.find(zoneID);
    if (present != m_mapHeldZones.end())
        return present->second;
    corvane::IAbstractRegion* zone = m_pManager->FindRegionByID(static_cast<int>(zoneID));
    if (zone)
        m_mapHeldZones[zoneID] = zone;
    return zone;
}

const corvane::AbstractDeviceStruct* CIFerrantDeviceMgrModel::FindDeviceByDeviceID(unsigned int deviceID) const
{
    const auto found = m_mapDevices.find(deviceID);
    return found == m_mapDevices.end() ? nullptr : &found->second;
}

corvane::IAbstractFerrantDevice* CIFerrantDeviceMgrModel::FindFerrantDeviceByDeviceID(unsigned int deviceID) const
{
    return m_pManager ? m_pManager->FindDeviceByDeviceID(deviceID) : nullptr;
}

CTreeViewItem* CIFerrantDeviceMgrModel::FindDeviceModelByDeviceID(unsigned int deviceID) const
{
    return FindDeviceItem(QString::number(deviceID));
}

bool CIFerrantDeviceMgrModel::ListDevices(std::vector<DeviceRow>& rows)
{
    corvane::IAbstractFerrantDeviceManager* manager = m_pManager;
    std::vector<corvane::AbstractDeviceStruct> panels;
    if (!manager || !manager->GetAllAbstractDeviceStructs(panels))
        return false;
    m_mapDevices.clear();
    std::set<unsigned int> zones;
    for (const corvane::AbstractDeviceStruct& panel : panels) {
        if (m_param.bWithOffline == 0 && panel.UserID < 0)
            continue;
        const auto id = static_cast<unsigned int>(panel.DeviceID);
        DeviceRow row;
        row.strKey = QString::number(id);
        row.pItem = MakeRow(panel.DeviceName, FerrantDeviceNode);
        row.pItem->SetData(id, CorvaGUIToolkit::DeviceIDRole);
        row.pItem->SetData(static_cast<int>(panel.DeviceCategory), DeviceCategoryRole);
        if (m_param.bWithZones != 0) {
            // A zone's region GUID is its ID in decimal.
            AppendElementRows<corvane::IAbstractRegion>(
                row.vecChildren, [manager, id](auto& zones) { manager->CreateAbstractZoneCopys(zones, id); },
                [manager](corvane::IAbstractRegion* zone) { manager->DestroyAbstractRegionCopy(zone); },
                [&zones](const corvane::IAbstractRegion& zone) {
                    auto item = MakeRow(zone.GetRegionName(), ZoneNode);
                    const int zoneID = QString::fromStdString(zone.GetRegionGUID()).toInt();
                    item->SetData(zoneID, FerrantZoneIDRole);
                    zones.insert(static_cast<unsigned int>(zoneID));
                    return item;
                });
        }
        m_mapDevices[id] = panel;
        rows.push_back(std::move(row));
    }
    std::lock_guard<std::mutex> lock(m_zonesMutex);
    m_setListedZones = std::move(zones);
    return true;
}

}  // namespace Dataloom
