#include "logical/Local/PictureStorage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "KPX/File.h"
#include "KPX/Utils.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/NetworkComm/StorageServerCloseStoreHandle.h"
#include "logical/NetworkComm/StorageServerDownloadPic.h"
#include "logical/NetworkComm/StorageServerGetStorePicState.h"
#include "logical/NetworkComm/StorageServerStoragePic.h"
#include "logical/NetworkComm/StorageServerStorePicUrl.h"

namespace corvane {

namespace {

const char* const kArgumentLogger = "Dorn";
const char* const kFileLogger = "Wund";
constexpr std::int32_t kInvalidParameter = 3;

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Whether a step of the path goes up to a parent folder.
bool HasParentStep(const std::string& path)
{
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = begin;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        if (path.compare(begin, end - begin, "..") == 0)
            return true;
        begin = end + 1;
    }
    return false;
}

// File names may hold text from devices; such a name must not lead the file
// out of the folder the caller meant. Callers give either the folder and a
// path inside it, or the file's path as both.
bool StaysInFolder(const std::string& folder, const std::string& path)
{
    if (path == folder)
        return !HasParentStep(path);
    if (path.compare(0, folder.size(), folder) != 0)
        return false;
    const std::string rest = path.substr(folder.size());
    const bool atBoundary = folder.empty() || IsSeparator(folder.back()) || (!rest.empty() && IsSeparator(rest[0]));
    return atBoundary && !HasParentStep(rest);
}

void SetLastError(std::int32_t kind, std::int32_t code)
{
    Foundry::Error::SetLastError({kind, code});
}

bool RefusePath(const char* directory, const char* filePath)
{
    SetLastError(Foundry::Error::kSourceClient, kInvalidParameter);
    FOUNDRY_LOG_ERROR(kArgumentLogger, "Picture path %s leaves its folder %s; nothing written.", filePath, directory);
    return false;
}

bool FailFile(int code)
{
    SetLastError(Foundry::Error::kSourceKPX, code);
    FOUNDRY_LOG_ERROR(kFileLogger, "Filed to KPX_WriteFile, kpx error code: %d.", code);
    return false;
}

// Every level of directory that ends in a separator, from the top down.
void MakeDirectories(const std::string& directory)
{
    for (std::size_t i = 0; i < directory.size(); ++i) {
        if (IsSeparator(directory[i]) && i > 0)
            KPX_MakeDir(directory.substr(0, i).c_str());
    }
}

// Opens filePath for writing, created when missing, with the bytes of an
// existing file cut off; -1 with code set when it cannot. Only a file
// with bytes is truncated: on ext4 truncating a file, even an empty one,
// makes its close start writing it out to the disk at once, which the
// export's freshly made, empty files would pay for every picture.
int OpenEmptied(const char* filePath, int& code)
{
    const int handle = KPX_OpenFile(filePath, KPX_FILE_WRITE | KPX_FILE_CREATE, KPX_ATTR_NORMAL);
    if (handle == -1) {
        code = KPX_GetLastError();
        return -1;
    }
    // As an open with truncation, which leaves other kinds of file as they are.
    struct stat status {};
    const bool known = ::fstat(handle, &status) == 0;
    if (known && (!S_ISREG(status.st_mode) || status.st_size == 0))
        return handle;
    if (::ftruncate(handle, 0) == 0)
        return handle;
    code = errno;
    KPX_CloseFile(handle);
    return -1;
}

// Creates filePath for writing; -1 with code set when it cannot, also when
// a file is there already.
int OpenNew(const char* filePath, int& code)
{
    const int handle = KPX_OpenFile(filePath, KPX_FILE_WRITE | KPX_FILE_CREATE | KPX_FILE_EXCLUSIVE, KPX_ATTR_NORMAL);
    if (handle == -1)
        code = KPX_GetLastError();
    return handle;
}

// A file that was opened but not written whole is deleted, so that no
// reader takes a cut picture for a whole one.
bool WriteFile(const unsigned char* data, unsigned int length, const char* filePath, bool onlyNew = false)
{
    int code = 0;
    const int handle = onlyNew ? OpenNew(filePath, code) : OpenEmptied(filePath, code);
    if (handle == -1)
        return FailFile(code);
    unsigned int written = 0;
    if (KPX_WriteFile(handle, data, length, &written) == -1) {
        code = KPX_GetLastError();
        KPX_DeleteFile(filePath);
        KPX_CloseFile(handle);
        return FailFile(code);
    }
    // A failed close may lose what was written.
    if (KPX_CloseFile(handle) == -1) {
        code = KPX_GetLastError();
        KPX_DeleteFile(filePath);
        return FailFile(code);
    }
    return true;
}

}  // namespace

bool CPictureStorage::WritePicture(unsigned char* data, unsigned int length, const char* directory,
                                   const char* filePath, bool createDirectory)
{
    if (length == 0 || !data || !directory || !filePath) {
        SetLastError(Foundry::Error::kSourceClient, kInvalidParameter);
        FOUNDRY_LOG_ERROR(kArgumentLogger, length == 0 ? "Filed to KPX_WriteFile, Picture size = 0"
                                                       : "Filed to KPX_WriteFile, Picture size != 0");
        return false;
    }
    if (!StaysInFolder(directory, filePath))
        return RefusePath(directory, filePath);
    if (createDirectory)
        KPX_MakeDir(directory);
    return WriteFile(data, length, filePath);
}

bool CPictureStorage::WritePicture(unsigned char* data, unsigned int length, const char* directory,
                                   const char* filePath)
{
    if (length == 0 || !data || !directory || !filePath)
        return false;
    if (!StaysInFolder(directory, filePath))
        return RefusePath(directory, filePath);
    MakeDirectories(directory);
    return WriteFile(data, length, filePath);
}

bool CPictureStorage::WriteNewPicture(unsigned char* data, unsigned int length, const char* directory,
                                      const char* filePath)
{
    if (length == 0 || !data || !directory || !filePath) {
        SetLastError(Foundry::Error::kSourceClient, kInvalidParameter);
        return false;
    }
    if (!StaysInFolder(directory, filePath))
        return RefusePath(directory, filePath);
    // Only a file this call created is ever deleted after a failed write.
    return WriteFile(data, length, filePath, true);
}

int CPictureStorage::WritePicure2StorageServer(int userID, unsigned int no, unsigned char* data, unsigned int length)
{
    StorageServerStoragePic pic;
    StorageServerStoragePic::RequestStorageServerStorePic(pic, userID, no, data, length);
    return pic.UploadHandle;
}

bool CPictureStorage::GetStoreAlarmPictureState(int& state, int handle)
{
    StorageServerGetStorePicState request;
    StorageServerGetStorePicState::RequestStorageServerStorePicState(request, handle);
    state = request.State;
    return request.ErrorCode == 0;
}

bool CPictureStorage::GetStoreAlarmPictureUrl(std::string& url, int handle)
{
    StorageServerStorePicUrl request;
    StorageServerStorePicUrl::RequestStorageServerStorePicUrl(request, handle);
    url = request.Url;
    return request.ErrorCode == 0;
}

bool CPictureStorage::CloseStoreHandle(int handle)
{
    StorageServerCloseStoreHandle request;
    StorageServerCloseStoreHandle::RequestStorageServerCloseStoreHandle(request, handle);
    return request.ErrorCode == 0;
}

int CPictureStorage::DownloadPicFromStorageServer(unsigned char*& buffer, unsigned int& length, int userID,
                                                  const std::string& url)
{
    StorageServerDownloadPic pic;
    StorageServerDownloadPic::RequestStorageServerDownloadPic(pic, userID, url);
    if (pic.ErrorCode != 0) {
        delete[] pic.Buffer;
        buffer = nullptr;
        SetLastError(pic.ErrorKind, pic.ErrorCode);
        return pic.ErrorCode;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    DownloadedPicture& held = m_mapDownloaded[url];
    if (held.holders == 0) {
        held.buffer = pic.Buffer;
        held.length = pic.Length;
    } else {
        // The same URL names the same picture: the held copy serves this download too.
        delete[] pic.Buffer;
    }
    ++held.holders;
    buffer = held.buffer;
    length = held.length;
    return 0;
}

void CPictureStorage::FreeDownloadPicBuffer(const std::string& url)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapDownloaded.find(url);
    if (found == m_mapDownloaded.end() || --found->second.holders > 0)
        return;
    delete[] found->second.buffer;
    m_mapDownloaded.erase(found);
}

}  // namespace corvane
