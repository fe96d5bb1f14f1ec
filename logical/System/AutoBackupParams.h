#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The automatic backup settings.
struct AutoBackupParams
{
    bool enable = false;
    // Bit 0 Monday ... bit 6 Sunday; higher bits are never looked at.
    std::int32_t weekdayMask = 0;
    // "hh:mm:ss", 24-hour clock with leading zeros; UTF-8.
    std::string time;
    // The folder that receives the archives, in the local 8-bit encoding.
    std::string folder;
    // Seconds since 1970 of the last successful backup; 0 when none is known.
    std::int64_t lastBackup = 0;
};

}  // namespace corvane
