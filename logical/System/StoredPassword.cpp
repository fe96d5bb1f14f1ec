#include "logical/System/StoredPassword.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <iterator>
#include <optional>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/Loggers.h"

namespace corvane::StoredPassword {

namespace {

using corvane::loggers::kLogical;

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr char kSeparator[] = "$";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kMaxSaltBytes = 64;
constexpr std::size_t kHashBytes = 32;
// The earlier form: the login digest itself, 32 bytes in Base64.
constexpr std::size_t kEarlierFormLength = 44;

std::atomic<std::uint32_t> g_rounds{kDefaultRounds};

struct Parsed
{
    std::uint32_t rounds = 0;
    std::string salt;
    std::string hash;
};

std::optional<std::uint32_t> ParseRounds(const std::string& text)
{
    std::uint32_t rounds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, rounds);
    if (text.empty() || error != std::errc() || stop != end || rounds < 1 || rounds > kMaxRounds)
        return std::nullopt;
    return rounds;
}

// The parts of a stored value of the current form; nullopt for any other text.
std::optional<Parsed> Parse(const std::string& stored)
{
    const std::vector<std::string> parts = Foundry::StringUtil::SplitString(stored, kSeparator);
    if (parts.size() != 4 || parts[0] != kScheme)
        return std::nullopt;
    Parsed parsed;
    const std::optional<std::uint32_t> rounds = ParseRounds(parts[1]);
    if (!rounds || !Foundry::Encrypt::Base64Decode(parsed.salt, parts[2]) ||
        !Foundry::Encrypt::Base64Decode(parsed.hash, parts[3]))
        return std::nullopt;
    if (parsed.salt.empty() || parsed.salt.size() > kMaxSaltBytes || parsed.hash.size() != kHashBytes)
        return std::nullopt;
    parsed.rounds = *rounds;
    return parsed;
}

bool IsEarlierForm(const std::string& stored)
{
    std::string bytes;
    return stored.size() == kEarlierFormLength && Foundry::Encrypt::Base64Decode(bytes, stored) &&
           bytes.size() == kHashBytes;
}

// The HMAC's inner and outer SHA-256 states are made once and copied for each
// round: the same bytes as PKCS5_PBKDF2_HMAC, which sets its HMAC up anew for
// every round through copies of provider contexts and so takes three to four
// times as long. After the first round every message is the 32-byte MAC before
// it, so the inner and the outer hash each end in one block of known padding:
// a round compresses those two blocks and nothing else. SHA-256's own context
// is only deprecated for new code that has the EVP interface instead; that
// interface is the slow copy.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class CPbkdf2Sha256
{
public:
    // One 32-byte block of PBKDF2-HMAC-SHA256.
    bool Derive(const std::string& password, const std::string& salt, std::uint32_t rounds, unsigned char* out)
    {
        if (!Key(password))
            return false;
        static const unsigned char kFirstBlock[] = {0, 0, 0, 1};
        unsigned char mac[kHashBytes];
        SHA256_CTX round = m_inner;
        bool done = SHA256_Update(&round, salt.data(), salt.size()) == 1 &&
                    SHA256_Update(&round, kFirstBlock, sizeof(kFirstBlock)) == 1 && Finish(round, mac);
        std::copy(mac, mac + kHashBytes, out);
        unsigned char block[kBlockBytes];
        StartLastBlock(block);
        for (std::uint32_t i = 1; i < rounds && done; ++i) {
            std::copy(mac, mac + kHashBytes, block);
            Compress(m_inner, block, round);
            StoreHash(round, block);
            Compress(m_outer, block, round);
            StoreHash(round, mac);
            for (std::size_t b = 0; b < kHashBytes; ++b)
                out[b] ^= mac[b];
        }
        OPENSSL_cleanse(mac, sizeof(mac));
        OPENSSL_cleanse(block, sizeof(block));
        OPENSSL_cleanse(&round, sizeof(round));
        return done;
    }

    ~CPbkdf2Sha256()
    {
        OPENSSL_cleanse(&m_inner, sizeof(m_inner));
        OPENSSL_cleanse(&m_outer, sizeof(m_outer));
    }

private:
    static constexpr std::size_t kBlockBytes = 64;

    bool Key(const std::string& password)
    {
        unsigned char key[kBlockBytes] = {};
        if (password.size() > sizeof(key))
            SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key);
        else
            std::copy(password.begin(), password.end(), key);
        unsigned char inner[kBlockBytes];
        unsigned char outer[kBlockBytes];
        for (std::size_t i = 0; i < sizeof(key); ++i) {
            inner[i] = key[i] ^ 0x36;
            outer[i] = key[i] ^ 0x5c;
        }
        const bool made = SHA256_Init(&m_inner) == 1 && SHA256_Update(&m_inner, inner, sizeof(inner)) == 1 &&
                          SHA256_Init(&m_outer) == 1 && SHA256_Update(&m_outer, outer, sizeof(outer)) == 1;
        OPENSSL_cleanse(key, sizeof(key));
        OPENSSL_cleanse(inner, sizeof(inner));
        OPENSSL_cleanse(outer, sizeof(outer));
        return made;
    }

    // The padding after a 32-byte message that follows the 64-byte key
    // block: the end mark, zeros and the bit length of the 96 bytes hashed.
    static void StartLastBlock(unsigned char* block)
    {
        constexpr std::uint64_t kHashedBits = (kBlockBytes + kHashBytes) * 8;
        std::fill(block + kHashBytes, block + kBlockBytes, 0);
        block[kHashBytes] = 0x80;
        for (std::size_t b = 0; b < 8; ++b)
            block[kBlockBytes - 1 - b] = static_cast<unsigned char>(kHashedBits >> (8 * b));
    }

    // The keyed state after one more block, in round.
    static void Compress(const SHA256_CTX& keyed, const unsigned char* block, SHA256_CTX& round)
    {
        std::copy(std::begin(keyed.h), std::end(keyed.h), std::begin(round.h));
        SHA256_Transform(&round, block);
    }

    // The state's words as the hash's bytes, big-endian.
    static void StoreHash(const SHA256_CTX& round, unsigned char* hash)
    {
        for (std::size_t word = 0; word < std::size(round.h); ++word) {
            for (std::size_t b = 0; b < 4; ++b)
                hash[4 * word + b] = static_cast<unsigned char>(round.h[word] >> (24 - 8 * b));
        }
    }

    // Ends the inner hash in round and writes the HMAC to mac.
    bool Finish(SHA256_CTX& round, unsigned char* mac) const
    {
        if (SHA256_Final(mac, &round) != 1)
            return false;
        round = m_outer;
        return SHA256_Update(&round, mac, kHashBytes) == 1 && SHA256_Final(mac, &round) == 1;
    }

    SHA256_CTX m_inner{};
    SHA256_CTX m_outer{};
};
#pragma GCC diagnostic pop

// Empty when OpenSSL fails.
std::string Hash(const std::string& digest, const std::string& salt, std::uint32_t rounds)
{
    std::string hash(kHashBytes, '\0');
    if (!CPbkdf2Sha256().Derive(digest, salt, rounds, reinterpret_cast<unsigned char*>(hash.data()))) {
        FOUNDRY_LOG_ERROR(kLogical, "A password hash could not be computed.");
        return {};
    }
    return hash;
}

bool SameBytes(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void SetRounds(std::uint32_t rounds)
{
    g_rounds = std::clamp<std::uint32_t>(rounds, 1, kMaxRounds);
}

std::uint32_t Rounds()
{
    return g_rounds;
}

std::string Make(const std::string& digest)
{
    std::string salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1) {
        FOUNDRY_LOG_ERROR(kLogical, "No random salt for a password could be had.");
        return {};
    }
    const std::uint32_t rounds = Rounds();
    const std::string hash = Hash(digest, salt, rounds);
    if (hash.empty())
        return {};
    return std::string(kScheme) + kSeparator + std::to_string(rounds) + kSeparator +
           Foundry::Encrypt::Base64Encode(salt) + kSeparator + Foundry::Encrypt::Base64Encode(hash);
}

Match Check(const std::string& stored, const std::string& digest, std::uint32_t accountID)
{
    if (const std::optional<Parsed> parsed = Parse(stored)) {
        const std::string hash = Hash(digest, parsed->salt, parsed->rounds);
        return !hash.empty() && SameBytes(hash, parsed->hash) ? Match::Matched : Match::Refused;
    }
    if (IsEarlierForm(stored))
        return SameBytes(stored, digest) ? Match::MatchedEarlierForm : Match::Refused;
    FOUNDRY_LOG_ERROR(kLogical, "The stored password of account %u is of no known form; its login is refused.",
                      accountID);
    return Match::Refused;
}

CRecentMatch::~CRecentMatch()
{
    ForgetNTS();
}

Match CRecentMatch::Check(const std::string& stored, const std::string& digest, std::uint32_t accountID)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool kept = !m_strStored.empty() && m_strStored == stored && SameBytes(m_strDigest, digest);
        ForgetNTS();
        if (kept)
            return Match::Matched;
    }
    const Match match = StoredPassword::Check(stored, digest, accountID);
    if (match == Match::Matched) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ForgetNTS();
        m_strStored = stored;
        m_strDigest = digest;
    }
    return match;
}

void CRecentMatch::ForgetNTS()
{
    OPENSSL_cleanse(m_strDigest.data(), m_strDigest.size());
    m_strDigest.clear();
    m_strStored.clear();
}

}  // namespace corvane::StoredPassword
