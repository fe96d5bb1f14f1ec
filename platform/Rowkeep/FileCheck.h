#pragma once

#include <functional>
#include <string>

namespace Rowkeep {

// What a look at a database file finds. Only NotADatabase and DamagedInside
// say that the file is damaged; Held and Unreadable say nothing of what it
// holds, so a file found so is to be left as it is.
enum class FileFound
{
    Missing,
    Sound,
    NotADatabase,   // its header or schema cannot be read, or it is no file
    Held,           // another program holds it past the busy timeout
    DamagedInside,  // readable, but the quick check finds faults
    Unreadable,     // a disk fault, no memory, a companion that cannot be opened
};

struct FileCheck
{
    FileFound state;
    std::string fault;  // SQLite's message, or the system's, when the file is not sound
};

// Opens the file read only, so that a damaged file is never changed by
// looking at it, reads its schema and runs SQLite's quick check on it.
// Writes no log line; callers log what they make of the result. Any thread.
FileCheck CheckFile(const std::string& path);

// Runs in every check from now on right before each statement it runs on the
// file at path, so that a test can change the file between the steps; none
// when empty. Any thread.
using FileCheckStepHook = std::function<void(const std::string& path, const std::string& statement)>;
void SetFileCheckStepHook(FileCheckStepHook hook);

}  // namespace Rowkeep
