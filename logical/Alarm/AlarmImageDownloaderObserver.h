#pragma once

// What the alarm image downloader tells its observers and hands out.

#include <cstdint>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// One picture to download.
struct ImageDownloadParam
{
    enum DownloadFromType : std::int32_t
    {
        kStorageServer = 0,
        kSkylet = 1,
        kDevice = 2,
    };

    DownloadFromType from = kStorageServer;
    // Also the picture's name in the buffers and the notifications.
    std::string url;
    // The storage server's (0) or the device's (2) login; -1 for the cloud.
    std::int32_t loginUserID = -1;
    // The cloud channel (1); -1 otherwise.
    std::uint32_t skyletChannelID = 0xFFFFFFFF;
};

// A downloaded picture inside an image buffer (not owned); an empty record
// has an empty name, no data and length 0.
struct AlarmImageStruct
{
    std::string name;
    const char* data = nullptr;
    std::uint32_t length = 0;
};

class CAlarmImageDownloaderObserver : public IBaseObserver
{
public:
    enum State : std::int32_t
    {
        kBegun = 0,
        kPictureDone = 1,
        kPictureFailed = 2,
        kEnded = 3,
    };

    struct Param
    {
        State state = kBegun;
        // The last error of a failed picture (2); 0 otherwise.
        std::int32_t errorKind = 0;
        std::int32_t errorCode = 0;
        // The picture's URL for states 1 and 2, empty otherwise.
        std::string name;
    };

    // Called on the notify loop's thread, in the order the states came.
    virtual void UpdateAlarmImageDownloaderState(const Param& param) = 0;
};

}  // namespace corvane
