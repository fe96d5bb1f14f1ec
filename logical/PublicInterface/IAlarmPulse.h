#pragma once

#include <cstdint>
#include <ctime>

namespace corvane {

// The latest repetition of an alarm: when it was triggered and the running
// number the alarm center gave it. A reader casts to the interface of the
// kind GetPulseKind answers.
class IAlarmPulse
{
public:
    enum PulseKind : std::int32_t
    {
        IDSIntelPulse = 0,
        DeviceInfoPulse = 1,
        ScreenControllerPulse = 2,
        ACSDeviceIntelPulse = 3,
        SkyletPulse = 4,
        FerrantDeviceIntelPulse = 5,
        IntelUrlPulse = 6,
    };

    virtual ~IAlarmPulse() = default;

    virtual int GetPulseKind() const = 0;
    virtual std::time_t GetTriggerTime() const = 0;
    virtual std::uint32_t GetPulseNo() const = 0;
};

}  // namespace corvane
