#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Migrix {

// A version of an earlier-layout database: major, minor, build and revision,
// 16 bits each. Packed into one 64-bit value with the major part in the
// lowest 16 bits, then minor, build and revision, as the version parsers
// report it. Versions compare part by part in that order.
class CNetSysDBVersion
{
public:
    // A dotted text such as "1.0.3.0"; missing parts count as 0, and a text
    // that is not four numbers of 16 bits at most gives 0.0.0.0.
    explicit CNetSysDBVersion(const std::string& text);
    explicit CNetSysDBVersion(std::uint64_t packed);
    CNetSysDBVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t build, std::uint16_t revision);

    std::uint16_t Major() const { return m_parts[0]; }
    std::uint16_t Minor() const { return m_parts[1]; }
    std::uint16_t Build() const { return m_parts[2]; }
    std::uint16_t Revision() const { return m_parts[3]; }

    std::uint64_t Packed() const;
    std::string ToString() const;

    bool operator<(const CNetSysDBVersion& other) const { return m_parts < other.m_parts; }
    bool operator>(const CNetSysDBVersion& other) const { return other < *this; }
    bool operator<=(const CNetSysDBVersion& other) const { return !(other < *this); }
    bool operator>=(const CNetSysDBVersion& other) const { return !(*this < other); }
    bool operator==(const CNetSysDBVersion& other) const { return m_parts == other.m_parts; }
    bool operator!=(const CNetSysDBVersion& other) const { return !(*this == other); }

private:
    std::array<std::uint16_t, 4> m_parts{};
};

}  // namespace Migrix
