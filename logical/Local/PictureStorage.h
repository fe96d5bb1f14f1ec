#pragma once

#include <map>
#include <mutex>
#include <string>

namespace corvane {

// Moves pictures between memory, the local disk and the storage servers.
// Any thread may call; the storage-server calls run on the caller's thread.
// The process-wide object is Foundry::CSingleton<CPictureStorage>::Instance().
class CPictureStorage
{
public:
    CPictureStorage() = default;
    CPictureStorage(const CPictureStorage&) = delete;
    CPictureStorage& operator=(const CPictureStorage&) = delete;
    // Buffers still held at exit are left alone: a late reader may still use them.
    ~CPictureStorage() = default;

    // Writes the buffer to filePath, which must lie in directory (or be
    // directory itself) without a ".." step of its own; with createDirectory
    // the one level of directory is created first. False with the last
    // error set, and logged, on bad arguments ({0, 3}), a path that leaves
    // its folder ({0, 3}) or a failed open or write ({6, runtime code}); a
    // file that was not written whole is deleted.
    bool WritePicture(unsigned char* data, unsigned int length, const char* directory, const char* filePath,
                      bool createDirectory);
    // As above after creating every level of directory up to its last
    // separator; bad arguments give false only.
    bool WritePicture(unsigned char* data, unsigned int length, const char* directory, const char* filePath);
    // As the first WritePicture without creating the directory, but a file
    // already at filePath is never replaced: false with {6, EEXIST}.
    bool WriteNewPicture(unsigned char* data, unsigned int length, const char* directory, const char* filePath);

    // The upload handle, -1 when the upload did not start (logged by the request).
    int WritePicure2StorageServer(int userID, unsigned int no, unsigned char* data, unsigned int length);
    // The wrappers below give true when the request reported no error.
    bool GetStoreAlarmPictureState(int& state, int handle);
    bool GetStoreAlarmPictureUrl(std::string& url, int handle);
    bool CloseStoreHandle(int handle);

    // 0 with buffer and length set, else the request's error code (also the
    // last error) with buffer null and length untouched. The buffer stays
    // here under the URL until FreeDownloadPicBuffer: callers never delete it.
    // A URL downloaded again while held hands out the held buffer once more;
    // it is freed when every download of it has been freed.
    int DownloadPicFromStorageServer(unsigned char*& buffer, unsigned int& length, int userID, const std::string& url);
    void FreeDownloadPicBuffer(const std::string& url);

private:
    struct DownloadedPicture
    {
        unsigned char* buffer = nullptr;
        unsigned int length = 0;
        int holders = 0;  // downloads not freed yet
    };

    std::mutex m_mutex;
    std::map<std::string, DownloadedPicture> m_mapDownloaded;
};

}  // namespace corvane
