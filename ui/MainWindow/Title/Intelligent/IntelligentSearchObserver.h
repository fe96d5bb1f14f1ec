#pragma once

#include "logical/PublicInterface/BaseObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace Corvane {

// The states of a report search, as Param::enumStateType carries them.
enum IntelligentSearchState
{
    kSearchStarted = 0,
    kSearchInterrupted = 1,
    kSearchFailed = 2,
    kSearchSucceeded = 3
};

// What a per-camera report searcher tells its controller about a search.
class CIntelligentSearchObserver : public corvane::IBaseObserver
{
public:
    struct Param
    {
        int enumStateType = 0;  // 0 started, 1 interrupted, 2 failed, 3 succeeded
        corvane::CameraStruct struCamera;
        int iErrorModule = 0;
        int iErrorCode = 0;
        // A people-counting failure shows its message over that report's page.
        bool bCounting = false;
        // Which start of the searcher this state belongs to; a controller
        // drops the states of a search that a newer start has replaced.
        unsigned int nSearchNo = 0;
    };

    virtual void UpdateSearchState(const Param& param) = 0;
};

}  // namespace Corvane
