#pragma once

// The maker's network utility library, which the device libraries load their
// helper libraries through. In this stand-in every call is journalled in the
// simulated device site and takes the outcome a test scripted for it.

// Library load path of one kind of helper library.
constexpr int NUTILS_LIB_PATH_SYSTEM = 9;  // the system's shared libraries

bool NUtils_Init();
bool NUtils_Fini();
bool NUtils_SetLibLoadPath(int kind, const char* path);
// Its own log, as NVX_SetLogToFile: level 0 (off) to 3, directory, auto-delete.
bool NUtils_SetLogToFile(int level, const char* directory, bool autoDelete);
