#pragma once

#include <string>

#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane {

// The interface of the pulse of an intelligent alarm whose pictures travel as URLs.
class IIntelUrlAlarmPulse : public IAlarmPulse
{
public:
    virtual std::string GetIntelUrlAlarmURL() const = 0;
    virtual void SetPulseNo(std::uint32_t pulseNo) = 0;
};

}  // namespace corvane
