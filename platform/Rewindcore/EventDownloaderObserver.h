#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace Rewindcore {

// Told every change of an event-video download (the videos of every camera
// linked to an event, one after the other), on the playback library's
// thread. This library offers no download yet; the record is its interface.
class CEventDownloaderObserver : public corvane::IBaseObserver
{
public:
    enum StateType : std::int32_t
    {
        kDownloadStarted = 0,
        kDownloadProgress = 1,
        kDownloadCameraDone = 2,
        kDownloadSucceeded = 3,
        kDownloadStopped = 4,
        kDownloadFailed = 5,  // error module and code tell why
        kDownloadNoSpace = 6,
    };

    struct Param
    {
        StateType state = kDownloadStarted;
        corvane::CameraStruct struCamera;
        std::int32_t iEventDownloadIndex = -1;
        std::int32_t iEventDownloadPercent = 0;
        std::int32_t iCurLinkCameraIndex = 0;
        std::int32_t iLinkCameraCount = 0;
        std::string strVideoFilePath;
        std::time_t tmVideoBegin = -1;
        std::time_t tmVideoEnd = -1;
        std::int32_t iErrorModule = 0;
        std::int32_t iErrorCode = 0;
    };

    virtual void UpdateEventDownloadState(const Param& param) = 0;
};

}  // namespace Rewindcore
