#pragma once

#include "logical/Remote/RemoteUtil.h"

namespace corvane {

// The client's system options. The system manager owns the one object.
class CSystemConfig
{
public:
    // How the device SDK's connect time-outs are set (CRemoteUtil::SetNetWorkTimeOut).
    NetworkPerformance GetNetworkPerfor() const { return m_networkPerformance; }
    void SetNetworkPerfor(NetworkPerformance performance) { m_networkPerformance = performance; }

private:
    NetworkPerformance m_networkPerformance = kNetworkPerformanceHigh;
};

}  // namespace corvane
