// The Config button of the group resource table: opens the remote
// configuration of the selected resource's device, once the operator's
// device-configuration right on that device is confirmed.
#include <QItemSelectionModel>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/PublicInterface/ISkyletCamera.h"
#include "logical/PublicInterface/RegionStruct.h"
#include "ui/ResourceManage/ResourceMgr.h"
#include "ui_ResourceMgr.h"

namespace resource_mgr_config {

constexpr int kNodeKindRole = 657;
constexpr int kDeviceGUIDRole = 715;
constexpr unsigned int kCameraKind = 6;
constexpr unsigned int kDecodeOutputKind = 7;
constexpr unsigned int kRegionKind = 14;
constexpr int kCameraIDRole = 676;
constexpr int kRegionIDRole = 821;
const char kFerrantPlugin[] = "FerrantDevicePlugin";

// Kinds whose rows open their device's configuration, with their ID roles.
bool IsResourceKind(unsigned int kind)
{
    switch (kind) {
        case kCameraKind:
        case kDecodeOutputKind:
        case 8:
        case 9:
        case kRegionKind:
        case 15:
        case 17:
            return true;
        default:
            return false;
    }
}

}  // namespace resource_mgr_config

namespace Corvane {

namespace rmc = resource_mgr_config;

bool CResourceMgr::IsConfigurable(const QModelIndex& row) const
{
    const QModelIndex cell = row.sibling(row.row(), 0);
    const unsigned int kind = cell.data(rmc::kNodeKindRole).toUInt();
    if (kind == rmc::kCameraKind) {
        const corvane::ICamera* camera =
            m_pLogicModel ? m_pLogicModel->FindCameraByCameraID(cell.data(rmc::kCameraIDRole).toUInt()) : nullptr;
        return camera && camera->ToStruct().DeviceCategory != corvane::Device::TransportThirdPartyDevice;
    }
    if (kind == rmc::kRegionKind) {
        const corvane::IRegion* region = m_pLogicModel ? m_pLogicModel->FindRegionInputByRegionInputID(
                                                             cell.data(rmc::kRegionIDRole).toUInt())
                                                       : nullptr;
        return !region || region->ToStruct().PluginID != rmc::kFerrantPlugin;
    }
    return true;
}

void CResourceMgr::OnConfigBtnClicked()
{
    const QModelIndexList rows = m_pUi->m_pCameraTableView->selectionModel()->selectedRows(0);
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (rows.size() != 1 || !controller)
        return;
    const QModelIndex row = rows.first();
    const std::string guid = row.data(rmc::kDeviceGUIDRole).toString().toStdString();
    const unsigned int kind = row.data(rmc::kNodeKindRole).toUInt();
    if (!rmc::IsResourceKind(kind))
        return;
    // Who the device is: its camera's record for cameras (cloud devices have
    // no maker-device GUID), the maker's device behind the GUID otherwise.
    const corvane::ICamera* camera = kind == rmc::kCameraKind && m_pLogicModel
                                         ? m_pLogicModel->FindCameraByCameraID(row.data(rmc::kCameraIDRole).toUInt())
                                         : nullptr;
    const corvane::IAbstractMarbDevice* device = controller->GetIDeviceByGUID(guid);
    if (kind == rmc::kCameraKind && !camera)
        return;
    std::string pluginID;
    std::string name;
    corvane::Device::DeviceCategory category = corvane::Device::UnknownCategory;
    if (camera) {
        const corvane::CameraStruct record = camera->ToStruct();
        pluginID = record.PluginID;
        name = record.DeviceName;
        category = record.DeviceCategory;
    } else if (device) {
        pluginID = device->GetPluginID();
        name = device->GetDeviceName();
        category = device->GetDeviceCategory();
    } else {
        return;
    }
    if (!controller->CheckServerOperRight(UserPermission::DeviceParamConfig, pluginID, guid, category, name, this,
                                          Dataloom::NoPrivilegeNotice))
        return;
    if (kind == rmc::kDecodeOutputKind)
        return;
    if (camera && category == corvane::Device::CloudDevice) {
        if (const auto* cloud = dynamic_cast<const corvane::ISkyletCamera*>(camera))
            controller->ShowSkyletRemoteConfig(long(cloud->GetOpenSkyletUserID()), this);
        return;
    }
    if (camera) {
        if (device)
            controller->ShowRemoteConfig(guid, this, 0, true, false);
        return;
    }
    controller->ShowRemoteConfig(guid, this, 0, false, false);
}

}  // namespace Corvane
