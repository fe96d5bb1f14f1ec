#pragma once

#include <string>

namespace corvane {

// A login as the entity tables store it: user name and password each
// encrypted under the process-wide AES parameters, as Base64 text. Failures
// are logged without the secret.
class LoginCipher
{
public:
    // Both texts or neither: false, with nothing to store, when either fails.
    static bool Encode(const std::string& userName, const std::string& password, std::string& storedName,
                       std::string& storedPwd);
    // False when either stored text does not decrypt; the row is then not usable.
    static bool Decode(const std::string& storedName, const std::string& storedPwd, std::string& userName,
                       std::string& password);
};

}  // namespace corvane
