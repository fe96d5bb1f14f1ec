#include "KPX/File.h"

#include "KPX/LastError.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using KPX::details::Fail;
using KPX::details::FailWithErrno;

namespace {

constexpr int kKnownFlags =
    KPX_FILE_READ | KPX_FILE_WRITE | KPX_FILE_CREATE | KPX_FILE_APPEND | KPX_FILE_TRUNCATE | KPX_FILE_EXCLUSIVE;

// The open(2) flags for KPX flags, or -1 for a combination that makes no
// sense (truncating a file opened for reading only is undefined in POSIX).
int OpenFlags(int flags)
{
    const bool read = flags & KPX_FILE_READ;
    const bool write = flags & KPX_FILE_WRITE;
    if ((flags & ~kKnownFlags) || (!read && !write))
        return -1;
    if (!write && (flags & (KPX_FILE_APPEND | KPX_FILE_TRUNCATE)))
        return -1;
    if ((flags & KPX_FILE_EXCLUSIVE) && !(flags & KPX_FILE_CREATE))
        return -1;
    int result = O_CLOEXEC | (read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY);
    if (flags & KPX_FILE_CREATE)
        result |= O_CREAT;
    if (flags & KPX_FILE_APPEND)
        result |= O_APPEND;
    if (flags & KPX_FILE_TRUNCATE)
        result |= O_TRUNC;
    if (flags & KPX_FILE_EXCLUSIVE)
        result |= O_EXCL;
    return result;
}

// Writes all of data; false with errno set otherwise. done counts what got out.
bool WriteAll(int handle, const char* data, size_t length, size_t& done)
{
    done = 0;
    while (done < length) {
        const ssize_t count = ::write(handle, data + done, length - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A write that moves nothing would otherwise loop forever.
            if (count == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

// Reads until length bytes or the end of the file; false with errno set otherwise.
bool ReadAll(int handle, char* data, size_t length, size_t& done)
{
    done = 0;
    while (done < length) {
        const ssize_t count = ::read(handle, data + done, length - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        done += static_cast<size_t>(count);
    }
    return true;
}

// Copies everything from one descriptor to the other.
bool CopyContents(int from, int to)
{
    char buffer[64 * 1024];
    for (;;) {
        size_t count = 0;
        if (!ReadAll(from, buffer, sizeof buffer, count))
            return false;
        size_t written = 0;
        if (!WriteAll(to, buffer, count, written))
            return false;
        if (count < sizeof buffer)
            return true;
    }
}

// Closes the descriptor it owns when it goes out of scope.
class CFileDescriptor
{
public:
    explicit CFileDescriptor(int handle) : m_nHandle(handle) {}
    ~CFileDescriptor() { Close(); }

    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    int Get() const { return m_nHandle; }
    bool IsValid() const { return m_nHandle >= 0; }

    // Closes now, so that a failing close can be reported.
    bool Close()
    {
        const int handle = m_nHandle;
        m_nHandle = -1;
        return handle < 0 || ::close(handle) == 0;
    }

private:
    int m_nHandle;
};

// Copies source into target, the file at targetPath, and, when renameTo is
// given, renames that file to it. On failure the file at targetPath, which
// this call created, is removed.
int CopyInto(int source, CFileDescriptor& target, const std::string& targetPath, const char* renameTo)
{
    bool done = CopyContents(source, target.Get());
    // mkstemp creates the file 0600; the copy gets the usual 0644.
    if (done && renameTo)
        done = ::fchmod(target.Get(), 0644) == 0;
    done = target.Close() && done;
    if (done && renameTo)
        done = ::rename(targetPath.c_str(), renameTo) == 0;
    if (done)
        return 0;
    const int error = errno;
    ::unlink(targetPath.c_str());
    return Fail(error);
}

}  // namespace

int KPX_OpenFile(const char* path, int flags, int /*attributes*/)
{
    if (!path)
        return Fail(EINVAL);
    const int openFlags = OpenFlags(flags);
    if (openFlags < 0)
        return Fail(EINVAL);
    int handle = -1;
    do {
        handle = ::open(path, openFlags, 0644);
    } while (handle < 0 && errno == EINTR);
    return handle < 0 ? FailWithErrno() : handle;
}

int KPX_WriteFile(int handle, const void* data, unsigned int length, unsigned int* written)
{
    if (!data || !written)
        return Fail(EINVAL);
    size_t done = 0;
    const bool ok = WriteAll(handle, static_cast<const char*>(data), length, done);
    *written = static_cast<unsigned int>(done);
    return ok ? 0 : FailWithErrno();
}

int KPX_ReadFile(int handle, void* data, unsigned int length, unsigned int* read)
{
    if (!data || !read)
        return Fail(EINVAL);
    size_t done = 0;
    const bool ok = ReadAll(handle, static_cast<char*>(data), length, done);
    *read = static_cast<unsigned int>(done);
    return ok ? 0 : FailWithErrno();
}

int KPX_CloseFile(int handle)
{
    // Linux releases the descriptor even when close is interrupted, so it is never retried.
    return ::close(handle) == 0 ? 0 : FailWithErrno();
}

int KPX_DeleteFile(const char* path)
{
    if (!path)
        return Fail(EINVAL);
    return ::unlink(path) == 0 ? 0 : FailWithErrno();
}

int KPX_CopyFile(const char* source, const char* destination, bool overwrite)
{
    if (!source || !destination)
        return Fail(EINVAL);
    CFileDescriptor input(::open(source, O_RDONLY | O_CLOEXEC));
    if (!input.IsValid())
        return FailWithErrno();
    if (!overwrite) {
        // O_EXCL makes the existence check and the creation one step.
        CFileDescriptor output(::open(destination, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!output.IsValid())
            return FailWithErrno();
        return CopyInto(input.Get(), output, destination, nullptr);
    }
    // A replaced file is written beside it and renamed over it, so a failed copy
    // never leaves it truncated, and copying a file onto itself keeps it whole.
    std::string temporaryPath = std::string(destination) + ".XXXXXX";
    CFileDescriptor output(::mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (!output.IsValid())
        return FailWithErrno();
    return CopyInto(input.Get(), output, temporaryPath, destination);
}

int KPX_MakeDir(const char* path)
{
    if (!path)
        return Fail(EINVAL);
    if (::mkdir(path, 0755) == 0)
        return 0;
    const int error = errno;
    struct stat status;
    if (error == EEXIST && ::stat(path, &status) == 0 && S_ISDIR(status.st_mode))
        return 0;
    return Fail(error);
}
