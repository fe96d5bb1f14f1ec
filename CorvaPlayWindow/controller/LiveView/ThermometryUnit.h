#pragma once

#include <QCoreApplication>
#include <QString>

namespace CorvaPlayWindow {

// The text of a temperature unit (0 Celsius, 1 Fahrenheit, 2 Kelvin; empty for
// another) as the context translates it. "degreeC" and "degreeF" are keys:
// without a translation they stand for the degree signs.
inline QString TemperatureUnitText(int iUnit, const char* context)
{
    const auto sign = [context](const char* key, const QString& untranslated) {
        const QString text = QCoreApplication::translate(context, key);
        return text == QLatin1String(key) ? untranslated : text;
    };
    switch (iUnit) {
        case 0:
            return sign("degreeC", QStringLiteral("\u2103"));
        case 1:
            return sign("degreeF", QStringLiteral("\u2109"));
        case 2:
            return QStringLiteral("K");
        default:
            return QString();
    }
}

}  // namespace CorvaPlayWindow
