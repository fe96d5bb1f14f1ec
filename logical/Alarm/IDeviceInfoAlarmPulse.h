#pragma once

#include <string>

#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane {

// The interface of the pulse of a device-information alarm.
class IDeviceInfoAlarmPulse : public IAlarmPulse
{
public:
    virtual std::string GetDeviceInfo() const = 0;
    virtual void SetPulseNo(std::uint32_t pulseNo) = 0;
};

}  // namespace corvane
