#include "ui/CorvaApplication/StartUpObject.h"

#include <vector>

#include <QDialog>

#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/UserLoginWnd.h"
#include "ui/UserManage/UserRegisterWnd.h"

namespace {

bool g_bNoUserExisted = false;

corvane::CSystemManager* SystemManager()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance();
}

}  // namespace

CStartUpObject::CStartUpObject(QObject* parent) : QObject(parent) {}

bool CStartUpObject::IsFirstTimeLogin()
{
    if (g_bNoUserExisted)
        return true;
    const corvane::CUserConfig* users = SystemManager()->GetUserConfig();
    if (!users)
        return true;
    std::vector<corvane::CUser*> all;
    users->GetAllUsers(all);
    if (!all.empty())
        return false;
    g_bNoUserExisted = true;
    return true;
}

bool CStartUpObject::StartUp(bool)
{
    if (!SystemManager()->GetSystemConfig())
        return false;
    return IsFirstTimeLogin() ? Register() : Login();
}

bool CStartUpObject::Register()
{
    CUserRegisterWnd window(nullptr);
    PauseSplash();
    if (window.exec() != QDialog::Accepted)
        return false;
    RestoreSplash();
    return true;
}

bool CStartUpObject::Login()
{
    CUserLoginWnd window(nullptr);
    if (SystemManager()->GetSystemConfig()->IsEnableAutoLogin())
        return window.AutoLogin();
    PauseSplash();
    if (window.exec() != QDialog::Accepted)
        return false;
    RestoreSplash();
    return true;
}
