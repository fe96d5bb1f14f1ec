#pragma once

#include <string>

#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane {

// The interface of the pulse of a cloud-service alarm.
class ISkyletAlarmPulse : public IAlarmPulse
{
public:
    virtual std::string GetSkyletPicURL() const = 0;
    virtual void SetPulseNo(std::uint32_t pulseNo) = 0;
};

}  // namespace corvane
