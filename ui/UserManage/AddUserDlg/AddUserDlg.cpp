#include "ui/UserManage/AddUserDlg/AddUserDlg.h"

#include "UserManage/UserConfigDialog/ui_UserConfigWidget.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

namespace adduserdlg {

corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

}  // namespace adduserdlg

CAddUserDlg::CAddUserDlg(Ui::CUserConfigWidget& form, QObject* parent) : CBaseAddUserDlg(form, parent)
{
    CAddUserDlg::SetUpStateByPms();
}

void CAddUserDlg::SetUpStateByPms()
{
    corvane::CUserConfig* config = adduserdlg::UserConfig();
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!login)
        return;
    if (login->GetRole() == corvane::UserRole::SuperUser) {
        m_form.pUserType->setCurrentIndex(0);
    } else if (login->GetRole() == corvane::UserRole::Administrator) {
        m_form.pUserType->setCurrentIndex(1);
        m_form.pUserType->setEnabled(false);
        for (QWidget* field : {static_cast<QWidget*>(m_form.pUserName), static_cast<QWidget*>(m_form.pPassword),
                               static_cast<QWidget*>(m_form.pVerifyPassword)})
            field->setEnabled(true);
    }
}

bool CAddUserDlg::OnChangedUserInfo()
{
    if (!CheckValid())
        return false;
    if (HasRegistered()) {
        Refuse(m_form.pUserName, tr("This user name already exist."));
        return false;
    }
    corvane::CUserConfig* config = adduserdlg::UserConfig();
    const std::string digest =
        corvane::CUserConfig::PasswordDigest(CorvaGUIToolkit::ConvertFromUnicode(m_form.pPassword->text()));
    m_pCreatedUser = config->CreateUser(CorvaGUIToolkit::ConvertFromUnicode(m_form.pUserName->text()), digest,
                                        corvane::UserRole::Type(ChosenRole()));
    if (!m_pCreatedUser)
        ShowNotice(tr("Create user failed."));
    return m_pCreatedUser != nullptr;
}
