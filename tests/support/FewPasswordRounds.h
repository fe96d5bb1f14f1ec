#pragma once

#include <cstdint>

#include "logical/System/StoredPassword.h"

namespace corvane::test {

// New stored passwords take few hashing rounds while it lives, so that tests
// that make accounts stay fast; stored values keep the rounds they name.
class CFewPasswordRounds
{
public:
    static constexpr std::uint32_t kRounds = 16;

    explicit CFewPasswordRounds(std::uint32_t rounds = kRounds) : m_previous(StoredPassword::Rounds())
    {
        StoredPassword::SetRounds(rounds);
    }
    ~CFewPasswordRounds() { StoredPassword::SetRounds(m_previous); }
    CFewPasswordRounds(const CFewPasswordRounds&) = delete;
    CFewPasswordRounds& operator=(const CFewPasswordRounds&) = delete;

private:
    const std::uint32_t m_previous;
};

}  // namespace corvane::test
