#include "libFoundry/FileUtil.h"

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

}  // namespace Foundry::FileUtil
