#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The stream-server program's shared segment as the client reads it: the
// ready text at byte 0, the port the program listens on at byte 100, and the
// exit request the client writes at byte 0. The segment comes from another
// program: every access stays inside the size it has.
namespace Corvane::StreamServerSegment {

inline constexpr char kKey[] = "Corvane-shared";
// Compared together with its terminating NUL.
inline constexpr char kReadyText[] = "StreamServerApp has Inited";
// Written together with its terminating NUL.
inline constexpr char kExitRequest[] = "from-Corvane-shared-exit";
inline constexpr std::size_t kPortOffset = 100;
// Ports below are none of the program's.
inline constexpr std::uint32_t kLowestPort = 20000;

bool IsReady(const void* data, std::size_t size);

// The 32-bit value at kPortOffset, in this machine's byte order; empty when
// the segment is too short to hold it.
std::optional<std::uint32_t> ReadPort(const void* data, std::size_t size);

// The port as the client reports it: the value, or 0 below kLowestPort.
std::uint32_t UsablePort(std::uint32_t value);

// False, with nothing written, when the segment cannot hold the request.
bool WriteExitRequest(void* data, std::size_t size);

}  // namespace Corvane::StreamServerSegment
