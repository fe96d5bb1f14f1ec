#include "ui/UserManage/UserConfigDialog/UserPmsModel.h"

#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui/UserManage/UserPms.h"

namespace userpmsmodel {

using corvane::Permission;

bool AppPluginLoaded(const char* pluginID)
{
    return Foundry::CSingleton<corvane::CPluginManager>::Instance()->FindAppPlugin(pluginID) != nullptr;
}

corvane::CUser* LoginUser()
{
    corvane::CUserConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    return config ? config->GetLoginUser() : nullptr;
}

}  // namespace userpmsmodel

CUserPmsModel::CUserPmsModel(QTreeView* parent, bool editable)
    : CorvaGUIToolkit::CStandardItemModel(0, 1, parent), m_bEditable(editable)
{
    setHeaderData(0, Qt::Horizontal, tr("All"));
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, editable, CorvaGUIToolkit::HeaderCheckableRole);
    ConnectDataChanged(true);
    LoadConfiguration();
}

void CUserPmsModel::LoadConfiguration()
{
    const corvane::CUser* login = userpmsmodel::LoginUser();
    if (login)
        m_grantor.Assign(UserPms::HeldPermissions(*login));
}

bool CUserPmsModel::CheckPermissionIsAvailable(corvane::Permission::Type type)
{
    return CCorvaneUserCom::PermissionType2UserPermissionType(type) != 0 && GetAvailableStatus(type);
}

bool CUserPmsModel::GetAvailableStatus(corvane::Permission::Type type)
{
    using corvane::Permission;
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    switch (type) {
        case Permission::OperateVideoWall:
        case Permission::VideoWallConfig:
            return userpmsmodel::AppPluginLoaded("MosaiqPlugin");
        case Permission::EMapConfig:
            return userpmsmodel::AppPluginLoaded("CartaPlugin");
        case Permission::AccessControllerConfig:
            return userpmsmodel::AppPluginLoaded("PortalisPlugin");
        case Permission::AlarmHostControllerConfig:
            return userpmsmodel::AppPluginLoaded("PanelviewPlugin");
        case Permission::SMSManage:
            return controller && controller->IsSupportStreamMediaServer();
        case Permission::ThirdPartyDeviceManage:
            return controller && controller->IsSupportTransportThirdPartyDevice();
        case Permission::CloudDeviceManage:
            return controller && controller->IsSupportSkylet();
        case Permission::FerrantPanelManage:
        case Permission::FerrantPanelConfig:
            return controller && controller->IsSupportFerrant();
        case Permission::UpgradeServerManage:
            return controller && controller->IsSupportUpgradeServer();
        default:
            return true;
    }
}

bool CUserPmsModel::CurrentUserHasPerType(corvane::Permission::Type type, std::int32_t iParam, std::int32_t,
                                          const std::string& sParam, const std::string& deviceGUID) const
{
    return m_grantor.Matches(type, iParam, sParam, deviceGUID);
}

bool CUserPmsModel::ModifyUserHasPerType(corvane::Permission::Type type, std::int32_t iParam, std::int32_t,
                                         const std::string& sParam, const std::string& deviceGUID) const
{
    return m_working.Matches(type, iParam, sParam, deviceGUID);
}

void CUserPmsModel::ReLoad(corvane::CUser* user)
{
    if (user)
        ReLoadWith(user->GetRole(), UserPms::HeldPermissions(*user));
}

void CUserPmsModel::ReLoadWith(corvane::UserRole::Type role, std::vector<corvane::Permission> records)
{
    ConnectDataChanged(false);
    ResetRows();
    m_working.Assign(std::move(records));
    for (const corvane::Permission::Type type : UserPms::LoadDefaultPermisTypes(role))
        AppendTypeRow(type, m_working.HasType(type));
    ConnectDataChanged(true);
}

void CUserPmsModel::ReLoad(corvane::UserRole::Type role)
{
    ConnectDataChanged(false);
    ResetRows();
    m_working.Clear();
    const UserPms::Resources resources = UserPms::CurrentResources();
    for (const corvane::Permission::Type type : UserPms::LoadDefaultPermisTypes(role)) {
        const bool administrator = role == corvane::UserRole::Administrator;
        const bool cameraType =
            type >= corvane::Permission::kFirstCameraRight && type <= corvane::Permission::kLastCameraRight;
        if (!AppendTypeRow(type, administrator && !(cameraType && resources.cameraIDs.empty())))
            continue;
        if (administrator && !m_working.HasType(type)) {
            std::vector<corvane::Permission> records;
            UserPms::ExpandPermissionType(type, resources, records);
            for (const corvane::Permission& record : records)
                m_working.Append(record);
        }
    }
    ConnectDataChanged(true);
}

std::vector<corvane::Permission> CUserPmsModel::GetPermissionByType(corvane::Permission::Type type) const
{
    return m_working.OfType(type);
}

void CUserPmsModel::OnAddUserPermission(corvane::Permission::Type type, std::int32_t iParam, std::int32_t,
                                        const std::string& sParam, const std::string& deviceGUID)
{
    OnAddAllUserPermission(type, {UserPms::Record(type, iParam, sParam, deviceGUID)});
}

void CUserPmsModel::OnRemoveUserPermission(corvane::Permission::Type type, std::int32_t iParam, std::int32_t,
                                           const std::string& sParam, const std::string& deviceGUID)
{
    OnRemoveAllUserPermission(type, {UserPms::Record(type, iParam, sParam, deviceGUID)});
}

void CUserPmsModel::OnAddAllUserPermission(corvane::Permission::Type, const std::vector<corvane::Permission>& records)
{
    std::vector<corvane::Permission::Type> added;
    for (corvane::Permission record : records) {
        if (m_working.Matches(record.type, record.IParam, record.SParam, record.DeviceGUID))
            continue;
        record.Reserved = -1;
        m_working.Append(record);
        if (added.empty() || added.back() != record.type)
            added.push_back(record.type);
    }
    for (const corvane::Permission::Type type : added)
        SetRowCheckState(type, Qt::Checked);
}

void CUserPmsModel::OnRemoveAllUserPermission(corvane::Permission::Type,
                                              const std::vector<corvane::Permission>& records)
{
    m_working.EraseFirstEqual(records);
    std::vector<corvane::Permission::Type> types;
    for (const corvane::Permission& record : records) {
        if (types.empty() || types.back() != record.type)
            types.push_back(record.type);
    }
    for (const corvane::Permission::Type type : types) {
        if (!m_working.HasType(type))
            SetRowCheckState(type, Qt::Unchecked);
    }
}

void CUserPmsModel::CloneUserPemissionFrom(const std::vector<corvane::Permission>& records)
{
    std::vector<corvane::Permission> kept;
    for (const corvane::Permission& record : records) {
        const QModelIndexList rows = match(index(0, 0), Qt::DisplayRole,
                                           CCorvaneUserCom::PermissionTypeToString(record.type), 1, Qt::MatchExactly);
        if (!rows.isEmpty())
            kept.push_back(record);
    }
    m_working.Assign(std::move(kept));
}

bool CUserPmsModel::OnSave(corvane::CUser* user) const
{
    return user && user->SetAllPermissions(m_working.Records());
}

void CUserPmsModel::GetAllCameras(std::vector<corvane::ICamera*>& cameras)
{
    cameras.clear();
    CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetAllCamera(cameras);
}

void CUserPmsModel::GetAllDevices(std::vector<corvane::IAbstractDevice*>& devices)
{
    devices.clear();
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllDevice(devices);
}

void CUserPmsModel::OnDataChanged(const QModelIndex& miIndex)
{
    if (!miIndex.isValid() || !miIndex.model())
        return;
    const bool checked = miIndex.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    const corvane::Permission::Type type = CCorvaneUserCom::StringToPermissionType(miIndex.data().toString());
    const std::vector<corvane::Permission> records = GrantableRecords(type);
    if (checked)
        OnAddAllUserPermission(type, records);
    else
        OnRemoveAllUserPermission(type, records);
    emit SignalDestSelectChanged(type);
    emit SignalSelectChanged(miIndex);
}

void CUserPmsModel::ConnectDataChanged(bool connected)
{
    if (connected)
        connect(this, &QAbstractItemModel::dataChanged, this, &CUserPmsModel::OnDataChanged, Qt::UniqueConnection);
    else
        disconnect(this, &QAbstractItemModel::dataChanged, this, &CUserPmsModel::OnDataChanged);
}

void CUserPmsModel::ResetRows()
{
    removeRows(0, rowCount());
}

bool CUserPmsModel::AppendTypeRow(corvane::Permission::Type type, bool checked)
{
    const QString text = CCorvaneUserCom::PermissionTypeToString(type);
    if (!CheckPermissionIsAvailable(type) || text.isEmpty())
        return false;
    auto* item = new CorvaGUIToolkit::CStandardItem(text);
    item->setEditable(false);
    const bool usable = m_bEditable && m_grantor.HasType(type);
    item->setCheckable(usable);
    item->SetEnabled(usable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    appendRow(item);
    return true;
}

void CUserPmsModel::SetRowCheckState(corvane::Permission::Type type, Qt::CheckState state)
{
    ConnectDataChanged(false);
    const QString text = CCorvaneUserCom::PermissionTypeToString(type);
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row)->text() == text) {
            item(row)->setCheckState(state);
            break;
        }
    }
    ConnectDataChanged(true);
}

std::vector<corvane::Permission> CUserPmsModel::GrantableRecords(corvane::Permission::Type type) const
{
    std::vector<corvane::Permission> expansion;
    UserPms::ExpandPermissionType(type, UserPms::CurrentResources(), expansion);
    std::vector<corvane::Permission> grantable;
    for (const corvane::Permission& record : expansion) {
        if (m_grantor.Matches(record.type, record.IParam, record.SParam, record.DeviceGUID))
            grantable.push_back(record);
    }
    return grantable;
}
