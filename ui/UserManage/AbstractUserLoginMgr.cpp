#include "ui/UserManage/AbstractUserLoginMgr.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/UserManage/UserLogin.h"
#include "ui_UserLoginWidget.h"

namespace {

// The operation-log kind "Local Param Config".
constexpr std::int32_t kLocalParamConfigLog = 1800;

corvane::CSystemConfig* SystemConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
}

}  // namespace

CAbstractUserLoginMgr::CAbstractUserLoginMgr(Ui::UserLoginWidget& form, QWidget* window) : m_ui(form), m_pWindow(window)
{
}

bool CAbstractUserLoginMgr::MakeParam(const QString& name, CParam& param) const
{
    if (!SystemConfig())
        return false;
    param = CParam{name, CUserLogin::PasswordDigest(m_ui.pPassword->text()), -1};
    return true;
}

void CAbstractUserLoginMgr::SaveAutoLoginChoice() const
{
    corvane::CSystemConfig* config = SystemConfig();
    const bool enable = m_ui.m_pChkAutoLogin->isChecked();
    if (!config || enable == config->IsEnableAutoLogin())
        return;
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        controller->WriteOtherLog(kLocalParamConfigLog);
    config->SetEnableAutoLogin(enable);
    if (!config->Save())
        FOUNDRY_LOG_ERROR("kelm", "dbError: the automatic-login option was not saved.");
}
