// The Config button of the group resource table: opens the remote
// configuration of the selected resource's device, once the operator's
// device-configuration right on that device is confirmed.
#include <optional>
#include <string>

#include <QItemSelectionModel>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/IAlarmOutput.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IChannelController.h"
#include "logical/PublicInterface/IDoor.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/PublicInterface/ISkyletCamera.h"
#include "logical/PublicInterface/RegionStruct.h"
#include "ui/ResourceManage/ResourceMgr.h"
#include "ui_ResourceMgr.h"

namespace resource_mgr_config {

constexpr int kNodeKindRole = 657;
constexpr int kDeviceGUIDRole = 715;
// The node kinds of resource rows and the roles of their IDs.
constexpr unsigned int kCameraKind = 6;
constexpr unsigned int kAlarmInputKind = 8;
constexpr unsigned int kAlarmOutputKind = 9;
constexpr unsigned int kRegionKind = 14;
constexpr unsigned int kDoorKind = 15;
constexpr unsigned int kControllerKind = 17;
constexpr int kCameraIDRole = 676;
constexpr int kAlarmInputIDRole = 696;
constexpr int kAlarmOutputIDRole = 701;
constexpr int kRegionIDRole = 821;
constexpr int kDoorIDRole = 824;
constexpr int kControllerIDRole = 827;
const char kFerrantPlugin[] = "FerrantDevicePlugin";

// The device a resource belongs to, as the resource's own element tells it.
struct DeviceOfResource
{
    std::string pluginID;
    std::string name;
    std::string guid;
    corvane::Device::DeviceCategory category = corvane::Device::UnknownCategory;
};

std::optional<DeviceOfResource> DeviceOf(const corvane::IAbstractMarbDeviceElement* element)
{
    if (!element)
        return std::nullopt;
    return DeviceOfResource{element->GetPluginID(), element->GetDeviceName(), element->GetDeviceGUID(),
                            element->GetDeviceCategoty()};
}

// The device of a resource row other than a camera's, found by the
// resource's own ID: a row still listed for a removed resource finds none.
// Groups hold no decode outputs, so a decode-output row finds none either.
std::optional<DeviceOfResource> DeviceOfElementRow(const Dataloom::CLogicModel& model, const QModelIndex& cell,
                                                   unsigned int kind)
{
    switch (kind) {
        case kAlarmInputKind:
            return DeviceOf(model.FindAlarmInputByAlarmInputID(cell.data(kAlarmInputIDRole).toUInt()).get());
        case kAlarmOutputKind:
            return DeviceOf(model.FindAlarmOutputByAlarmOutputID(cell.data(kAlarmOutputIDRole).toUInt()));
        case kRegionKind:
            return DeviceOf(model.FindRegionInputByRegionInputID(cell.data(kRegionIDRole).toUInt()));
        case kDoorKind:
            return DeviceOf(model.FindDoorByDoorID(cell.data(kDoorIDRole).toUInt()));
        case kControllerKind:
            return DeviceOf(model.FindChannelControllerByChannelControllerID(cell.data(kControllerIDRole).toUInt()));
        default:
            return std::nullopt;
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
    if (rows.size() != 1 || !controller || !m_pLogicModel)
        return;
    const QModelIndex row = rows.first();
    const std::string rowGUID = row.data(rmc::kDeviceGUIDRole).toString().toStdString();
    const unsigned int kind = row.data(rmc::kNodeKindRole).toUInt();
    const corvane::ICamera* camera =
        kind == rmc::kCameraKind ? m_pLogicModel->FindCameraByCameraID(row.data(rmc::kCameraIDRole).toUInt()) : nullptr;
    const std::optional<rmc::DeviceOfResource> device =
        kind == rmc::kCameraKind ? rmc::DeviceOf(camera) : rmc::DeviceOfElementRow(*m_pLogicModel, row, kind);
    if (!device || !controller->CheckServerOperRight(UserPermission::DeviceParamConfig, device->pluginID, rowGUID,
                                                     device->category, device->name, this, Dataloom::NoPrivilegeNotice))
        return;
    if (!camera) {
        controller->ShowRemoteConfig(device->guid, this, 0, false, false);
        return;
    }
    if (device->category == corvane::Device::CloudDevice) {
        if (const auto* cloud = dynamic_cast<const corvane::ISkyletCamera*>(camera))
            controller->ShowSkyletRemoteConfig(long(cloud->GetOpenSkyletUserID()), this);
        return;
    }
    if (controller->GetIDeviceByGUID(device->guid))
        controller->ShowRemoteConfig(device->guid, this, 0, true, false);
}

}  // namespace Corvane
