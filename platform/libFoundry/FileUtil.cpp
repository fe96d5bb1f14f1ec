#include "libFoundry/FileUtil.h"

#include <mutex>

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

}  // namespace Foundry::FileUtil
