#include "ui/UserManage/CorvaneUserLogin.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

using CorvaGUIToolkit::ConvertFromUnicode;
using CorvaGUIToolkit::ConvertToUnicode;

namespace {

corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

}  // namespace

CCorvaneUserLogin::CCorvaneUserLogin(QObject* parent) : CUserLogin(parent) {}

bool CCorvaneUserLogin::Login(CParam& param)
{
    return LoginAs(ConvertFromUnicode(param.strUserName), ConvertFromUnicode(param.strPassword));
}

bool CCorvaneUserLogin::AutoLogin()
{
    corvane::CUserConfig* users = UserConfig();
    return users && users->LoginLastUser() && Welcome();
}

bool CCorvaneUserLogin::Switch(CParam& param)
{
    corvane::CUserConfig* users = UserConfig();
    const corvane::CUser* current = users ? users->GetLoginUser() : nullptr;
    if (!current)
        return false;
    if (param.strUserName == ConvertToUnicode(current->GetName()))
        return true;
    std::uint32_t id = 0;
    if (!users->CheckUser(id, ConvertFromUnicode(param.strUserName), ConvertFromUnicode(param.strPassword)))
        return false;
    if (!UserAcceptSwitch())
        return false;
    // The entry names the user who leaves, so it goes before the login.
    WriteSystemLog(corvane::SystemLogStruct::UserLogout);
    return Login(param);
}

bool CCorvaneUserLogin::UnLock(CParam& param)
{
    corvane::CUserConfig* users = UserConfig();
    const corvane::CUser* locker = users ? users->GetLoginUser() : nullptr;
    if (!locker)
        return false;
    const std::string name = ConvertFromUnicode(param.strUserName);
    const corvane::CUser* user = users->FindUserByName(name);
    std::uint32_t id = 0;
    // One notice for every refusal, so that it does not tell which check failed.
    if (!user || !users->CheckUser(id, name, ConvertFromUnicode(param.strPassword)) ||
        user->GetRole() > locker->GetRole()) {
        ShowNotice(tr("Incorrect username or password, please try again."));
        return false;
    }
    if (user->GetName() == locker->GetName())
        return true;
    return Switch(param);
}

bool CCorvaneUserLogin::LoginAs(const std::string& name, const std::string& digest)
{
    corvane::CUserConfig* users = UserConfig();
    return users && users->UserLogin(name, digest) && Welcome();
}

bool CCorvaneUserLogin::Welcome()
{
    UpdatePermission();
    WriteSystemLog(corvane::SystemLogStruct::UserLogin);
    return true;
}

void CCorvaneUserLogin::ShowNotice(const QString& text) const
{
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, m_pParent, false, false, false);
}

void CCorvaneUserLogin::WriteSystemLog(std::int32_t kind)
{
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        controller->WriteSystemLog(kind);
}
