#include "ui/UserManage/UserManagement/UserManagement.h"

#include <algorithm>
#include <set>

#include <QStringList>

#include "ui_UserManagement.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui/UserManage/UserConfigDialog/UserConfigDlg.h"
#include "ui/UserManage/UserLoginWnd.h"
#include "ui/UserManage/UserManagement/PermissionCopyDialog.h"
#include "ui/UserManage/UserManagement/UserMgrModel.h"
#include "ui/UserManage/UserPms.h"

namespace usermanagement {

constexpr std::int32_t kUserAddedLog = 1900;
constexpr std::int32_t kUserRemovedLog = 1901;
constexpr std::int32_t kUserModifiedLog = 1902;
constexpr int kNameColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kSafeStatusColumn = 3;

corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

// Null, logged, when nobody is logged in.
const corvane::CUser* LoginUserOrLog(const corvane::CUserConfig* config)
{
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!login)
        FOUNDRY_LOG_ERROR("kelm", "acquired login user failed.");
    return login;
}

// Null before the client's start has made it and after its end.
CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// The operation-log entry of a change to an account; none without the controller.
void WriteUserLog(std::int32_t type, const std::string& name)
{
    if (CPublicClientController* controller = Controller())
        controller->WriteUserManageLog(type, name);
}

// The selected rows, by their name column, in row order.
QModelIndexList SelectedNames(const QItemSelectionModel& selection)
{
    QModelIndexList rows = selection.selectedRows(kNameColumn);
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return rows;
}

// The permission types of the device kinds, with what tells whether the kind is supported.
struct KindType
{
    corvane::Permission::Type type;
    bool (CPublicClientController::*supported)() const;
};

const KindType kKindTypes[] = {
    {corvane::Permission::DeviceManage, &CPublicClientController::IsSupportEncodeDevice},
    {corvane::Permission::SMSManage, &CPublicClientController::IsSupportStreamMediaServer},
    {corvane::Permission::CloudDeviceManage, &CPublicClientController::IsSupportSkylet},
    {corvane::Permission::FerrantPanelManage, &CPublicClientController::IsSupportFerrant},
    {corvane::Permission::FerrantPanelConfig, &CPublicClientController::IsSupportFerrant},
    // The video-wall types follow no device kind: they are granted once.
    {corvane::Permission::OperateVideoWall, nullptr},
    {corvane::Permission::VideoWallConfig, nullptr},
    {corvane::Permission::ThirdPartyDeviceManage, &CPublicClientController::IsSupportTransportThirdPartyDevice},
    {corvane::Permission::UpgradeServerManage, &CPublicClientController::IsSupportUpgradeServer},
};

std::set<corvane::Permission::Type> SupportedKindTypes()
{
    const CPublicClientController* controller = Controller();
    std::set<corvane::Permission::Type> types;
    for (const KindType& kind : kKindTypes) {
        if (!kind.supported || (controller && (controller->*kind.supported)()))
            types.insert(kind.type);
    }
    return types;
}

Dataloom::CClientConfigManager* ClientConfig()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
}

// None before the first announcement.
std::set<corvane::Permission::Type> LastGrantedKindTypes()
{
    std::set<corvane::Permission::Type> types;
    const auto stored = ClientConfig()->GetClientConfig(Dataloom::CClientConfigManager::GrantedDeviceKindTypes);
    if (!stored)
        return types;
    for (const QString& number : stored->Value.split(',', Qt::SkipEmptyParts))
        types.insert(corvane::Permission::Type(number.trimmed().toInt()));
    return types;
}

void KeepGrantedKindTypes(const std::set<corvane::Permission::Type>& types)
{
    QStringList numbers;
    for (const corvane::Permission::Type type : types)
        numbers << QString::number(type);
    if (!ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::GrantedDeviceKindTypes, numbers.join(','),
                                       false))
        FOUNDRY_LOG_ERROR("kelm",
                          "The device kinds granted for could not be kept; the next announcement grants them again.");
}

// A type whose kind became supported is granted when the account lacks it;
// one whose kind went is taken away.
void FollowSupportedKinds(corvane::CUser& user, const std::set<corvane::Permission::Type>& supported,
                          const std::set<corvane::Permission::Type>& granted)
{
    std::vector<corvane::Permission> permissions;
    user.GetAllPermissions(permissions);
    const auto holds = [&](corvane::Permission::Type type) {
        return std::any_of(permissions.begin(), permissions.end(),
                           [type](const corvane::Permission& p) { return p.type == type; });
    };
    bool changed = false;
    for (const KindType& kind : kKindTypes) {
        const bool now = supported.count(kind.type) != 0;
        const bool before = granted.count(kind.type) != 0;
        if (now && !before && !holds(kind.type)) {
            permissions.push_back(UserPms::Record(kind.type, -1));
            changed = true;
        } else if (!now && before && holds(kind.type)) {
            permissions.erase(std::remove_if(permissions.begin(), permissions.end(),
                                             [&](const corvane::Permission& p) { return p.type == kind.type; }),
                              permissions.end());
            changed = true;
        }
    }
    if (changed)
        user.SetAllPermissions(permissions);
}

}  // namespace usermanagement

CUserManagement::CUserManagement(QWidget* parent)
    : QFrame(parent), m_pUi(new Ui::pUserMgrWidget), m_pModel(new CUserMgrModel(this))
{
    m_pUi->setupUi(this);
    m_pUi->m_pUserTreeView->setModel(m_pModel);
    m_pUi->m_pUserTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_pUi->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CUserManagement::OnSelectionChanged);
    connect(m_pUi->m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CUserManagement::OnDoubleClicked);
    qRegisterMetaType<corvane::CUserConfigObserver::State>("CUserConfigObserver::State");
    connect(this, &CUserManagement::SignalUpdateUserConfigState, this, &CUserManagement::OnUpdateUserConfigState);
    if (CPublicClientController* controller = usermanagement::Controller())
        connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CUserManagement::OnUpdateUserPermission);
    connect(m_pUi->pAddBtn, &QAbstractButton::clicked, this, &CUserManagement::OnAddUser);
    connect(m_pUi->pModifyBtn, &QAbstractButton::clicked, this, &CUserManagement::OnModifyUser);
    connect(m_pUi->pRemoveBtn, &QAbstractButton::clicked, this, &CUserManagement::OnRemoveUser);
    connect(m_pUi->pCopyBtn, &QAbstractButton::clicked, this, &CUserManagement::OnPermissionCopy);
    if (corvane::CUserConfig* config = usermanagement::UserConfig())
        config->RegisterObserver(this);
    m_pUi->m_pUserTreeView->setColumnHidden(usermanagement::kSafeStatusColumn, true);
}

CUserManagement::~CUserManagement()
{
    if (corvane::CUserConfig* config = usermanagement::UserConfig())
        config->AsyncUnregisterObserver(this);
    delete m_pModel;
    delete m_pUi;
}

void CUserManagement::OnUpdate()
{
    const CPublicClientController* controller = usermanagement::Controller();
    m_bManageRight = controller && controller->CheckOtherOperRight(UserPermission::UserManage, this);
    m_pModel->ReLoad();
    // Names and roles read whole ("Administrator" is wider than the column's default).
    CorvaGUIToolkit::WidenColumnsToCells(*m_pUi->m_pUserTreeView,
                                         {usermanagement::kNameColumn, usermanagement::kTypeColumn}, 0,
                                         m_pModel->rowCount() - 1);
    m_pUi->pAddBtn->setEnabled(m_bManageRight);
    m_pUi->pRemoveBtn->setEnabled(m_bManageRight);

    corvane::CUserConfig* config = usermanagement::UserConfig();
    std::vector<corvane::CUser*> users;
    if (!config || !config->GetAllUsers(users)) {
        FOUNDRY_LOG_ERROR("kelm", "dbError: acquired users failed.");
        return;
    }
    if (users.size() >= Foundry::CSingleton<corvane::CCustomConfig>::Instance()->GetMaxNumOfUsers())
        m_pUi->pAddBtn->setEnabled(false);
    const corvane::CUser* login = config->GetLoginUser();
    if (!login) {
        FOUNDRY_LOG_ERROR("[KELM]", "[Acquire Login User Failed.]");
        return;
    }
    const QString loginName = CorvaGUIToolkit::ConvertToUnicode(login->GetName());
    m_pUi->m_pUserTreeView->setCurrentIndex(QModelIndex());
    HideRowsFor(loginName, login->GetRole());

    const QModelIndex current = m_pUi->m_pUserTreeView->currentIndex();
    if (current.isValid()) {
        const QString name = m_pModel->index(current.row(), usermanagement::kNameColumn).data().toString();
        m_pUi->pModifyBtn->setEnabled(m_bManageRight || name == loginName);
    } else {
        m_pUi->pModifyBtn->setEnabled(false);
        m_pUi->pRemoveBtn->setEnabled(false);
    }
}

void CUserManagement::HideRowsFor(const QString& loginName, int loginRole)
{
    CorvaGUIToolkit::CTableView* view = m_pUi->m_pUserTreeView;
    const QString superText = CCorvaneUserCom::UserLevelToString(corvane::UserRole::SuperUser);
    const QString adminText = CCorvaneUserCom::UserLevelToString(corvane::UserRole::Administrator);
    if (loginRole != corvane::UserRole::SuperUser && loginRole != corvane::UserRole::Administrator) {
        view->setCurrentIndex(m_pModel->index(0, 0));
        return;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QString type = m_pModel->index(row, usermanagement::kTypeColumn).data().toString();
        const QString name = m_pModel->index(row, usermanagement::kNameColumn).data().toString();
        bool hidden = type.isEmpty();
        if (loginRole == corvane::UserRole::Administrator)
            hidden = hidden || type == superText || (type == adminText && name != loginName);
        view->setRowHidden(row, QModelIndex(), hidden);
        if (!hidden && !view->currentIndex().isValid())
            view->setCurrentIndex(m_pModel->index(row, 0));
    }
}

void CUserManagement::UpdateUserConfigState(const Param& param)
{
    emit SignalUpdateUserConfigState(param.state);
}

void CUserManagement::OnUpdateUserConfigState(corvane::CUserConfigObserver::State state)
{
    switch (int(state)) {
        case UserDeleted: {
            corvane::CUserConfig* config = usermanagement::UserConfig();
            while (config && !config->GetLoginUser()) {
                CUserLoginWnd login(CorvaGUIToolkit::GetParentWindow(this));
                if (login.exec() != 0)
                    break;
            }
            OnUpdate();
            break;
        }
        case UserCreated:
        case 2:
        case 3:
            OnUpdate();
            break;
        default:
            break;
    }
}

void CUserManagement::OnSelectionChanged(const QItemSelection& /*selected*/, const QItemSelection& /*deselected*/)
{
    corvane::CUserConfig* config = usermanagement::UserConfig();
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!login)
        return;
    const QString loginName = CorvaGUIToolkit::ConvertToUnicode(login->GetName());
    const QModelIndexList rows = usermanagement::SelectedNames(*m_pUi->m_pUserTreeView->selectionModel());
    const bool ownSelected =
        std::any_of(rows.begin(), rows.end(), [&](const QModelIndex& row) { return row.data() == loginName; });
    m_pUi->pModifyBtn->setEnabled(rows.size() == 1 && (m_bManageRight || ownSelected));
    m_pUi->pRemoveBtn->setEnabled(!rows.isEmpty() && !ownSelected && m_bManageRight);
    m_pUi->pCopyBtn->setEnabled(rows.size() == 1 && m_bManageRight &&
                                m_pModel->CanCopyPermissionToOther(rows.first().data().toString()));
}

void CUserManagement::OnAddUser()
{
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    OnUpdate();
    m_pUi->m_pUserTreeView->setCurrentIndex(m_pModel->index(m_pModel->rowCount() - 1, 0));
    usermanagement::WriteUserLog(usermanagement::kUserAddedLog, dialog.GetAddUserName());
}

void CUserManagement::OnModifyUser()
{
    const QModelIndex current = m_pUi->m_pUserTreeView->currentIndex();
    if (!current.isValid())
        return;
    corvane::CUserConfig* config = usermanagement::UserConfig();
    const corvane::CUser* login = usermanagement::LoginUserOrLog(config);
    if (!login)
        return;
    const QModelIndex name = m_pModel->index(current.row(), usermanagement::kNameColumn);
    if (name.data().toString() != CorvaGUIToolkit::ConvertToUnicode(login->GetName())) {
        const QString type = m_pModel->index(current.row(), usermanagement::kTypeColumn).data().toString();
        if (login->GetRole() == corvane::UserRole::Administrator &&
            type == CCorvaneUserCom::UserLevelToString(corvane::UserRole::Administrator))
            return;
        if (login->GetRole() == corvane::UserRole::Operator)
            return;
    }
    corvane::CUser* account = config->FindUser(name.data(CUserMgrModel::kUserIDRole).toUInt());
    if (!account) {
        FOUNDRY_LOG_ERROR("kelm", "dbError: find user failed.");
        return;
    }
    CUserConfigDlg dialog(CUserConfigDlg::Modify, account, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    OnUpdate();
    usermanagement::WriteUserLog(usermanagement::kUserModifiedLog, account->GetName());
}

void CUserManagement::OnDoubleClicked(const QModelIndex& index)
{
    const QModelIndex name = index.sibling(index.row(), usermanagement::kNameColumn);
    corvane::CUserConfig* config = usermanagement::UserConfig();
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!name.isValid() || !login)
        return;
    if (m_bManageRight || name.data().toString() == CorvaGUIToolkit::ConvertToUnicode(login->GetName()))
        OnModifyUser();
}

void CUserManagement::OnPermissionCopy()
{
    const QModelIndex current = m_pUi->m_pUserTreeView->currentIndex();
    if (!current.isValid())
        return;
    corvane::CUserConfig* config = usermanagement::UserConfig();
    const QModelIndex name = m_pModel->index(current.row(), usermanagement::kNameColumn);
    corvane::CUser* source = config ? config->FindUser(name.data(CUserMgrModel::kUserIDRole).toUInt()) : nullptr;
    if (!source) {
        FOUNDRY_LOG_ERROR("kelm", "dbError: find user failed.");
        return;
    }
    CPermissionCopyDialog dialog(source, this);
    dialog.exec();
}

void CUserManagement::OnUpdateUserPermission()
{
    corvane::CUserConfig* config = usermanagement::UserConfig();
    std::vector<corvane::CUser*> users;
    if (!config || !config->GetAllUsers(users))
        return;
    const std::set<corvane::Permission::Type> supported = usermanagement::SupportedKindTypes();
    const std::set<corvane::Permission::Type> granted = usermanagement::LastGrantedKindTypes();
    if (supported == granted)
        return;
    for (corvane::CUser* user : users) {
        if (user->GetRole() == corvane::UserRole::Administrator)
            usermanagement::FollowSupportedKinds(*user, supported, granted);
    }
    usermanagement::KeepGrantedKindTypes(supported);
    CUserConfigDlg::InitGUiPermission();
}

void CUserManagement::OnRemoveUser()
{
    const QModelIndexList rows = usermanagement::SelectedNames(*m_pUi->m_pUserTreeView->selectionModel());
    if (rows.isEmpty())
        return;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Delete User"),
                                                       tr("Are you sure you want to delete selected user?"),
                                                       this) != 1)
        return;
    corvane::CUserConfig* config = usermanagement::UserConfig();
    const corvane::CUser* login = usermanagement::LoginUserOrLog(config);
    if (!login)
        return;
    const std::string loginName = login->GetName();
    const corvane::UserRole::Type loginRole = login->GetRole();
    // Read before the first deletion reloads the model.
    std::vector<std::pair<QString, unsigned int>> accounts;
    for (const QModelIndex& row : rows)
        accounts.emplace_back(row.data().toString(), row.data(CUserMgrModel::kUserIDRole).toUInt());
    const int firstRow = rows.first().row();
    // From the bottom up, so the rows still to come keep their places after each reload.
    for (auto account = accounts.rbegin(); account != accounts.rend(); ++account) {
        const std::string name = CorvaGUIToolkit::ConvertFromUnicode(account->first);
        const corvane::CUser* user = config->FindUser(account->second);
        // Only accounts the logged-in user outranks: a right to manage users is no right over his peers.
        if (name == loginName || !user || user->GetRole() <= loginRole)
            continue;
        if (!config->DeleteUser(account->second))
            continue;
        usermanagement::WriteUserLog(usermanagement::kUserRemovedLog, name);
        OnUpdate();
    }
    PlaceCurrentAfterRemoval(firstRow, rows.size() == 1);
}

void CUserManagement::PlaceCurrentAfterRemoval(int firstRow, bool single)
{
    CorvaGUIToolkit::CTableView* view = m_pUi->m_pUserTreeView;
    if (!single) {
        const QModelIndex third = m_pModel->index(2, 0);
        if (third.isValid())
            view->setCurrentIndex(third);
        return;
    }
    const QModelIndex above = m_pModel->index(firstRow - 1, 0);
    const bool aboveIsSuper = m_pModel->index(firstRow - 1, usermanagement::kTypeColumn).data().toString() ==
                              CCorvaneUserCom::UserLevelToString(corvane::UserRole::SuperUser);
    const QModelIndex target = aboveIsSuper ? m_pModel->index(firstRow, 0) : above;
    if (target.isValid())
        view->setCurrentIndex(target);
}

void CUserManagement::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    OnUpdate();
}
