#pragma once

// An access-control alarm as the video-wall client reports it ("AlarmInfo").

#include <cstdint>
#include <string>

namespace Corvane {

struct ACSAlarmInfo
{
    // Reads the children of the root element; each one found makes the record valid.
    void Parse(const std::string& document);

    bool bValid = false;
    std::int32_t nAlarmMajor = 0;
    std::int32_t nAlarmMinor = 0;
    std::int64_t nAlarmTime = 0;
    std::string strDeviceId;
    std::string strDoorId;
    std::string strCardReaderId;
    std::string strAlarmInputId;
};

}  // namespace Corvane
