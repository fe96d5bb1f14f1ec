#pragma once

#include <string>

namespace corvane {

enum class DBFileState
{
    Missing,
    Sound,
    NotADatabase,   // its header or schema cannot be read
    DamagedInside,  // readable, but the quick check finds faults
};

struct DBInspection
{
    DBFileState state;
    std::string fault;  // what SQLite said, when the file is not sound
};

// Opens the file read only, so that looking at a damaged file never changes
// it, and runs SQLite's quick check. Logs nothing: the caller says what it
// found. Safe on any thread.
DBInspection InspectDatabase(const std::string& path);

}  // namespace corvane
