#include "Migrix/NetSysDBVersion.h"

#include <charconv>
#include <limits>

namespace Migrix {

namespace {

// Fills parts from "a.b.c.d" (fewer parts allowed); false when a part is
// not a number of 16 bits or there are more than four.
bool ParseDottedVersion(const std::string& text, std::array<std::uint16_t, 4>& parts)
{
    std::size_t index = 0;
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    while (true) {
        if (index == parts.size())
            return false;
        unsigned long value = 0;
        const auto [next, error] = std::from_chars(position, end, value);
        if (error != std::errc() || next == position || value > std::numeric_limits<std::uint16_t>::max())
            return false;
        parts[index++] = static_cast<std::uint16_t>(value);
        if (next == end)
            return true;
        if (*next != '.')
            return false;
        position = next + 1;
    }
}

}  // namespace

CNetSysDBVersion::CNetSysDBVersion(const std::string& text)
{
    std::array<std::uint16_t, 4> parts{};
    if (ParseDottedVersion(text, parts))
        m_parts = parts;
}

CNetSysDBVersion::CNetSysDBVersion(std::uint64_t packed)
{
    for (std::uint16_t& part : m_parts) {
        part = static_cast<std::uint16_t>(packed & 0xFFFF);
        packed >>= 16;
    }
}

CNetSysDBVersion::CNetSysDBVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t build,
                                   std::uint16_t revision)
    : m_parts{major, minor, build, revision}
{
}

std::uint64_t CNetSysDBVersion::Packed() const
{
    std::uint64_t packed = 0;
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part)
        packed = (packed << 16) | *part;
    return packed;
}

std::string CNetSysDBVersion::ToString() const
{
    return std::to_string(m_parts[0]) + '.' + std::to_string(m_parts[1]) + '.' + std::to_string(m_parts[2]) + '.' +
           std::to_string(m_parts[3]);
}

}  // namespace Migrix
