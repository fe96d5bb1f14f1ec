#pragma once

#include <string>

// The strength of a password for an account name, as 8-bit texts: 0 when
// the console does not accept it, else 1 (weak) to 3 (strong). Accepted are
// 8 to 16 characters of at least two kinds (digits, lower-case letters,
// upper-case letters, others) that are neither the name nor the name
// reversed; each further kind adds a level.
namespace Foundry::EncryptLevel {

int GetEnCryptLevel(const std::string& name, const std::string& password);

}  // namespace Foundry::EncryptLevel
