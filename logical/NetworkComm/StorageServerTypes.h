#pragma once

#include <cstdint>

namespace corvane {

// A device-SDK login handle; -1 for none.
using UserID = std::int32_t;
// A channel number on a device, such as a camera's channel on a storage server.
using No = std::uint32_t;

// The client's own codes of the storage-server requests (error kind 0).
constexpr std::int32_t kStorageServerNotStorageServer = 100;
constexpr std::int32_t kStorageServerNoAddress = 119;

}  // namespace corvane
