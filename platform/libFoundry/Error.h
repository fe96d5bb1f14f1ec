#pragma once

#include <cstdint>

namespace Foundry::Error {

// Where a code comes from.
enum ErrorSource : std::int32_t
{
    kSourceClient = 0,       // the client's own codes
    kSourceNetSDK = 1,       // the device SDK's error numbers
    kSourceKPX = 6,          // the portability runtime's codes
    kSourceNuvexUtils = 17,  // the network utility library's HTTP and SMTP clients (NUtils_GetLastError)
};

struct _ErrorCode
{
    std::int32_t source = kSourceClient;
    std::int32_t code = 0;

    bool operator==(const _ErrorCode& other) const { return source == other.source && code == other.code; }
    bool operator!=(const _ErrorCode& other) const { return !(*this == other); }
};

// The last error is kept per thread: a failing call sets it, its caller reads
// it right after on the same thread.
void SetLastError(const _ErrorCode& error);
_ErrorCode GetLastError();

}  // namespace Foundry::Error
