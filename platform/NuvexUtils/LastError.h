#pragma once

// The library's last-error record, one per thread, shared by its HTTP and
// SMTP clients (NUtils_GetLastError and NVX_UTILS_GetLastError read it).

#include <cstdint>

namespace NuvexUtils::details {

inline thread_local std::uint32_t t_lastError = 0;

}  // namespace NuvexUtils::details
