#include "ui/CorvaApplication/LoggedInUser.h"

#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"

namespace Corvane {

corvane::CUser* LoggedInUser()
{
    corvane::CUserConfig* users = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    return users ? users->GetLoginUser() : nullptr;
}

}  // namespace Corvane
