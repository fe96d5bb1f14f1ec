#include "ui/UserManage/UserLoginWnd.h"

#include "CorvaGUIToolkit/FieldFocus.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/UserLoginMgr.h"
#include "ui_UserLoginWidget.h"

CUserLoginWnd::CUserLoginWnd(QWidget* parent) : CBaseWnd(parent)
{
    InitFrame();
    connect(m_pUi->pUserComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CBaseWnd::OnCurrentUserChanged);
    connect(m_pUi->pUserComboBox, &QComboBox::editTextChanged, this, &CBaseWnd::OnUserTextChanged);
    OnCurrentUserChanged(m_pUi->pUserComboBox->currentIndex());
    CorvaGUIToolkit::FocusFirstEmpty({m_pUi->pUserComboBox->lineEdit(), m_pUi->pPassword});
}

CUserLoginWnd::CUserLoginWnd(bool /*flag*/, QWidget* parent) : CUserLoginWnd(parent) {}

bool CUserLoginWnd::AutoLogin()
{
    return m_pLoginMgr->AutoLogin();
}

void CUserLoginWnd::InitFrame()
{
    SetTitle(tr("Login"));
    setFixedSize(380, 220);
    m_pLoginMgr->Init();
    // The login shape has no tip; its empty row would leave a band above the fields.
    m_pUi->m_pLabelTip->hide();
}

void CUserLoginWnd::OnOkBtnClicked()
{
    if (CheckIsValid() && m_pLoginMgr->Login())
        accept();
}

bool CUserLoginWnd::CheckIsValid()
{
    corvane::CUserConfig* users = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    if (!users)
        return false;
    const QString name = m_pUi->pUserComboBox->currentText();
    if (name.isEmpty()) {
        ShowFieldTip(m_pUi->pUserComboBox, tr("User name cannot be empty."));
        return false;
    }
    const corvane::CUser* user = users->FindUserByName(CorvaGUIToolkit::ConvertFromUnicode(name));
    if (!user) {
        ShowFieldTip(m_pUi->pUserComboBox, tr("User does not exist."));
        return false;
    }
    const QString password = m_pUi->pPassword->text();
    if (password.isEmpty()) {
        ShowFieldTip(m_pUi->pPassword, tr("Password cannot be empty."));
        return false;
    }
    std::uint32_t id = 0;
    if (!users->CheckUser(id, user->GetName(),
                          corvane::CUserConfig::PasswordDigest(CorvaGUIToolkit::ConvertFromUnicode(password)))) {
        m_pUi->pPassword->clear();
        ShowFieldTip(m_pUi->pPassword, tr("Password is incorrect."));
        return false;
    }
    return true;
}
