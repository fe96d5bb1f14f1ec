// The group manager's resources through the controller: cameras, alarm
// inputs and zones by ID, GUID or device number, handed out as kept copies;
// the resource trees of the groups; and where an import's default linkage
// stands.
#include "Dataloom/PublicClientController.h"

#include <optional>
#include <vector>

#include "Dataloom/AlarmInputLogicModel.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/KeptCopies.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/RegionLogicModel.h"
#include "Dataloom/ResourceGUIDIndex.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AlarmInputStruct.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/PublicInterface/RegionStruct.h"

namespace {

template <class Record>
using ListNodeRecords = bool (corvane::IGroupManager::*)(std::vector<Record>&, std::uint32_t) const;

// The ID of the first node, group by group in the manager's order, whose
// record fits.
template <class Record, class Fits>
std::optional<std::uint32_t> FirstFittingNodeID(const corvane::IGroupManager& groups, ListNodeRecords<Record> list,
                                                std::uint32_t Record::*id, Fits fits)
{
    std::vector<corvane::GroupStruct> all;
    groups.GetAllGroupStructs(all);
    for (const corvane::GroupStruct& group : all) {
        std::vector<Record> records;
        (groups.*list)(records, group.ID);
        for (const Record& record : records) {
            if (fits(record))
                return record.*id;
        }
    }
    return std::nullopt;
}

// The group manager's copy of the node, which goes back to it with the
// pointer; null without a node.
template <class Copy, class Node>
Copy GroupNodeCopy(const corvane::IGroupManager* groups, std::optional<std::uint32_t> id,
                   Node* (corvane::IGroupManager::*create)(std::uint32_t) const,
                   bool (corvane::IGroupManager::*destroy)(Node*) const)
{
    Node* node = groups && id ? (groups->*create)(*id) : nullptr;
    return Copy(node, [groups, destroy](Node* copy) { (groups->*destroy)(copy); });
}

}  // namespace

CPublicClientController::CameraCopy CPublicClientController::GetICameraByDeviceAndChannelNo(
    const std::string& deviceGUID, corvane::Device::DeviceCategory category, std::int32_t channelNo) const
{
    const corvane::IGroupManager* groups = m_pGroupManager;
    std::optional<std::uint32_t> cameraID;
    if (groups) {
        cameraID = FirstFittingNodeID<corvane::CameraStruct>(
            *groups, &corvane::IGroupManager::GetCameraStructsByGroupID, &corvane::CameraStruct::CameraID,
            [&](const corvane::CameraStruct& camera) {
                return camera.DeviceGUID == deviceGUID && camera.DeviceCategory == category &&
                       camera.ChannelNo == channelNo;
            });
    }
    return GroupNodeCopy<CameraCopy>(groups, cameraID, &corvane::IGroupManager::CreateCameraCopy,
                                     &corvane::IGroupManager::DestroyCameraCopy);
}

corvane::ICamera* CPublicClientController::GetICameraByID(unsigned int cameraID)
{
    corvane::CameraStruct record;
    const bool exists = m_pGroupManager && m_pGroupManager->GetCameraStructByID(record, cameraID);
    return Dataloom::KeptCopy(m_cameraCopies, cameraID, exists, [this, cameraID] {
        return GroupNodeCopy<CameraCopy>(m_pGroupManager, cameraID, &corvane::IGroupManager::CreateCameraCopy,
                                         &corvane::IGroupManager::DestroyCameraCopy);
    });
}

corvane::ICamera* CPublicClientController::GetICameraByGuid(const std::string& channelGUID, const std::string& pluginID)
{
    const std::optional<std::uint32_t> cameraID =
        m_pResourceIndex ? m_pResourceIndex->FindCamera(channelGUID, pluginID) : std::nullopt;
    return cameraID ? GetICameraByID(*cameraID) : nullptr;
}

corvane::IAlarmInput* CPublicClientController::GetIAlarmInputByID(unsigned int alarmInputID)
{
    corvane::AlarmInputStruct record;
    const bool exists = m_pGroupManager && m_pGroupManager->GetAlarmInputStructByID(record, alarmInputID);
    return Dataloom::KeptCopy(m_alarmInputCopies, alarmInputID, exists, [this, alarmInputID] {
        return GroupNodeCopy<AlarmInputCopy>(m_pGroupManager, alarmInputID,
                                             &corvane::IGroupManager::CreateAlarmInputCopy,
                                             &corvane::IGroupManager::DestroyAlarmInputCopy);
    });
}

corvane::IRegion* CPublicClientController::GetIRegionInputByID(unsigned int regionID)
{
    corvane::RegionStruct record;
    const bool exists = m_pGroupManager && m_pGroupManager->GetRegionStructByRegionID(record, regionID);
    return Dataloom::KeptCopy(m_regionCopies, regionID, exists, [this, regionID] {
        return GroupNodeCopy<RegionCopy>(m_pGroupManager, regionID, &corvane::IGroupManager::CreateRegionCopy,
                                         &corvane::IGroupManager::DestroyRegionCopy);
    });
}

void CPublicClientController::SetImportProcess(int process)
{
    m_nImportProcess = process;
    emit SignalImportProcess(process);
}

Dataloom::CEncodeLogicModel* CPublicClientController::GetEncodeGroupMgrModel() const
{
    return m_pEncodeGroupModel.data();
}

void CPublicClientController::SetEncodeGroupMgrModel(Dataloom::CEncodeLogicModel* model)
{
    m_pEncodeGroupModel = model;
}

Dataloom::CAlarmInputLogicModel* CPublicClientController::GetAlarmInputGroupMgrModel()
{
    if (!m_pAlarmInputGroupModel && m_pGroupManager) {
        Dataloom::LogicNodeParam param;
        param.bAllAlarmInputs = 0;
        param.nodeKinds[Dataloom::LogicNodeParam::AlarmInputSlot] = 1;
        m_pAlarmInputGroupModel = std::make_unique<Dataloom::CAlarmInputLogicModel>(m_pGroupManager, nullptr, param);
    }
    return m_pAlarmInputGroupModel.get();
}

Dataloom::CLogicModel* CPublicClientController::GetDoorGroupMgrModel()
{
    if (!m_pDoorGroupModel && m_pGroupManager) {
        Dataloom::LogicNodeParam param;
        param.nodeKinds[Dataloom::LogicNodeParam::DoorSlot] = 1;
        m_pDoorGroupModel = std::make_unique<Dataloom::CLogicModel>(m_pGroupManager, nullptr, param);
    }
    return m_pDoorGroupModel.get();
}

Dataloom::CRegionLogicModel* CPublicClientController::GetRegionGroupMgrModel()
{
    if (!m_pRegionGroupModel && m_pGroupManager) {
        Dataloom::LogicNodeParam param;
        param.nodeKinds[Dataloom::LogicNodeParam::RegionSlot] = 1;
        m_pRegionGroupModel = std::make_unique<Dataloom::CRegionLogicModel>(m_pGroupManager, nullptr, param);
    }
    return m_pRegionGroupModel.get();
}

// A zone record names its device by the plug-in's numeric device ID, which
// the maker-device manager gives for the GUID.
CPublicClientController::RegionCopy CPublicClientController::GetIRegionByDeviceAndRegionNo(
    const std::string& deviceGUID, corvane::Device::DeviceCategory category, std::uint32_t regionNo) const
{
    const corvane::IGroupManager* groups = m_pGroupManager;
    corvane::IAbstractMarbDeviceManager* marb = m_deviceManagers.marb;
    corvane::AbstractMarbDeviceStruct device;
    std::optional<std::uint32_t> regionID;
    if (groups && marb && marb->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID)) {
        regionID = FirstFittingNodeID<corvane::RegionStruct>(
            *groups, &corvane::IGroupManager::GetRegionStructsByGroupID, &corvane::RegionStruct::RegionID,
            [&](const corvane::RegionStruct& region) {
                return region.PluginID == device.PluginID && region.DeviceID == device.DeviceID &&
                       region.DeviceCategory == category && std::uint32_t(region.RegionNo) == regionNo;
            });
    }
    return GroupNodeCopy<RegionCopy>(groups, regionID, &corvane::IGroupManager::CreateRegionCopy,
                                     &corvane::IGroupManager::DestroyRegionCopy);
}
