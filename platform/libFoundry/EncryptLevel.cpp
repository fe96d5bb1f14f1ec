#include "libFoundry/EncryptLevel.h"

#include <cctype>

namespace Foundry::EncryptLevel {

namespace {

constexpr std::size_t kMinLength = 8;
constexpr std::size_t kMaxLength = 16;
constexpr int kMinKinds = 2;

int CountKinds(const std::string& password)
{
    bool digit = false, lower = false, upper = false, other = false;
    for (const char c : password) {
        const unsigned char u = static_cast<unsigned char>(c);
        digit |= std::isdigit(u) != 0;
        lower |= std::islower(u) != 0;
        upper |= std::isupper(u) != 0;
        other |= !std::isalnum(u);
    }
    return int(digit) + int(lower) + int(upper) + int(other);
}

}  // namespace

int GetEnCryptLevel(const std::string& name, const std::string& password)
{
    if (password.size() < kMinLength || password.size() > kMaxLength)
        return 0;
    if (password == name || password == std::string(name.rbegin(), name.rend()))
        return 0;
    const int kinds = CountKinds(password);
    return kinds < kMinKinds ? 0 : kinds - kMinKinds + 1;
}

}  // namespace Foundry::EncryptLevel
