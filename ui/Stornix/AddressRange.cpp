#include "ui/Stornix/AddressRange.h"

#include "CorvaGUIToolkit/IpAddress.h"

namespace StornixTable {

namespace {

// The network part (up to the last separator, which it keeps) and the last part.
struct Split
{
    QString prefix;
    QString last;
};

Split SplitLast(const QString& address, QChar separator)
{
    const int at = address.lastIndexOf(separator);
    return {address.left(at + 1), address.mid(at + 1)};
}

AddressRange Expand(const QString& start, const QString& end, QChar separator, int base)
{
    AddressRange range;
    const Split first = SplitLast(start, separator);
    const Split last = SplitLast(end, separator);
    range.end = first.prefix + last.last;
    bool startRead = false;
    bool endRead = false;
    const unsigned int from = first.last.toUInt(&startRead, base);
    const unsigned int to = last.last.toUInt(&endRead, base);
    if (!startRead || !endRead || to <= from) {
        range.refusal = AddressRange::Refusal::End;
        return range;
    }
    for (unsigned int value = from; value <= to; ++value)
        range.addresses << first.prefix + QString::number(value, base);
    return range;
}

}  // namespace

AddressRange ExpandAddressRange(const QString& start, const QString& end)
{
    const QString trimmedEnd = end.trimmed();
    const bool startV4 = CorvaGUIToolkit::ParseIp4(start);
    const bool startV6 = !startV4 && CorvaGUIToolkit::ParseIpv6(start);
    const bool endV4 = CorvaGUIToolkit::ParseIp4(trimmedEnd);
    const bool endV6 = !endV4 && CorvaGUIToolkit::ParseIpv6(trimmedEnd);
    AddressRange range;
    range.end = trimmedEnd;
    if (!startV4 && !startV6)
        range.refusal = AddressRange::Refusal::Start;
    else if (!endV4 && !endV6)
        range.refusal = AddressRange::Refusal::End;
    else if (startV4 != endV4)
        range.refusal = AddressRange::Refusal::Mixed;
    else
        return startV4 ? Expand(start, trimmedEnd, QLatin1Char('.'), 10) : Expand(start, trimmedEnd, QLatin1Char(':'), 16);
    return range;
}

}  // namespace StornixTable
