#pragma once

// Fetches the pictures of one alarm at a time for the picture windows, on a
// thread of its own, from the storage server, the cloud or the device, keeps
// them in 6 MiB image buffers under their URLs and tells its observers on
// the notify loop: 0 begun, then 1 done or 2 failed per picture, then 3
// ended. A new download interrupts and joins the running one first.

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "logical/Alarm/AlarmImageDownloaderObserver.h"
#include "logical/Entity/ObserverableWrap.h"

namespace corvane {

class CAlarmImageBuffer;

class CAlarmImageDownloader : public CObserverableWrap<CAlarmImageDownloader, CAlarmImageDownloaderObserver>
{
public:
    using Param = CAlarmImageDownloaderObserver::Param;

    // The client's error code of a picture too large for any image buffer.
    static constexpr std::int32_t kErrorPictureTooLarge = 27;

    CAlarmImageDownloader();
    // Interrupts a running download and joins it: its pictures are not waited for.
    ~CAlarmImageDownloader();
    CAlarmImageDownloader(const CAlarmImageDownloader&) = delete;
    CAlarmImageDownloader& operator=(const CAlarmImageDownloader&) = delete;

    // Sources 0 (storage server) and 2 (device). Always true.
    bool DownloadAlarmImages(int loginUserID, const std::vector<std::string>& urls,
                             const ImageDownloadParam::DownloadFromType& from);
    bool DownloadAlarmImagesFromSkylet(unsigned int skyletChannelID, const std::vector<std::string>& urls);
    // The download stops before its next picture.
    void InterruptDownload();
    void ResetInterruptDownload();
    // Asked to stop, by InterruptDownload, a new download or the destructor.
    bool IsInterrupted() const { return m_bInterrupt; }
    // The first buffer's picture of that name; valid until the next download
    // starts or the downloader goes.
    bool GetAlarmImage(AlarmImageStruct& image, const std::string& name) const;
    // False, nothing changed, while a download runs.
    bool FreeImagesBuffers();
    // A run is going: its thread has not ended its last notice yet.
    bool IsDownloading() const { return m_bDownloading; }
    void DeleteAllBuffers();

private:
    void Start(std::vector<ImageDownloadParam> params);
    void StartDownloadEIT(const std::vector<ImageDownloadParam>& params);
    // The state of one picture's download.
    Param Download(const ImageDownloadParam& param);
    Param Fetched(const std::string& name, const char* source, std::size_t length);
    // False when no buffer can take the picture.
    bool SaveImage(const std::string& name, const char* source, std::size_t length);

    mutable std::shared_mutex m_buffersLock;
    std::vector<std::unique_ptr<CAlarmImageBuffer>> m_vecBuffers;
    std::thread m_thread;
    std::atomic<bool> m_bInterrupt{false};
    std::atomic<bool> m_bDownloading{false};
};

}  // namespace corvane
