#pragma once

#include <mutex>

#include "libFoundry/Singleton.h"

namespace Corvane {

// The link to the separate video-wall client process, process-wide. Only the
// record of that process exists so far: nothing is started or sent.
class CVideoWallProcessCommMgr : public Foundry::CSingleton<CVideoWallProcessCommMgr>
{
public:
    // Makes the record of the video-wall process once; later calls find it.
    bool CreateVideoWallProcess();
    bool HasVideoWallProcess() const;

private:
    mutable std::mutex m_mutex;
    bool m_bProcessCreated = false;
};

}  // namespace Corvane
