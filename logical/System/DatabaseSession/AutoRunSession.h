#pragma once

namespace corvane {

// Table AutoRun of the system database: whether the client starts with the
// system, in at most one row.
class AutoRunSession
{
public:
    // The last row wins; with no row the flag keeps the caller's value.
    static bool GetAutoRunCfg(bool& enable);
    // Replaces the row in one transaction; false when it was not replaced.
    static bool SetAutoRunCfg(bool enable);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
