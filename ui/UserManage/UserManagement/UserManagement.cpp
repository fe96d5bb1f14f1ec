#include "ui/UserManage/UserManagement/UserManagement.h"

#include <algorithm>

#include "ui_UserManagement.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui/UserManage/UserLoginWnd.h"
#include "ui/UserManage/UserManagement/UserMgrModel.h"

namespace usermanagement {

constexpr std::int32_t kUserRemovedLog = 1901;
constexpr int kNameColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kSafeStatusColumn = 3;

corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

// The selected rows, by their name column, in row order.
QModelIndexList SelectedNames(const QItemSelectionModel& selection)
{
    QModelIndexList rows = selection.selectedRows(kNameColumn);
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return rows;
}

}  // namespace usermanagement

CUserManagement::CUserManagement(QWidget* parent)
    : QFrame(parent), m_pUi(new Ui::pUserMgrWidget), m_pModel(new CUserMgrModel(this))
{
    m_pUi->setupUi(this);
    m_pUi->m_pUserTreeView->setModel(m_pModel);
    m_pUi->m_pUserTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Adding, modifying and copying work in the account dialogs, which this client does not have yet.
    for (QWidget* button : {static_cast<QWidget*>(m_pUi->pAddBtn), static_cast<QWidget*>(m_pUi->pModifyBtn),
                            static_cast<QWidget*>(m_pUi->pCopyBtn)})
        button->hide();

    connect(m_pUi->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CUserManagement::OnSelectionChanged);
    qRegisterMetaType<corvane::CUserConfigObserver::State>("CUserConfigObserver::State");
    connect(this, &CUserManagement::SignalUpdateUserConfigState, this, &CUserManagement::OnUpdateUserConfigState);
    connect(m_pUi->pRemoveBtn, &QAbstractButton::clicked, this, &CUserManagement::OnRemoveUser);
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
    m_bManageRight = usermanagement::Controller()->CheckOtherOperRight(UserPermission::UserManage, this);
    m_pModel->ReLoad();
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
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!login) {
        FOUNDRY_LOG_ERROR("kelm", "acquired login user failed.");
        return;
    }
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
        usermanagement::Controller()->WriteUserManageLog(usermanagement::kUserRemovedLog, name);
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
