#include "ui/UserManage/CorvaneUserRegistMgr.h"

#include "ui_UserLoginWidget.h"

CCorvaneUserRegistMgr::CCorvaneUserRegistMgr(Ui::UserLoginWidget& form, QWidget* window)
    : CAbstractUserLoginMgr(form, window)
{
}

void CCorvaneUserRegistMgr::Init()
{
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.m_pLabelName), static_cast<QWidget*>(m_ui.pUserComboBox)}) {
        m_ui.gridLayout->removeWidget(widget);
        widget->hide();
    }
    m_ui.m_pLabelPwd->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_ui.m_pLabelPwd->setText(tr("Password:"));
    m_ui.m_pEditUserName->raise();
}

bool CCorvaneUserRegistMgr::Login()
{
    CParam param;
    if (!MakeParam(m_ui.m_pEditUserName->text(), param) || !m_regist.Regist(param))
        return false;
    SaveAutoLoginChoice();
    return true;
}
