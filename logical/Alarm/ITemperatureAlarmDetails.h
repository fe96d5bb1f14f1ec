#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/PublicInterface/IAlarmDetails.h"

namespace corvane {

// The details of a temperature alarm: the text, where the temperature was
// measured, when, and the value as the factory wrote it.
class ITemperatureAlarmDetails : public IAlarmDetails
{
public:
    virtual std::uint32_t GetPreset() const = 0;
    virtual std::uint32_t GetRegionID() const = 0;
    virtual std::time_t GetTime() const = 0;
    virtual std::string GetCurThmp() const = 0;
};

}  // namespace corvane
