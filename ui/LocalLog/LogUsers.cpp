#include "ui/LocalLog/LogUsers.h"

#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

namespace Corvane {

std::vector<unsigned int> SearchableUserIDs()
{
    std::vector<unsigned int> ids;
    corvane::CUserConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    std::vector<corvane::CUser*> users;
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!login || !config->GetAllUsers(users))
        return ids;
    for (const corvane::CUser* user : users) {
        if (user->GetRole() > login->GetRole())
            ids.push_back(user->GetID());
    }
    ids.push_back(login->GetID());
    return ids;
}

}  // namespace Corvane
