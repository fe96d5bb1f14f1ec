#include "ui/CorvaApplication/StreamServer/StreamServerSegment.h"

#include <cstring>

namespace Corvane::StreamServerSegment {

bool IsReady(const void* data, std::size_t size)
{
    return data && size >= sizeof(kReadyText) && std::memcmp(data, kReadyText, sizeof(kReadyText)) == 0;
}

std::optional<std::uint32_t> ReadPort(const void* data, std::size_t size)
{
    std::uint32_t value = 0;
    if (!data || size < kPortOffset + sizeof(value))
        return std::nullopt;
    std::memcpy(&value, static_cast<const char*>(data) + kPortOffset, sizeof(value));
    return value;
}

std::uint32_t UsablePort(std::uint32_t value)
{
    return value >= kLowestPort ? value : 0;
}

bool WriteExitRequest(void* data, std::size_t size)
{
    if (!data || size < sizeof(kExitRequest))
        return false;
    std::memcpy(data, kExitRequest, sizeof(kExitRequest));
    return true;
}

}  // namespace Corvane::StreamServerSegment
