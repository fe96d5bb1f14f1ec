#include "Migrix/DBConversionToSystem.h"

namespace Migrix {

bool CDBConversionToSystem::FromNetSysToSystem(const std::string& earlier, const std::string& target)
{
    static const ConversionPlan plan{
        "SELECT DISTINCT COALESCE(UserName, '') FROM earlier.Users",
        {"INSERT INTO main.User (ID, Name, Password, Role, LoginTimes) "
         "SELECT u.UserID, c.Cipher, COALESCE(u.PasswordDigest, ''), u.UserLevel, u.LoginCount "
         "FROM earlier.Users AS u JOIN temp.CipherText AS c "
         "ON c.Plain = COALESCE(u.UserName, '')"},
        // The rights name the accounts: an account must not keep the rights
        // another client gave the account of its ID.
        {"User", "UserPermission"}};
    return Convert(earlier, target, plan);
}

}  // namespace Migrix
