#include "ui/UserManage/UserSwitchWnd.h"

#include "ui/UserManage/UserLoginMgr.h"
#include "ui_UserLoginWidget.h"

CUserSwitchWnd::CUserSwitchWnd(QWidget* parent) : CUserLoginWnd(parent)
{
    m_pUi->pUserComboBox->setFocus();
}

void CUserSwitchWnd::OnOkBtnClicked()
{
    if (!CheckIsValid())
        return;
    // The question about running work and the notices appear over this window.
    m_pLoginMgr->SetParent(this);
    if (m_pLoginMgr->Switch())
        accept();
}
