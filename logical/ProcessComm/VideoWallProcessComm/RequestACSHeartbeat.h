#pragma once

// The video-wall client's heartbeat with its current time.

#include <cstdint>

#include "logical/ProcessComm/VideoWallProcessComm/RequestBase.h"

namespace Corvane {

class CRequestACSHeartbeat : public CRequestBase
{
public:
    // The time is 0 unless "currentTime" follows the event.
    explicit CRequestACSHeartbeat(CMarkupSTL& xml);
    int GetMessageType() const override;

    std::int32_t GetCurrentTime() const { return m_nCurrentTime; }

private:
    std::int32_t m_nCurrentTime = 0;
};

}  // namespace Corvane
