#pragma once

#include <cstdint>

#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane {

// The interface of the pulse of a screen-controller or signal-input alarm.
class IScreenControllerAlarmPulse : public IAlarmPulse
{
public:
    virtual void SetPulseNo(std::uint32_t pulseNo) = 0;
};

}  // namespace corvane
