#pragma once

#include <string>

#include "Rowkeep/FileCheck.h"

namespace corvane {

using DBFileState = Rowkeep::FileFound;
using DBFileCheckResult = Rowkeep::FileCheck;

// The check of a database file that the data library's looks share: only a
// file SQLite finds damaged is told so (Rowkeep::CheckFile). May run on any
// thread.
DBFileCheckResult CheckDatabaseFile(const std::string& path);

// Runs in every check from now on right before each statement it runs on the
// file at path, so that a test can change the file between the steps; none
// when empty. Any thread.
using DBFileCheckStepHook = Rowkeep::FileCheckStepHook;
void SetDBFileCheckStepHook(DBFileCheckStepHook hook);

}  // namespace corvane
