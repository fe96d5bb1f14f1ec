#include "ui/UserManage/CorvaneRegist.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

CCorvaneRegist::CCorvaneRegist(QObject* parent) : CCorvaneUserLogin(parent) {}

bool CCorvaneRegist::Regist(CParam& param)
{
    corvane::CUserConfig* users = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    if (!users)
        return false;
    const std::string digest = CorvaGUIToolkit::ConvertFromUnicode(param.strPassword);
    const corvane::CUser* user =
        users->CreateUser(CorvaGUIToolkit::ConvertFromUnicode(param.strUserName), digest, corvane::UserRole::SuperUser);
    if (!user) {
        ShowNotice(tr("Create Super Admin Failed."));
        return false;
    }
    // The stored name may be cut to the table's width: log in as stored.
    return LoginAs(user->GetName(), digest);
}
