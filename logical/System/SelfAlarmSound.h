#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// A sound of the operator's own, which event linkage may choose instead of
// the sound of the alarm's class.
struct SelfAlarmSound
{
    // Sound numbers 1 to 7 stand for the alarm classes' own files.
    static constexpr std::uint32_t kFirstID = 11;

    std::uint32_t ID = kFirstID;
    std::string Name;
    std::string SoundFile;
};

}  // namespace corvane
