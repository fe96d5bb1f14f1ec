#pragma once

// The video-wall client reporting an access-control alarm.

#include "logical/ProcessComm/VideoWallProcessComm/ACSAlarmInfo.h"
#include "logical/ProcessComm/VideoWallProcessComm/RequestBase.h"

namespace Corvane {

class CRequestACSAlarmMessageCallBack : public CRequestBase
{
public:
    // Reads "AlarmInfo" after the event when it is there; valid either way.
    explicit CRequestACSAlarmMessageCallBack(CMarkupSTL& xml);
    int GetMessageType() const override;

    const ACSAlarmInfo& GetAlarmInfo() const { return m_alarmInfo; }

private:
    ACSAlarmInfo m_alarmInfo;
};

}  // namespace Corvane
