// One login check at the rounds new passwords are stored with: the salted
// hash alone, and a whole login of an account from table User (the hash, the
// constant-time comparison and the login count written to the row). The
// login window checks once before it logs in, so a login there costs two.
#include <memory>
#include <string>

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

void BM_UserLogin(benchmark::State& state)
{
    for (auto _ : state) {
        if (!g_users->UserLogin("root", kDigest))
            state.SkipWithError("the login was refused");
    }
}

BENCHMARK(BM_HashCheck)->Unit(benchmark::kMillisecond);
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
