#pragma once

namespace corvane::test {

// A disk that fails on request, for the databases opened while one exists:
// it is SQLite's default file system from construction to destruction, and
// passes everything on to the real one until a fault is set. A database
// opened through it keeps using it after it is gone, without faults. One at
// a time; any thread.
class FaultyDisk
{
public:
    enum class Fault
    {
        None,
        // Every write fails with SQLITE_FULL, the journal's too: the first
        // change of a transaction fails already.
        Full,
        // Writes into the database file itself fail with SQLITE_FULL; the
        // journal is written, so a transaction takes its changes and fails
        // when it commits.
        FullAtCommit,
        // Writes into the database file fail with an I/O error.
        WriteError,
        // Locks cannot be taken: a transaction cannot even begin.
        LockError,
    };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Set(Fault fault);
};

}  // namespace corvane::test
