#include "ui/UserManage/UserConfigDialog/UserPmsDestModel.h"

#include <QList>
#include <QTreeView>
#include <QVector>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/EncodeLogicModel.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui/UserManage/UserConfigDialog/UserPmsModel.h"
#include "ui/UserManage/UserPms.h"

namespace userpmsdestmodel {

constexpr int kCascadingServer = 4;
// Cameras of this channel type have no remote recordings to play back.
constexpr std::int32_t kNoPlaybackChannelType = 2;

bool BroadcastsTo(corvane::Device::DeviceCategory category)
{
    return category == corvane::Device::EncodeDevice || category == corvane::Device::DecodeDevice ||
           category == corvane::Device::AlarmHost;
}

QString AcsText(int number)
{
    return CCorvaneUserCom::AcsPermissionTypeToString(corvane::Permission::AccessControllerSubPermission(number));
}

QString AlarmHostText(int number)
{
    return CCorvaneUserCom::AlarmHostPermissionTypeToString(corvane::Permission::AlarmHostSubPermission(number));
}

}  // namespace userpmsdestmodel

CUserPmsDestModel::CUserPmsDestModel(QTreeView* parent, bool editable)
    : CorvaGUIToolkit::CStandardItemModel(0, 1, parent), m_bEditable(editable)
{
}

void CUserPmsDestModel::OnUiSelectChanged(corvane::Permission::Type enumType)
{
    using corvane::Permission;
    if (enumType >= 1 && enumType <= 99)
        ReLoadStreams(enumType);
    else if (enumType == Permission::DeviceParamConfig || enumType == Permission::VoiceBroadcast)
        ReLoadDevices(enumType);
    else if (enumType == Permission::AlarmHostControllerConfig)
        ReloadAlarmHostCtroller();
    else if (enumType == Permission::AccessControllerConfig)
        ReloadAccessCtroller();
    else
        ReLoadOthers();
}

void CUserPmsDestModel::ReLoadStreams(corvane::Permission::Type type)
{
    ReLoadOthers();
    Dataloom::CEncodeLogicModel* groups =
        CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    if (!groups)
        return;
    QVector<unsigned int> areaIDs;
    groups->GetAllAreaIDs(areaIDs);
    for (const unsigned int areaID : areaIDs) {
        const QModelIndex group = groups->FindGroupIndex(areaID);
        if (areaID == ~0u || !group.isValid())
            continue;
        QVector<corvane::ICamera*> cameras;
        groups->GetAllCamerasByAreaID(cameras, areaID);
        auto* area = new CorvaGUIToolkit::CStandardItem(group.data().toString());
        area->setEditable(false);
        int checked = 0;
        int usable = 0;
        QList<QStandardItem*> rows;
        for (const corvane::ICamera* camera : cameras) {
            if (!camera || (type == corvane::Permission::RemotePlayback &&
                            camera->GetChannelType() == userpmsdestmodel::kNoPlaybackChannelType))
                continue;
            const std::uint32_t cameraID = camera->GetCameraID();
            CorvaGUIToolkit::CStandardItem* row = ResourceItem(
                CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName()), type, std::int32_t(cameraID), {}, {});
            row->setData(cameraID, CorvaGUIToolkit::CameraIDRole);
            row->setToolTip(QString::number(cameraID));
            checked += row->checkState() == Qt::Checked;
            usable += row->isCheckable();
            rows.append(row);
        }
        area->appendRows(rows);
        const bool areaUsable = m_bEditable && usable > 0;
        area->SetEnabled(areaUsable);
        area->setCheckable(areaUsable && !cameras.isEmpty());
        if (!cameras.isEmpty()) {
            const int unchecked = area->rowCount() - checked;
            area->setCheckState(unchecked == 0 ? Qt::Checked : checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
        }
        appendRow(area);
    }
}

void CUserPmsDestModel::ReLoadDevices(corvane::Permission::Type type)
{
    ReLoadOthers();
    const UserPms::Resources resources = UserPms::CurrentResources();
    const auto append = [&](const QString& name, std::int32_t iParam, const std::string& pluginID,
                            const std::string& guid, int category) {
        CorvaGUIToolkit::CStandardItem* row = ResourceItem(name, type, iParam, pluginID, guid);
        row->setData(-1, CorvaGUIToolkit::CameraIDRole);
        row->setData(category, Dataloom::DeviceCategoryRole);
        appendRow(row);
        return row;
    };
    for (corvane::IAbstractDevice* device : resources.devices) {
        const corvane::Device::DeviceCategory category = device->GetDeviceCategory();
        if (type == corvane::Permission::VoiceBroadcast && !userpmsdestmodel::BroadcastsTo(category))
            continue;
        const QString name = CorvaGUIToolkit::ConvertToUnicode(device->GetDeviceName());
        if (category == corvane::Device::CloudDevice) {
            append(name, std::int32_t(device->GetDeviceID()), device->GetPluginID(), {}, category)
                ->setData(device->GetDeviceID(), CorvaGUIToolkit::DeviceIDRole);
            continue;
        }
        const auto* marb = dynamic_cast<const corvane::IAbstractMarbDevice*>(device);
        if (!marb)
            continue;
        append(name, -1, marb->GetPluginID(), marb->GetDeviceGUID(), category)
            ->setData(QString::fromStdString(marb->GetDeviceGUID()), CorvaGUIToolkit::DeviceGUIDRole);
        if (category != userpmsdestmodel::kCascadingServer || !resources.manager)
            continue;
        for (const std::string& guid : marb->GetSlaveDeviceGUIDs()) {
            corvane::IAbstractMarbDevice* behind = resources.manager->CreateAbstractMarbDeviceCopy(guid);
            if (!behind)
                continue;
            append(CorvaGUIToolkit::ConvertToUnicode(behind->GetDeviceName()), -1, behind->GetPluginID(),
                   behind->GetDeviceGUID(), behind->GetDeviceCategory())
                ->setData(QString::fromStdString(behind->GetDeviceGUID()), CorvaGUIToolkit::DeviceGUIDRole);
            resources.manager->DestroyAbstractMarbDeviceCopy(behind);
        }
    }
}

void CUserPmsDestModel::ReloadAccessCtroller()
{
    ReLoadOthers();
    AppendSubPermissions(corvane::Permission::AccessControllerConfig, 10, &userpmsdestmodel::AcsText);
}

void CUserPmsDestModel::ReloadAlarmHostCtroller()
{
    ReLoadOthers();
    AppendSubPermissions(corvane::Permission::AlarmHostControllerConfig, 2, &userpmsdestmodel::AlarmHostText);
}

void CUserPmsDestModel::ReLoadOthers()
{
    removeRows(0, rowCount());
}

CorvaGUIToolkit::CStandardItem* CUserPmsDestModel::ResourceItem(const QString& text, corvane::Permission::Type type,
                                                                std::int32_t iParam, const std::string& sParam,
                                                                const std::string& deviceGUID) const
{
    auto* item = new CorvaGUIToolkit::CStandardItem(text);
    item->setEditable(false);
    const bool has = m_pControlModel && m_pControlModel->CurrentUserHasPerType(type, iParam, -1, sParam, deviceGUID);
    const bool held = m_pControlModel && m_pControlModel->ModifyUserHasPerType(type, iParam, -1, sParam, deviceGUID);
    const bool usable = m_bEditable && has;
    item->setCheckable(usable);
    item->SetEnabled(usable);
    item->setCheckState(held ? Qt::Checked : Qt::Unchecked);
    return item;
}

void CUserPmsDestModel::AppendSubPermissions(corvane::Permission::Type type, int count, QString (*text)(int))
{
    for (int number = 1; number <= count; ++number) {
        CorvaGUIToolkit::CStandardItem* row = ResourceItem(text(number), type, number, {}, {});
        row->setData(number, CorvaGUIToolkit::CameraIDRole);
        appendRow(row);
    }
}
