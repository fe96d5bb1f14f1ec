// Device event records as raw bytes of the simulated site: a patterned
// record (so a save that touches a byte it does not own shows), field
// access by offset, and the site's block of a channel and group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

namespace corvane::test::record_bytes {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Patterned(std::size_t size, int seed)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * seed + 1);
    return bytes;
}

inline std::uint32_t Get32(const Bytes& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

inline void Put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// A 64-entry list: the given entries, then empty ones.
inline void PutList(Bytes& bytes, std::size_t at, const std::vector<std::uint32_t>& entries)
{
    for (std::size_t i = 0; i < 64; ++i)
        Put32(bytes, at + 4 * i, i < entries.size() ? entries[i] : 0xFFFFFFFFu);
}

inline Bytes Block(simsite::CSite& site, const std::string& guid, std::uint32_t command, int channel, int group = 0)
{
    return *site.Config().Read(guid, command, channel, group);
}

inline bool PutBlock(simsite::CSite& site, const std::string& guid, std::uint32_t command, int channel,
                     const Bytes& bytes, int group = 0)
{
    return site.Config().Write(guid, command, channel, group, bytes);
}

// The offsets where two records differ.
inline std::vector<std::size_t> Changed(const Bytes& before, const Bytes& after)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] != after[i])
            offsets.push_back(i);
    }
    return offsets;
}

}  // namespace corvane::test::record_bytes
