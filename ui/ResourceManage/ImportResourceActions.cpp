// The import page's actions: Import Select and Import All with the group
// they import into, and a device row's own import and refresh.
#include "ui/ResourceManage/ImportResource.h"

#include <algorithm>

#include <QComboBox>
#include <QStackedWidget>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractSkylet.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/DeviceCombinationModel.h"
#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"
#include "ui/ResourceManage/ChannelCaptureList.h"
#include "ui/ResourceManage/DeviceLoginWait.h"
#include "ui/ResourceManage/GroupTreeView.h"
#include "ui/ResourceManage/ImportGroupWidget.h"
#include "ui/ResourceManage/ImportResourceShared.h"

namespace import_resource_page {

// The row of that kind whose device GUID this is, at any depth of model;
// invalid when there is none.
QModelIndex DeviceRowOf(const QAbstractItemModel& model, unsigned int kind, const std::string& guid)
{
    const QModelIndexList rows = model.match(model.index(0, 0), CorvaGUIToolkit::DeviceGUIDRole,
                                             QString::fromUtf8(guid.c_str()), -1,
                                             Qt::MatchExactly | Qt::MatchRecursive);
    const auto found =
        std::find_if(rows.begin(), rows.end(), [kind](const QModelIndex& row) { return NodeKindOf(row) == kind; });
    return found == rows.end() ? QModelIndex() : *found;
}

QList<QModelIndex> ChildrenOf(const QModelIndex& row)
{
    QList<QModelIndex> children;
    for (int child = 0; row.isValid() && row.model()->index(child, 0, row).isValid(); ++child)
        children.append(row.model()->index(child, 0, row));
    return children;
}

}  // namespace import_resource_page

bool CImportResource::CheckImportRight()
{
    CPublicClientController* controller = Corvane::PublicController();
    return controller &&
           controller->CheckOtherOperRight(UserPermission::GroupManage, this, Dataloom::NoPrivilegeNotice);
}

bool CImportResource::CheckGroupSelection()
{
    QModelIndex current = m_pImportGroupWidget->CurrentGroupViewIndex();
    if (!current.isValid()) {
        irp::Information().ShowInformationAtScreenRightBottom(QObject::tr("Please select a group."), NoticeWindow(),
                                                              false, false, false);
        return false;
    }
    if (current.parent().isValid())
        current = current.parent();
    const bool thirdPartyGroup = current.data(Dataloom::GroupThirdPartyRole).toInt() == 1;
    if (thirdPartyGroup != (m_eResourceType == ThirdPartyChannel)) {
        irp::Information().ShowInformationAtScreenRightBottom(QObject::tr("Please select a group."), NoticeWindow(),
                                                              false, false, false);
        return false;
    }
    const QModelIndexList selected = m_pImportGroupWidget->SelectedIndexes();
    if (selected.size() >= 2 && !selected.first().parent().isValid()) {
        irp::Information().ShowInformationAtScreenRightBottom(QObject::tr("Please select a single group."),
                                                              NoticeWindow(), false, false, false);
        return false;
    }
    return true;
}

bool CImportResource::TargetGroup(unsigned int& groupId, unsigned long& position)
{
    if (!m_pDeviceTreeView->model() || !CheckImportRight() || !CheckGroupSelection())
        return false;
    const QModelIndex current = m_pImportGroupWidget->CurrentGroupViewIndex();
    if (!current.isValid())
        return false;
    const QModelIndex group = current.parent().isValid() ? current.parent() : current;
    position = current.parent().isValid() ? static_cast<unsigned long>(current.row() + 1) : irp::kAppend;
    groupId = group.data(irp::kGroupIDRole).toUInt();
    return true;
}

void CImportResource::OnBtnImportSelectClicked()
{
    unsigned int groupId = irp::kNoGroup;
    unsigned long position = irp::kAppend;
    if (!TargetGroup(groupId, position))
        return;
    QList<QModelIndex> indexes;
    if (m_pStackWidget->currentIndex() == 0) {
        m_pChanPictureList->GetSelectedChannels(indexes);
    } else if (QItemSelectionModel* selection = m_pDeviceTreeView->selectionModel()) {
        const QModelIndexList rows = selection->selectedRows(0);
        if (!rows.isEmpty() && rows.first().parent().isValid()) {
            indexes = rows;
        } else {
            for (const QModelIndex& row : rows)
                indexes.append(irp::ChildrenOf(row));
        }
    }
    if (indexes.isEmpty()) {
        irp::Information().ShowInformationAtScreenRightBottom(tr("Please select channel."), NoticeWindow(), false,
                                                              false, false);
        return;
    }
    ImportToGroup(indexes, groupId, position);
}

void CImportResource::OnBtnImportAllClicked()
{
    unsigned int groupId = irp::kNoGroup;
    unsigned long position = irp::kAppend;
    if (!TargetGroup(groupId, position))
        return;
    QList<QModelIndex> indexes;
    if (m_eResourceType == EncodeChannel && m_bThumbnailMode && m_pComboxDevice->currentIndex() > 0) {
        indexes = irp::ChildrenOf(m_pEncodeDeviceModel->index(m_pComboxDevice->currentIndex() - 1, 0));
    } else {
        QAbstractItemModel* model = m_pDeviceTreeView->model();
        const bool thirdPartyTab = m_eResourceType == ThirdPartyChannel;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex device = model->index(row, 0);
            if ((irp::NodeKindOf(device) == Dataloom::TransportDeviceNode) == thirdPartyTab)
                indexes.append(irp::ChildrenOf(device));
        }
    }
    ImportToGroup(indexes, groupId, position);
}

void CImportResource::OnDeviceTreeClicked(QItemSelection /*selectedItems*/, QItemSelection /*deselectedItems*/) {}

void CImportResource::OnDeviceTreeItemRightClicked(QModelIndex miIndex, CorvaGUIToolkit::CItemDataRole enumItemDataRole)
{
    if (!miIndex.isValid())
        return;
    if (enumItemDataRole == CorvaGUIToolkit::SecondActionIconRole)
        OnDeviceTreeItemRightImport(miIndex);
    else if (enumItemDataRole == CorvaGUIToolkit::ActionIconRole)
        RefreshDevice(miIndex);
}

// Transport devices and alarm panels offer no device object of their own.
corvane::IAbstractDevice* CImportResource::GetDevice(const QModelIndex& deviceIndex) const
{
    const unsigned int kind = irp::NodeKindOf(deviceIndex);
    const unsigned int id = deviceIndex.data(CorvaGUIToolkit::DeviceIDRole).toUInt();
    if (kind == Dataloom::TransportDeviceNode) {
        const Dataloom::CITransportThirdPartyDeviceMgrModel* transport =
            m_pThirdPartyDeviceModel->GetTransportThirdPartyDeviceMgrModel();
        return transport ? transport->FindDeviceByDeviceID(id) : nullptr;
    }
    if (kind == Dataloom::FerrantDeviceNode) {
        const Dataloom::CIFerrantDeviceMgrModel* panels = m_pRegionDeviceModel->FerrantDeviceMgrModel();
        return panels ? panels->FindFerrantDeviceByDeviceID(id) : nullptr;
    }
    if (kind == Dataloom::SkyletDeviceNode) {
        Dataloom::CISkyletAccountMgrModel* cloud = m_pEncodeDeviceModel->GetSkyletDeviceMgrModel();
        const Dataloom::CSkyletDeviceModel* device =
            cloud ? cloud->GetSkyletDeviceModel(id) : nullptr;
        return device ? device->GetDevice() : nullptr;
    }
    Dataloom::CIMarbDeviceManagerModel* marb = m_pEncodeDeviceModel->GetMarbDeviceMgrModel();
    const std::string guid = irp::Utf8(deviceIndex.data(CorvaGUIToolkit::DeviceGUIDRole));
    return marb && !guid.empty() ? marb->FindDeviceObjectByDeviceGUID(guid) : nullptr;
}

bool CImportResource::LoginDevice(const std::string& guid, const QString& failureText)
{
    const Dataloom::CIMarbDeviceManagerModel* devices = m_pEncodeDeviceModel->GetMarbDeviceMgrModel();
    const corvane::AbstractMarbDeviceStruct* device = devices ? devices->FindDeviceByDeviceGUID(guid) : nullptr;
    if (!device || device->UserID >= 0)
        return true;
    return device_login_wait::WaitForDeviceLogin(this, guid, failureText) != -1;
}

void CImportResource::OnDeviceTreeItemRightImport(QModelIndex miIndex)
{
    // The device-row icon is a way in of its own: the right is asked here too.
    if (!miIndex.isValid() || !CheckImportRight())
        return;
    corvane::IAbstractDevice* device = GetDevice(miIndex);
    if (!device)
        return;
    // The maker's devices list their elements once logged in; the others list them as they are.
    const auto* marb = dynamic_cast<const corvane::IAbstractMarbDevice*>(device);
    if (marb && device->GetDeviceCategory() != corvane::Device::CloudDevice) {
        const std::string guid = marb->GetDeviceGUID();
        const QAbstractItemModel* rows = miIndex.model();
        const unsigned int kind = irp::NodeKindOf(miIndex);
        CPublicClientController* controller = Corvane::PublicController();
        if (!LoginDevice(guid, tr("import group failed!")) || !controller || !controller->GetIDeviceByGUID(guid))
            return;
        // The login's wait let the rows change: the device's own row is found again.
        miIndex = irp::DeviceRowOf(*rows, kind, guid);
        if (!miIndex.isValid())
            return;
    }
    const unsigned int groupId = m_pImportGroupWidget->CreateGroup(miIndex.data(Qt::DisplayRole).toString());
    if (groupId == irp::kNoGroup)
        return;
    const QList<QModelIndex> indexes = irp::ChildrenOf(miIndex);
    if (indexes.isEmpty()) {
        irp::Information().ShowInformationAtScreenRightBottom(tr("There is no resource to be imported."), this, false,
                                                              false, false);
        return;
    }
    m_bItemImport = true;
    ImportToGroup(indexes, groupId, irp::kAppend);
    m_bItemImport = false;
}

// Devices of the kinds that refresh: recorders, storage and media servers,
// intercom stations, alarm hosts and access controllers.
void CImportResource::RefreshDevice(const QModelIndex& deviceIndex)
{
    auto* device = dynamic_cast<corvane::IAbstractMarbDevice*>(GetDevice(deviceIndex));
    if (!device)
        return;
    const int category = static_cast<int>(device->GetDeviceCategory());
    const bool refreshes = (category >= 0 && category <= 3) || category == 8 || (category >= 12 && category <= 17) ||
                           (category >= 101 && category <= 103);
    if (!refreshes)
        return;
    const std::string guid = device->GetDeviceGUID();
    if (device->GetLoginUserID() != -1) {
        device->RefreshOnlineState();
        return;
    }
    if (!LoginDevice(guid, tr("device login failed!")))
        return;
    CPublicClientController* controller = Corvane::PublicController();
    if (corvane::IAbstractMarbDevice* again = controller ? controller->GetIDeviceByGUID(guid) : nullptr)
        again->RefreshOnlineState();
}
