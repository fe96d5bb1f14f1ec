#include "CorvaGUIToolkit/RegExpValidator.h"

namespace CorvaGUIToolkit {

namespace {

QString PatternForKind(int kind)
{
    static const QString octet = QStringLiteral("(25[0-5]|2[0-4]\\d|1\\d\\d|[1-9]?\\d)");
    static const QString printable = QStringLiteral("[^\\x{00}-\\x{1F}\\x{7F}]");
    switch (kind) {
        case CRegExpValidator::kIpv4Address:
            return QStringLiteral("(%1\\.){3}%1").arg(octet);
        case CRegExpValidator::kEmailAddress:
            return QStringLiteral("[^\\s;,<>\"\\x{00}-\\x{1F}\\x{7F}]{0,254}");
        case CRegExpValidator::kIpv6Address:
            return QStringLiteral("[0-9A-Fa-f:.]{0,45}");
        default:
            return kind > 0 ? QStringLiteral("%1{0,%2}").arg(printable).arg(kind) : printable + QLatin1Char('*');
    }
}

}  // namespace

CRegExpValidator::CRegExpValidator(int kind, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(PatternForKind(kind)), parent)
{
}

}  // namespace CorvaGUIToolkit
