#pragma once

#include <cstdint>

#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane {

// The interface of the pulse of an access-control alarm.
class IACSDeviceIntelAlarmPulse : public IAlarmPulse
{
public:
    virtual void SetPulseNo(std::uint32_t pulseNo) = 0;
};

}  // namespace corvane
