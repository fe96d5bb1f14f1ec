#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace Rewindcore {

// Told every change of a record-file download, on the playback library's
// thread. This library offers no download yet; the record is its interface.
class CDownloaderObserver : public corvane::IBaseObserver
{
public:
    enum StateType : std::int32_t
    {
        kDownloadStarted = 0,
        kDownloadProgress = 1,
        kDownloadFileDone = 2,
        kDownloadSucceeded = 3,
        kDownloadStopped = 4,
        kDownloadFailed = 5,  // error module and code tell why
        kDownloadNoSpace = 6,
    };

    struct Param
    {
        StateType state = kDownloadStarted;
        corvane::CameraStruct struCamera;
        std::int32_t iDownloadFileIndex = -1;
        std::int32_t iDownloadPercent = -1;
        std::string strVideoFilePath;
        std::time_t tmVideoBegin = -1;
        std::time_t tmVideoEnd = -1;
        std::string strPictureFileName;
        std::string strPictureFilePath;
        std::int32_t iErrorModule = 0;
        std::int32_t iErrorCode = 0;
    };

    virtual void UpdateDownloadState(const Param& param) = 0;
};

}  // namespace Rewindcore
