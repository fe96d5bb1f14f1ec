#pragma once

#include <string>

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
        // Writes into a journal fail with an I/O error: a change of a
        // transaction fails once it reaches a page not journalled yet.
        JournalWriteError,
        // Locks cannot be taken: a transaction cannot even begin.
        LockError,
        // Another holds every lock: each lock waits out the busy timeout,
        // at once (the disk's sleeps take no time), and fails busy.
        Busy,
        // A database file cannot be opened.
        CannotOpen,
        // The system refuses to let a database file be written, as it does a
        // file of another user or of a read-only mount, also to the superuser
        // who may run the tests: a database opened meanwhile gets its file
        // for reading only and keeps it so; asked, the disk says its files
        // cannot be written. Files open before write as usual.
        ReadOnly,
    };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Set(Fault fault);

    // What of one file fails under FailFile.
    enum class Part
    {
        // Its openings and reads, as a failing disk or a lack of memory fails them.
        OpenAndRead,
        // The maps of its shared memory: its "-shm" cannot be opened.
        SharedMemory,
    };
    // From now on that part of the database file at path fails with SQLite's
    // result code `code`, until the next FailFile; SQLITE_OK for none. Other
    // files go on as usual; beside the fault of Set.
    void FailFile(const std::string& path, int code, Part part = Part::OpenAndRead);
};

}  // namespace corvane::test
