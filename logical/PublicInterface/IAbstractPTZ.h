#pragma once

#include <string>

namespace corvane {

// What the device-manager plug-in keeps per device channel for the PTZ
// panels: whether auto scan, light, wiper, pattern recording, a running
// pattern and a running patrol are on, and the preset names the client gave.
// One object per channel, shared by every copy of the channel and by every
// panel that shows it; GUI thread only. The order of the operations is fixed:
// the client is compiled against it.
class IAbstractPTZ
{
public:
    virtual ~IAbstractPTZ() = default;

    virtual void SetLight(bool on) = 0;
    virtual bool IsLight() const = 0;
    virtual void SetWiper(bool on) = 0;
    virtual bool IsWiper() const = 0;
    virtual void SetAutoTurn(bool on) = 0;
    virtual bool IsAutoTurn() const = 0;
    virtual void SetRecordPattern(bool on) = 0;
    virtual bool IsRecordPattern() const = 0;
    virtual void SetRunPattern(bool on) = 0;
    virtual bool IsRunPattern() const = 0;
    // Empty when none is stored for the preset number.
    virtual std::string GetPresetName(int index) const = 0;
    // False for a preset number outside 1 to 300; an empty name forgets it.
    virtual bool SetPresetName(const std::string& name, int index) = 0;
    virtual void SetRunPatrol(bool on) = 0;
    virtual bool IsRunPatrol() const = 0;
};

}  // namespace corvane
