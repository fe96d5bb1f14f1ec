#pragma once

#include <string>

namespace Foundry::FileUtil {

// The directory the client keeps its files in (its data directory), recorded
// once at start-up, as UTF-8 and ending in a separator.
void InitCurExeDirUtf8(const std::string& directory);
std::string GetCurExeDirUtf8();
std::string GetCurExeDir();

// Deletes the folder with everything in it (path in the local 8-bit
// encoding). Links inside are removed as links, never followed, so nothing
// outside the folder goes. True when nothing is left at the path.
bool DeleteDir(const std::string& path);

// Where a damaged file is kept for the operator: "<path>.damaged-<local date
// and time to the second>", numbered on ("-2", "-3", ...) while a file of that
// name is there, so a second damage within the same second keeps the first.
std::string DamagedName(const std::string& path);

}  // namespace Foundry::FileUtil
