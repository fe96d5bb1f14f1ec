#pragma once

#include <cstdint>
#include <vector>

#include <QString>

namespace Dataloom {

// A dotted version text such as "2.7.0.1", compared part by part as numbers.
// Missing parts count as 0, so "2.7" equals "2.7.0.0"; a part that is no
// number, and an empty text, count as 0 as well.
class CDBVersion
{
public:
    explicit CDBVersion(const QString& text);

    bool operator<(const CDBVersion& other) const;
    bool operator>(const CDBVersion& other) const { return other < *this; }
    bool operator==(const CDBVersion& other) const { return !(*this < other) && !(other < *this); }
    bool operator!=(const CDBVersion& other) const { return !(*this == other); }

private:
    std::uint32_t Part(std::size_t index) const;

    std::vector<std::uint32_t> m_vecParts;
};

}  // namespace Dataloom
