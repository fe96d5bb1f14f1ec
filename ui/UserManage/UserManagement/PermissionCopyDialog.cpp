#include "ui/UserManage/UserManagement/PermissionCopyDialog.h"

#include <algorithm>

#include <QPushButton>

#include "ui_PermissionCopy.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/UserConfigDialog/PermissionList.h"
#include "ui/UserManage/UserManagement/UserListModel.h"
#include "ui/UserManage/UserPms.h"

namespace permissioncopydialog {

corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

const corvane::CUser* LoginUser()
{
    const corvane::CUserConfig* config = UserConfig();
    return config ? config->GetLoginUser() : nullptr;
}

// Rechecked at each write: the accounts may have changed since the list was filled.
bool MayChange(const corvane::CUser* target)
{
    const corvane::CUser* login = LoginUser();
    return target && login && target->GetRole() > login->GetRole();
}

}  // namespace permissioncopydialog

CPermissionCopyDialog::CPermissionCopyDialog(corvane::CUser* source, QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::PermissionCopyUi), m_pSource(source)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Permission Copy"));
    setFixedSize(500, 600);
    SetCloseBtnVisible(true);
    m_pUi->pInfoLabel->setText(tr("Permission of %1 will copy to selected users.")
                                   .arg(source ? CorvaGUIToolkit::ConvertToUnicode(source->GetName()) : QString()));
    m_pModel = new CUserListModel(this);
    m_pModel->LoadCopyToUsers(source);
    m_pUi->pUserView->setModel(m_pModel);
    m_pUi->pUserView->setHeaderHidden(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
}

CPermissionCopyDialog::~CPermissionCopyDialog()
{
    delete m_pUi;
}

void CPermissionCopyDialog::OnOkBtnClicked()
{
    corvane::CUserConfig* config = permissioncopydialog::UserConfig();
    if (!config)
        return;
    std::vector<corvane::CUser*> receivers;
    const QModelIndexList checked =
        m_pModel->match(m_pModel->index(0, 0), Qt::CheckStateRole, int(Qt::Checked), -1, Qt::MatchExactly);
    for (const QModelIndex& row : checked) {
        corvane::CUser* receiver = config->FindUserByName(CorvaGUIToolkit::ConvertFromUnicode(row.data().toString()));
        if (receiver)
            receivers.push_back(receiver);
    }
    if (m_pSource && m_pSource->GetRole() != corvane::UserRole::SuperUser) {
        std::vector<corvane::Permission> permissions;
        m_pSource->GetAllPermissions(permissions);
        for (corvane::CUser* receiver : receivers)
            ClonePermission(receiver, permissions);
    } else if (m_pSource) {
        for (corvane::CUser* receiver : receivers)
            SetDefaultPermission(receiver);
    }
    accept();
}

void CPermissionCopyDialog::SetDefaultPermission(corvane::CUser* target) const
{
    if (!permissioncopydialog::MayChange(target))
        return;
    const UserPms::Resources resources = UserPms::CurrentResources();
    std::vector<corvane::Permission> defaults;
    for (const corvane::Permission::Type type : UserPms::LoadDefaultPermisTypes(target->GetRole()))
        UserPms::ExpandPermissionType(type, resources, defaults);
    target->SetAllPermissions(Grantable(*target, defaults));
}

void CPermissionCopyDialog::ClonePermission(corvane::CUser* target,
                                            const std::vector<corvane::Permission>& source) const
{
    if (permissioncopydialog::MayChange(target))
        target->SetAllPermissions(Grantable(*target, source));
}

std::vector<corvane::Permission> CPermissionCopyDialog::Grantable(const corvane::CUser& target,
                                                                  const std::vector<corvane::Permission>& records)
{
    std::vector<corvane::Permission> kept;
    CPermissionList held;
    held.Assign(UserPms::HeldPermissions(*permissioncopydialog::LoginUser()));
    const std::vector<corvane::Permission::Type> types = UserPms::LoadDefaultPermisTypes(target.GetRole());
    for (const corvane::Permission& record : records) {
        if (std::find(types.begin(), types.end(), record.type) != types.end() &&
            held.Matches(record.type, record.IParam, record.SParam, record.DeviceGUID))
            kept.push_back(record);
    }
    return kept;
}
