#pragma once

#include <cstdint>

namespace corvane::details {

// Sets a request's error pair to the device SDK's last error (kind 1).
void TakeSDKError(std::int32_t& errorKind, std::int32_t& errorCode);

}  // namespace corvane::details
