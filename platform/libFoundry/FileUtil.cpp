#include "libFoundry/FileUtil.h"

#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Foundry::FileUtil {

namespace {
std::mutex g_directoryMutex;
std::string g_directory;
}  // namespace

void InitCurExeDirUtf8(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(g_directoryMutex);
    g_directory = directory;
    if (!g_directory.empty() && g_directory.back() != '/')
        g_directory += '/';
}

std::string GetCurExeDirUtf8()
{
    std::lock_guard<std::mutex> lock(g_directoryMutex);
    return g_directory;
}

std::string GetCurExeDir()
{
    return GetCurExeDirUtf8();
}

bool DeleteDir(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error && !std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string DamagedName(const std::string& path)
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string dated = path + ".damaged-" + stamp;
    std::string name = dated;
    std::error_code error;
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(name, error)); ++number)
        name = dated + '-' + std::to_string(number);
    return name;
}

}  // namespace Foundry::FileUtil
