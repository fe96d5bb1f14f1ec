#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace corvane {

// How table User keeps an account's password: PBKDF2-HMAC-SHA256 over the
// login digest (CUserConfig::PasswordDigest of the typed password) with a
// random salt of its own, written "pbkdf2-sha256$<rounds>$<salt>$<hash>" with
// salt and hash in Base64, so that a later client can raise the rounds while
// stored values keep theirs. Earlier clients stored the login digest itself;
// that form still matches until the account's next login replaces it.
namespace StoredPassword {

// The rounds of a new stored value: one check takes about 0.07 s on one
// current core, so a window that checks a password before it logs in (two or
// three checks) still answers within 0.3 s.
constexpr std::uint32_t kDefaultRounds = 150000;
// A stored value that claims more is refused: it would hold a login for
// seconds.
constexpr std::uint32_t kMaxRounds = 10000000;

enum class Match
{
    Refused,
    Matched,
    // The earlier, unsalted form: to be replaced by a new stored value.
    MatchedEarlierForm,
};

// The rounds new stored values are made with, process-wide; held to 1 to
// kMaxRounds. Tests lower them.
void SetRounds(std::uint32_t rounds);
std::uint32_t Rounds();

// A new stored value of the login digest; empty, logged, when no random salt
// or no hash could be had.
std::string Make(const std::string& digest);

// Whether the login digest matches the stored value, compared in constant
// time. A stored value of neither form is refused with a logged error naming
// the account; no stored value or digest is ever logged.
Match Check(const std::string& stored, const std::string& digest, std::uint32_t accountID);

// Check, where the check just before it matched the same digest against the
// same stored value: a window checks a password and then logs in with it, and
// the second check need not hash again. The kept match serves the next check
// only and is wiped then; any thread.
class CRecentMatch
{
public:
    CRecentMatch() = default;
    ~CRecentMatch();
    CRecentMatch(const CRecentMatch&) = delete;
    CRecentMatch& operator=(const CRecentMatch&) = delete;

    Match Check(const std::string& stored, const std::string& digest, std::uint32_t accountID);

private:
    void ForgetNTS();

    std::mutex m_mutex;
    std::string m_strStored;
    std::string m_strDigest;
};

}  // namespace StoredPassword

}  // namespace corvane
