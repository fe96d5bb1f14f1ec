#include "ui/UserManage/AddUserDlg/ModifyUserDlg.h"

#include "UserManage/UserConfigDialog/ui_UserConfigWidget.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

namespace modifyuserdlg {

const corvane::CUser* LoginUser()
{
    const corvane::CUserConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    return config ? config->GetLoginUser() : nullptr;
}

}  // namespace modifyuserdlg

CModifyUserDlg::CModifyUserDlg(corvane::CUser* user, Ui::CUserConfigWidget& form, QObject* parent)
    : CBaseAddUserDlg(form, parent), m_pUser(user)
{
    const corvane::UserRole::Type role = user->GetRole();
    if (role == corvane::UserRole::SuperUser) {
        m_form.pUserType->clear();
        m_form.pUserType->AddItem(tr("Super User"), QString(), int(corvane::UserRole::SuperUser));
        m_form.pUserType->setEnabled(false);
    } else {
        m_form.pUserType->setCurrentIndex(int(role) - 1);
    }
    m_form.pUserName->setText(CorvaGUIToolkit::ConvertToUnicode(user->GetName()));
    m_form.pPassword->setText(Mask());
    m_form.pVerifyPassword->setText(Mask());
    for (CorvaGUIToolkit::CLineEdit* field : {static_cast<CorvaGUIToolkit::CLineEdit*>(m_form.pPassword),
                                              static_cast<CorvaGUIToolkit::CLineEdit*>(m_form.pVerifyPassword)}) {
        connect(field, &CorvaGUIToolkit::CLineEdit::SignalFocusIn, this, &CModifyUserDlg::OnPasswordFocusIn);
        connect(field, &CorvaGUIToolkit::CLineEdit::SignalFocusOut, this, &CModifyUserDlg::OnPasswordFocusOut);
    }
    CModifyUserDlg::SetUpStateByPms();
    for (QLabel* bar : {m_form.m_pLabelLevel1, m_form.m_pLabelLevel2, m_form.m_pLabelLevel3})
        bar->hide();
}

void CModifyUserDlg::SetUpStateByPms()
{
    const corvane::CUser* login = modifyuserdlg::LoginUser();
    QWidget* const passwords[] = {m_form.pPassword, m_form.pVerifyPassword};
    if (!login) {
        for (QWidget* field : {static_cast<QWidget*>(m_form.pUserType), static_cast<QWidget*>(m_form.pUserName),
                               passwords[0], passwords[1]})
            field->setEnabled(false);
        return;
    }
    const int loginRank = login->GetRole();
    const int editedRank = m_pUser->GetRole();
    if (editedRank < loginRank)
        return;
    const bool outranks = loginRank < editedRank;
    m_form.pUserType->setEnabled(outranks && loginRank == corvane::UserRole::SuperUser);
    m_form.pUserName->setEnabled(outranks);
    for (QWidget* field : passwords)
        field->setEnabled(true);
}

bool CModifyUserDlg::OnChangedUserInfo()
{
    if (!CheckValid())
        return false;
    const QString name = m_form.pUserName->text();
    if (name != CorvaGUIToolkit::ConvertToUnicode(m_pUser->GetName()) && HasRegistered()) {
        Refuse(m_form.pUserName, tr("This user name already exist."));
        return false;
    }
    const QString password = m_form.pPassword->text();
    const bool changePassword = password != Mask();
    const std::string digest = changePassword
                                   ? corvane::CUserConfig::PasswordDigest(CorvaGUIToolkit::ConvertFromUnicode(password))
                                   : std::string();
    if (!m_pUser->SetUserInfos(CorvaGUIToolkit::ConvertFromUnicode(name), digest, corvane::UserRole::Type(ChosenRole()),
                               changePassword)) {
        ShowNotice(tr("Fail to save changes!"));
        return false;
    }
    return true;
}

void CModifyUserDlg::OnPasswordFocusIn()
{
    auto* field = qobject_cast<CorvaGUIToolkit::CLineEdit*>(sender());
    if (field && field->text() == Mask())
        field->clear();
}

void CModifyUserDlg::OnPasswordFocusOut()
{
    auto* field = qobject_cast<CorvaGUIToolkit::CLineEdit*>(sender());
    if (field && field->text().isEmpty())
        field->setText(Mask());
}
