#pragma once

#include <functional>
#include <string>

namespace corvane {

enum class DBFileState
{
    Missing,
    Sound,
    NotADatabase,   // its header or schema cannot be read
    Held,           // another program holds it past the busy timeout
    DamagedInside,  // readable, but the quick check finds faults
};

struct DBFileCheckResult
{
    DBFileState state;
    std::string fault;  // SQLite's message when the file is not sound
};

// Opens the file read only, so that a damaged file is never changed by
// looking at it, and runs SQLite's quick check on it. Writes no log line;
// callers log what they make of the result. May run on any thread.
DBFileCheckResult CheckDatabaseFile(const std::string& path);

// Runs in every check from now on right before each statement it runs on the
// file at path, so that a test can change the file between the steps; none
// when empty. Any thread.
using DBFileCheckStepHook = std::function<void(const std::string& path, const std::string& statement)>;
void SetDBFileCheckStepHook(DBFileCheckStepHook hook);

}  // namespace corvane
