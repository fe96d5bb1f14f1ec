#include "logical/Entity/DatabaseSession/LoginCipher.h"

#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane {

namespace {

using corvane::loggers::kDatabase;

}  // namespace

bool LoginCipher::Encode(const std::string& userName, const std::string& password, std::string& storedName,
                         std::string& storedPwd)
{
    if (!Foundry::Encrypt::Base64AndAESEncode(storedName, userName)) {
        FOUNDRY_LOG_ERROR(kDatabase, "The storage server name encode is failed!");
        return false;
    }
    if (!Foundry::Encrypt::Base64AndAESEncode(storedPwd, password)) {
        FOUNDRY_LOG_ERROR(kDatabase, "The storage server password encode is failed!");
        return false;
    }
    return true;
}

bool LoginCipher::Decode(const std::string& storedName, const std::string& storedPwd, std::string& userName,
                         std::string& password)
{
    if (!Foundry::Encrypt::AESBase64Decode(userName, storedName)) {
        FOUNDRY_LOG_ERROR(kDatabase, "The storage server name decode is failed!");
        return false;
    }
    if (!Foundry::Encrypt::AESBase64Decode(password, storedPwd)) {
        FOUNDRY_LOG_ERROR(kDatabase, "The storage server password decode is failed!");
        return false;
    }
    return true;
}

}  // namespace corvane
