#include "Dataloom/DBVersion.h"

#include <algorithm>

#include <QStringList>

namespace Dataloom {

CDBVersion::CDBVersion(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    for (const QString& part : parts)
        m_vecParts.push_back(part.trimmed().toUInt());
}

bool CDBVersion::operator<(const CDBVersion& other) const
{
    const std::size_t count = std::max(m_vecParts.size(), other.m_vecParts.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (Part(i) != other.Part(i))
            return Part(i) < other.Part(i);
    }
    return false;
}

std::uint32_t CDBVersion::Part(std::size_t index) const
{
    return index < m_vecParts.size() ? m_vecParts[index] : 0;
}

}  // namespace Dataloom
