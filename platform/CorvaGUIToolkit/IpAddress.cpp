#include "CorvaGUIToolkit/IpAddress.h"

#include <arpa/inet.h>

#include <cstdint>

#include <QRegularExpression>
#include <QStringList>

namespace CorvaGUIToolkit {

namespace ip_address {

// The four numbers of a dotted IPv4 address; false for any other text.
bool Ip4Parts(const QString& text, int (&parts)[4])
{
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = dotted.match(text);
    if (!match.hasMatch())
        return false;
    for (int i = 0; i < 4; ++i) {
        parts[i] = match.captured(i + 1).toInt();
        if (parts[i] > 255)
            return false;
    }
    return true;
}

QString JoinParts(const int (&parts)[4], int width)
{
    QStringList texts;
    for (int part : parts)
        texts << QStringLiteral("%1").arg(part, width, 10, QLatin1Char('0'));
    return texts.join(QLatin1Char('.'));
}

}  // namespace ip_address

bool ParseIp4(const QString& text)
{
    int parts[4];
    return ip_address::Ip4Parts(text, parts);
}

bool ParseIpv6(const QString& text)
{
    in6_addr address{};
    return inet_pton(AF_INET6, text.toLatin1().constData(), &address) == 1;
}

QString CanonicalIp(const QString& text)
{
    int parts[4];
    if (ip_address::Ip4Parts(text, parts))
        return ip_address::JoinParts(parts, 0);
    in6_addr address{};
    char canonical[INET6_ADDRSTRLEN] = {};
    if (inet_pton(AF_INET6, text.toLatin1().constData(), &address) == 1 &&
        inet_ntop(AF_INET6, &address, canonical, sizeof canonical))
        return QString::fromLatin1(canonical);
    return text;
}

bool IsNetMask(const QString& text)
{
    int parts[4];
    if (!ip_address::Ip4Parts(text, parts))
        return false;
    const std::uint32_t mask = std::uint32_t(parts[0]) << 24 | std::uint32_t(parts[1]) << 16 |
                               std::uint32_t(parts[2]) << 8 | std::uint32_t(parts[3]);
    // Contiguous ones: the inverted mask plus one is a power of two.
    const std::uint32_t hosts = ~mask;
    return mask != 0 && (hosts & (hosts + 1)) == 0;
}

QString IPToFullString(const QString& text)
{
    int parts[4];
    return ip_address::Ip4Parts(text, parts) ? ip_address::JoinParts(parts, 3) : text;
}

}  // namespace CorvaGUIToolkit
