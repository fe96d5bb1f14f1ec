#pragma once

#include <QString>

namespace CorvaGUIToolkit {

// Address texts as the dialogs take them. A dotted IPv4 address is four
// decimal numbers 0 to 255 of one to three digits (leading zeros allowed, as
// operators type them); an IPv6 address is what inet_pton accepts.
bool ParseIp4(const QString& text);
bool ParseIpv6(const QString& text);
// The canonical form of an address: IPv4 without leading zeros
// ("192.168.001.010" is "192.168.1.10", never an octal reading), IPv6 as
// inet_ntop writes it; any other text unchanged.
QString CanonicalIp(const QString& text);
// A dotted IPv4 subnet mask: ones from the left, then zeros, not all zero.
bool IsNetMask(const QString& text);
// A sort key of an IPv4 address: each number three digits wide
// ("10.0.0.5" is "010.000.000.005"); any other text unchanged.
QString IPToFullString(const QString& text);

}  // namespace CorvaGUIToolkit
