#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace Rewindcore {

// Told every change of a file search, on the playback library's thread. The
// parameter lives for the call only.
class CSearchObserver : public corvane::IBaseObserver
{
public:
    enum StateType : std::int32_t
    {
        kSearchStarted = 0,
        kSearchInterrupted = 1,
        kSearchFailed = 2,  // error module and code tell why
        kSearchSucceeded = 3,
        // 4 to 11 are the picture searches' page notices.
        kSkyletPlayException = 12,  // error module and code tell why
        kSkyletPlayNotice = 13,
        kSkyletPlaySecondNotice = 14,
    };

    struct Param
    {
        StateType state = kSearchStarted;
        corvane::CameraStruct struCamera;
        std::int32_t iErrorModule = 0;
        std::int32_t iErrorCode = 0;
        // Files found so far: all of them once the search succeeded.
        std::uint32_t uFileCount = 0;
    };

    virtual void UpdateSearchState(const Param& param) = 0;
};

}  // namespace Rewindcore
