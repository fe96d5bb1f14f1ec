#include "ui/UserManage/UserLoginMgr.h"

#include <vector>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/CorvaApplication/StartUpObject.h"
#include "ui_UserLoginWidget.h"

CUserLoginMgr::CUserLoginMgr(Ui::UserLoginWidget& form, QWidget* window) : CAbstractUserLoginMgr(form, window) {}

void CUserLoginMgr::Init()
{
    m_ui.m_pLabelTip->setText(QString());
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.pVerPasswordLabel), static_cast<QWidget*>(m_ui.pVerPassword),
          static_cast<QWidget*>(m_ui.m_pLabelAdminName), static_cast<QWidget*>(m_ui.m_pEditUserName)}) {
        m_ui.gridLayout->removeWidget(widget);
        widget->hide();
    }
    m_ui.pUserComboBox->clear();
    m_ui.pUserComboBox->setFocus();
    m_ui.m_pLabelLevel1->hide();
    m_ui.m_pLabelLevel2->hide();
    m_ui.m_pLabelLevel3->hide();
    LoadCorvaneParams();
}

void CUserLoginMgr::LoadCorvaneParams()
{
    corvane::CUserConfig* users = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    if (!users)
        return;
    std::vector<corvane::CUser*> all;
    users->GetAllUsers(all);
    m_ui.pUserComboBox->clear();
    for (const corvane::CUser* user : all) {
        const bool mayConfigure =
            user->VerifyPermission(corvane::Permission::LocalParamConfig, -1, -1, std::string(), std::string());
        m_ui.pUserComboBox->AddItem(CorvaGUIToolkit::ConvertToUnicode(user->GetName()), QString(), mayConfigure);
    }
    if (const corvane::CUser* last = users->FindLastLoginUser()) {
        const int index = m_ui.pUserComboBox->findText(CorvaGUIToolkit::ConvertToUnicode(last->GetName()),
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_ui.pUserComboBox->setCurrentIndex(index);
    }
}

void CUserLoginMgr::LoadNVRParams()
{
    m_ui.m_pEditUserName->clear();
    if (CStartUpObject::IsFirstTimeLogin())
        m_ui.m_pEditUserName->setText(QStringLiteral("admin"));
    m_ui.pPassword->clear();
    if (const corvane::CSystemConfig* config =
            Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig())
        m_ui.m_pChkAutoLogin->setChecked(config->IsEnableAutoLogin());
}

bool CUserLoginMgr::Login()
{
    CParam param;
    if (!MakeParam(m_ui.pUserComboBox->currentText(), param) || !m_login.Login(param)) {
        m_ui.pPassword->clear();
        return false;
    }
    SaveAutoLoginChoice();
    return true;
}

bool CUserLoginMgr::Switch()
{
    CParam param;
    if (!MakeParam(m_ui.pUserComboBox->currentText(), param) || !m_login.Switch(param))
        return false;
    SaveAutoLoginChoice();
    return true;
}
