// One login check at the rounds new passwords are stored with: the salted
// hash alone, beside OpenSSL's own PBKDF2 of the same rounds as its
// reference, and a whole login of an account from table User as the login
// window makes it (the check, then the login with the match kept from it,
// the constant-time comparison and the login count written to the row).
#include <memory>
#include <string>

#include <openssl/evp.h>

#include "BenchMain.h"
#include "logical/PublicInterface/UserRole.h"
#include "logical/System/StoredPassword.h"
#include "logical/System/UserConfig.h"

namespace {

const std::string kDigest = corvane::CUserConfig::PasswordDigest("Bench-pw#1");

std::unique_ptr<corvane::CUserConfig> g_users;

void BM_HashCheck(benchmark::State& state)
{
    const std::string stored = corvane::StoredPassword::Make(kDigest);
    for (auto _ : state) {
        if (corvane::StoredPassword::Check(stored, kDigest, 1) != corvane::StoredPassword::Match::Matched)
            state.SkipWithError("the password did not match");
    }
}

void BM_LibraryPbkdf2(benchmark::State& state)
{
    const std::string salt(16, 's');
    unsigned char hash[32];
    const int rounds = static_cast<int>(corvane::StoredPassword::Rounds());
    for (auto _ : state) {
        if (PKCS5_PBKDF2_HMAC(kDigest.data(), static_cast<int>(kDigest.size()),
                              reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                              rounds, EVP_sha256(), sizeof(hash), hash) != 1)
            state.SkipWithError("OpenSSL's PBKDF2 failed");
    }
}

void BM_UserLogin(benchmark::State& state)
{
    std::uint32_t id = 0;
    for (auto _ : state) {
        if (!g_users->CheckUser(id, "root", kDigest) || !g_users->UserLogin("root", kDigest))
            state.SkipWithError("the login was refused");
    }
}

BENCHMARK(BM_HashCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryPbkdf2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserLogin)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(
        argc, argv,
        [] {
            g_users = std::make_unique<corvane::CUserConfig>();
            g_users->InitConfig();
            g_users->CreateUser("root", kDigest, corvane::UserRole::SuperUser);
        },
        [] { g_users.reset(); });
}
