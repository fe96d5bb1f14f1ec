#pragma once

#include <string>

namespace Foundry::FileUtil {

// The directory the client keeps its files in (its data directory), recorded
// once at start-up, as UTF-8 and ending in a separator.
void InitCurExeDirUtf8(const std::string& directory);
std::string GetCurExeDirUtf8();
std::string GetCurExeDir();

}  // namespace Foundry::FileUtil
