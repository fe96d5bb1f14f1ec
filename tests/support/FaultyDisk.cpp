#include "support/FaultyDisk.h"

#include <sqlite3.h>

#include <stdlib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace corvane::test {

namespace {

std::atomic<FaultyDisk::Fault> g_fault{FaultyDisk::Fault::None};

// The one file that fails under FailFile, by its full name as SQLite gives it.
std::mutex g_failingMutex;
std::string g_failingPath;
int g_failingCode = SQLITE_OK;
FaultyDisk::Part g_failingPart = FaultyDisk::Part::OpenAndRead;

sqlite3_vfs* RealVfs()
{
    static sqlite3_vfs* const real = sqlite3_vfs_find("unix");
    return real;
}

// A file of the faulty disk; the real file's own state follows it in the same block.
struct FaultyFile
{
    sqlite3_file base;
    bool isDatabase;
    const char* name;  // SQLite keeps it until the file is closed
};

int FailureOf(const char* name, FaultyDisk::Part part)
{
    std::lock_guard<std::mutex> lock(g_failingMutex);
    return name != nullptr && g_failingPart == part && g_failingPath == name ? g_failingCode : SQLITE_OK;
}

int FailureOf(sqlite3_file* file, FaultyDisk::Part part)
{
    const FaultyFile* faulty = reinterpret_cast<FaultyFile*>(file);
    return faulty->isDatabase ? FailureOf(faulty->name, part) : SQLITE_OK;
}

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<FaultyFile*>(file) + 1);
}

int WriteFault(sqlite3_file* file)
{
    const bool isDatabase = reinterpret_cast<FaultyFile*>(file)->isDatabase;
    switch (g_fault.load()) {
        case FaultyDisk::Fault::Full:
            return SQLITE_FULL;
        case FaultyDisk::Fault::FullAtCommit:
            return isDatabase ? SQLITE_FULL : SQLITE_OK;
        case FaultyDisk::Fault::WriteError:
            return isDatabase ? SQLITE_IOERR_WRITE : SQLITE_OK;
        case FaultyDisk::Fault::JournalWriteError:
            return isDatabase ? SQLITE_OK : SQLITE_IOERR_WRITE;
        default:
            return SQLITE_OK;
    }
}

// Version 2 of the file methods: shared memory for a database in WAL mode, no memory maps.
const sqlite3_io_methods kFaultyMethods = {
    2,
    [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
    [](sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
        const int fault = FailureOf(file, FaultyDisk::Part::OpenAndRead);
        return fault != SQLITE_OK ? fault : Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
    },
    [](sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
        const int fault = WriteFault(file);
        return fault != SQLITE_OK ? fault : Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
    },
    [](sqlite3_file* file, sqlite3_int64 size) {
        const int fault = WriteFault(file);
        return fault != SQLITE_OK ? fault : Real(file)->pMethods->xTruncate(Real(file), size);
    },
    [](sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); },
    [](sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
    [](sqlite3_file* file, int level) {
        if (g_fault.load() == FaultyDisk::Fault::LockError)
            return SQLITE_IOERR_LOCK;
        if (g_fault.load() == FaultyDisk::Fault::Busy)
            return SQLITE_BUSY;
        return Real(file)->pMethods->xLock(Real(file), level);
    },
    [](sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); },
    [](sqlite3_file* file, int* reserved) { return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved); },
    [](sqlite3_file* file, int op, void* arg) { return Real(file)->pMethods->xFileControl(Real(file), op, arg); },
    [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
    [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
    [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
        const int fault = FailureOf(file, FaultyDisk::Part::SharedMemory);
        return fault != SQLITE_OK ? fault : Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
    },
    [](sqlite3_file* file, int offset, int count, int flags) {
        return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
    },
    [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
    [](sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); },
    nullptr,
    nullptr,
};

int OpenFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const bool isDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int failure = isDatabase ? FailureOf(name, FaultyDisk::Part::OpenAndRead) : SQLITE_OK;
    if (failure != SQLITE_OK || (g_fault.load() == FaultyDisk::Fault::CannotOpen && isDatabase)) {
        file->pMethods = nullptr;
        return failure != SQLITE_OK ? failure : SQLITE_CANTOPEN;
    }
    // What SQLite's own file system does when a database file cannot be opened for writing.
    if (g_fault.load() == FaultyDisk::Fault::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB) != 0)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = RealVfs()->xOpen(RealVfs(), name, Real(file), flags, outFlags);
    // SQLite closes a file whose methods are set, also after a failed open.
    file->pMethods = Real(file)->pMethods != nullptr ? &kFaultyMethods : nullptr;
    reinterpret_cast<FaultyFile*>(file)->isDatabase = isDatabase;
    reinterpret_cast<FaultyFile*>(file)->name = name;
    return rc;
}

sqlite3_vfs* FaultyVfs()
{
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs faulty = {};
        faulty.iVersion = 2;
        faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + RealVfs()->szOsFile;
        faulty.mxPathname = RealVfs()->mxPathname;
        faulty.zName = "corvane-faulty-disk";
        faulty.xOpen = OpenFile;
        faulty.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
            return RealVfs()->xDelete(RealVfs(), name, syncDir);
        };
        faulty.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
            if (flags == SQLITE_ACCESS_READWRITE && g_fault.load() == FaultyDisk::Fault::ReadOnly) {
                *result = 0;
                return SQLITE_OK;
            }
            return RealVfs()->xAccess(RealVfs(), name, flags, result);
        };
        faulty.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return RealVfs()->xFullPathname(RealVfs(), name, size, out);
        };
        faulty.xDlOpen = [](sqlite3_vfs*, const char* name) { return RealVfs()->xDlOpen(RealVfs(), name); };
        faulty.xDlError = [](sqlite3_vfs*, int size, char* out) { RealVfs()->xDlError(RealVfs(), size, out); };
        faulty.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
            return RealVfs()->xDlSym(RealVfs(), library, symbol);
        };
        faulty.xDlClose = [](sqlite3_vfs*, void* library) { RealVfs()->xDlClose(RealVfs(), library); };
        faulty.xRandomness = [](sqlite3_vfs*, int size, char* out) {
            return RealVfs()->xRandomness(RealVfs(), size, out);
        };
        faulty.xSleep = [](sqlite3_vfs*, int microseconds) {
            if (g_fault.load() == FaultyDisk::Fault::Busy)
                return microseconds;
            return RealVfs()->xSleep(RealVfs(), microseconds);
        };
        faulty.xCurrentTime = [](sqlite3_vfs*, double* now) { return RealVfs()->xCurrentTime(RealVfs(), now); };
        faulty.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
            return RealVfs()->xGetLastError(RealVfs(), size, out);
        };
        faulty.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
            return RealVfs()->xCurrentTimeInt64(RealVfs(), now);
        };
        return faulty;
    }();
    return &vfs;
}

}  // namespace

FaultyDisk::FaultyDisk()
{
    g_fault = Fault::None;
    sqlite3_vfs_register(FaultyVfs(), 1);
}

FaultyDisk::~FaultyDisk()
{
    g_fault = Fault::None;
    FailFile({}, SQLITE_OK);
    sqlite3_vfs_unregister(FaultyVfs());
    sqlite3_vfs_register(RealVfs(), 1);
}

void FaultyDisk::Set(Fault fault)
{
    g_fault = fault;
}

void FaultyDisk::FailFile(const std::string& path, int code, Part part)
{
    // SQLite names a file by its path with every link resolved.
    const std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), &free);
    std::lock_guard<std::mutex> lock(g_failingMutex);
    g_failingPath = resolved != nullptr ? resolved.get() : path;
    g_failingCode = code;
    g_failingPart = part;
}

}  // namespace corvane::test
