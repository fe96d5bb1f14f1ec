#include "logical/System/StoredPassword.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <openssl/evp.h>

#include "libFoundry/Encrypt.h"
#include "libFoundry/StringUtil.h"
#include "support/FewPasswordRounds.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace stored_password_test {

using StoredPassword::Match;

// PBKDF2-HMAC-SHA256 of "passwd" with salt "salt" and one round, the first 32
// bytes of the published test vector.
constexpr char kVectorHash[] = "VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=";
constexpr char kVectorSalt[] = "c2FsdA==";  // "salt"
const std::string kVector = std::string("pbkdf2-sha256$1$") + kVectorSalt + "$" + kVectorHash;
// A login digest as earlier clients stored it: 32 bytes in Base64.
const std::string kEarlierDigest = Foundry::Encrypt::Base64Encode(std::string(32, 'e'));
constexpr std::uint32_t kAccount = 9;
constexpr char kNoKnownForm[] =
    "ERROR Vexl The stored password of account 9 is of no known form; its login is refused.";

class StoredPasswordTest : public ::testing::Test
{
protected:
    CFewPasswordRounds m_rounds;
};

TEST_F(StoredPasswordTest, ANewValueNamesItsRoundsAndCarriesItsOwnSaltAndHash)
{
    const std::string stored = StoredPassword::Make("digest-1");
    const std::vector<std::string> parts = Foundry::StringUtil::SplitString(stored, "$");
    ASSERT_EQ(parts.size(), 4u) << stored;
    EXPECT_EQ(parts[0], "pbkdf2-sha256");
    EXPECT_EQ(parts[1], std::to_string(CFewPasswordRounds::kRounds));
    std::string salt, hash;
    ASSERT_TRUE(Foundry::Encrypt::Base64Decode(salt, parts[2]));
    ASSERT_TRUE(Foundry::Encrypt::Base64Decode(hash, parts[3]));
    EXPECT_EQ(salt.size(), 16u);
    EXPECT_EQ(hash.size(), 32u);
    EXPECT_EQ(StoredPassword::Check(stored, "digest-1", kAccount), Match::Matched);
    EXPECT_EQ(StoredPassword::Check(stored, "digest-2", kAccount), Match::Refused);
}

TEST_F(StoredPasswordTest, TheSameDigestIsStoredDifferentlyEachTime)
{
    const std::string first = StoredPassword::Make("same");
    const std::string second = StoredPassword::Make("same");
    EXPECT_NE(first, second);
    EXPECT_EQ(StoredPassword::Check(first, "same", kAccount), Match::Matched);
    EXPECT_EQ(StoredPassword::Check(second, "same", kAccount), Match::Matched);
}

TEST_F(StoredPasswordTest, ValuesAreCheckedWithTheRoundsTheyName)
{
    const std::string stored = StoredPassword::Make("digest");
    StoredPassword::SetRounds(CFewPasswordRounds::kRounds * 2);
    EXPECT_EQ(StoredPassword::Check(stored, "digest", kAccount), Match::Matched);
    const std::string doubled = "$" + std::to_string(CFewPasswordRounds::kRounds * 2) + "$";
    EXPECT_NE(StoredPassword::Make("digest").find(doubled), std::string::npos);
}

TEST_F(StoredPasswordTest, RoundsAreHeldToTheirBounds)
{
    StoredPassword::SetRounds(0);
    EXPECT_EQ(StoredPassword::Rounds(), 1u);
    StoredPassword::SetRounds(StoredPassword::kMaxRounds + 1);
    EXPECT_EQ(StoredPassword::Rounds(), StoredPassword::kMaxRounds);
}

struct CheckCase
{
    const char* what;
    std::string stored;
    std::string digest;
    Match expected;
    bool logged;  // the error of a value of no known form
};

TEST_F(StoredPasswordTest, StoredValuesMatchByTheirFormAndAnyOtherTextIsRefusedAndLogged)
{
    const std::string head = "pbkdf2-sha256$";
    const std::string tail = std::string("$") + kVectorSalt + "$" + kVectorHash;
    const CheckCase cases[] = {
        {"the published vector", kVector, "passwd", Match::Matched, false},
        {"the vector with another password", kVector, "passwe", Match::Refused, false},
        {"the earlier form with its digest", kEarlierDigest, kEarlierDigest, Match::MatchedEarlierForm, false},
        {"the earlier form with another digest", kEarlierDigest, kEarlierDigest.substr(1) + "A", Match::Refused,
         false},
        {"the earlier form with a longer digest", kEarlierDigest, kEarlierDigest + "A", Match::Refused, false},
        {"an empty value", "", "passwd", Match::Refused, true},
        {"another scheme", "pbkdf2-sha1$1" + tail, "passwd", Match::Refused, true},
        {"a part missing", head + "1$" + kVectorHash, "passwd", Match::Refused, true},
        {"a part too many", kVector + "$x", "passwd", Match::Refused, true},
        {"no rounds", head + tail, "passwd", Match::Refused, true},
        {"rounds of 0", head + "0" + tail, "passwd", Match::Refused, true},
        {"negative rounds", head + "-1" + tail, "passwd", Match::Refused, true},
        {"rounds with a sign", head + "+1" + tail, "passwd", Match::Refused, true},
        {"rounds not a number", head + "1x" + tail, "passwd", Match::Refused, true},
        {"rounds past the bound", head + "10000001" + tail, "passwd", Match::Refused, true},
        {"rounds past 32 bits", head + "4294967296" + tail, "passwd", Match::Refused, true},
        {"an empty salt", head + "1$$" + kVectorHash, "passwd", Match::Refused, true},
        {"a salt not in Base64", head + "1$sa!t$" + kVectorHash, "passwd", Match::Refused, true},
        {"a short hash", head + "1$" + kVectorSalt + "$" + Foundry::Encrypt::Base64Encode(std::string(31, 'h')),
         "passwd", Match::Refused, true},
        {"44 characters not in Base64", std::string(44, '*'), std::string(44, '*'), Match::Refused, true},
        {"a bare digest of another length", Foundry::Encrypt::Base64Encode(std::string(20, 'e')),
         Foundry::Encrypt::Base64Encode(std::string(20, 'e')), Match::Refused, true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_EQ(StoredPassword::Check(c.stored, c.digest, kAccount), c.expected);
        EXPECT_EQ(log.Contains(kNoKnownForm), c.logged) << log.Text();
        if (!c.stored.empty()) {
            EXPECT_FALSE(log.Contains(c.stored)) << "a stored value is never logged";
        }
    }
}

struct LibraryCase
{
    const char* what;
    std::size_t digestBytes;
    std::size_t saltBytes;
    std::uint32_t rounds;
};

// The stored value OpenSSL's own PBKDF2 makes of that digest, salt and rounds.
std::string LibraryValue(const std::string& digest, const std::string& salt, std::uint32_t rounds)
{
    std::string hash(32, '\0');
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(digest.data(), int(digest.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                                int(salt.size()), int(rounds), EVP_sha256(), int(hash.size()),
                                reinterpret_cast<unsigned char*>(hash.data())),
              1);
    return "pbkdf2-sha256$" + std::to_string(rounds) + "$" + Foundry::Encrypt::Base64Encode(salt) + "$" +
           Foundry::Encrypt::Base64Encode(hash);
}

TEST_F(StoredPasswordTest, ChecksAgreeWithTheLibrarysPbkdf2)
{
    const LibraryCase cases[] = {
        {"an empty digest", 0, 16, 3},
        {"a login digest", 44, 16, 1000},
        {"one round", 44, 16, 1},
        {"two rounds", 44, 16, 2},
        {"a digest of one HMAC block", 64, 16, 5},
        {"a digest longer than a block, hashed first", 65, 16, 5},
        {"a long digest", 200, 16, 5},
        {"a one-byte salt", 44, 1, 5},
        {"the longest salt", 44, 64, 5},
    };
    for (const LibraryCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string digest(c.digestBytes, '\0');
        for (std::size_t i = 0; i < digest.size(); ++i)
            digest[i] = char('!' + i % 90);
        const std::string salt(c.saltBytes, 's');
        const std::string stored = LibraryValue(digest, salt, c.rounds);
        EXPECT_EQ(StoredPassword::Check(stored, digest, kAccount), Match::Matched);
        EXPECT_EQ(StoredPassword::Check(stored, digest + "x", kAccount), Match::Refused);
    }
}

struct RecentCheck
{
    int stored;  // index into the test's stored values
    const char* digest;
    Match expected;
};

struct RecentMatchCase
{
    const char* what;
    std::vector<RecentCheck> checks;
};

// A kept match must answer exactly as a fresh check would, whatever follows it.
TEST_F(StoredPasswordTest, AKeptMatchAnswersTheNextCheckAsAFreshCheckWould)
{
    const std::string stored[] = {StoredPassword::Make("first"), StoredPassword::Make("second"), kEarlierDigest};
    const RecentMatchCase cases[] = {
        {"the same digest twice", {{0, "first", Match::Matched}, {0, "first", Match::Matched}}},
        {"another digest after a match", {{0, "first", Match::Matched}, {0, "firsT", Match::Refused}}},
        {"a digest one character longer", {{0, "first", Match::Matched}, {0, "first!", Match::Refused}}},
        {"the digest against another stored value",
         {{0, "first", Match::Matched}, {1, "first", Match::Refused}, {1, "second", Match::Matched}}},
        {"a refusal keeps nothing", {{0, "second", Match::Refused}, {0, "second", Match::Refused}}},
        {"a match kept over a refusal is gone",
         {{0, "first", Match::Matched}, {1, "first", Match::Refused}, {0, "first", Match::Matched}}},
        {"three checks in a row", {{0, "first", Match::Matched}, {0, "first", Match::Matched},
                                   {0, "first", Match::Matched}}},
        {"the earlier form after a match",
         {{0, "first", Match::Matched}, {2, kEarlierDigest.c_str(), Match::MatchedEarlierForm},
          {2, "first", Match::Refused}}},
    };
    for (const RecentMatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoredPassword::CRecentMatch recent;
        for (const RecentCheck& check : c.checks)
            EXPECT_EQ(recent.Check(stored[check.stored], check.digest, kAccount), check.expected);
    }
}

}  // namespace stored_password_test
}  // namespace corvane::test
