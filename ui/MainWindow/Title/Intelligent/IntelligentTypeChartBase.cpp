#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

#include <QCoreApplication>
#include <QDate>

namespace Corvane {

namespace {

QStringList NumberedLabels(int count)
{
    QStringList labels;
    for (int number = 1; number <= count; ++number)
        labels << QString::asprintf("%02d", number);
    return labels;
}

QStringList DailyLabels(bool hourPoints)
{
    QStringList labels;
    for (int hour = 0; hour < 24; ++hour) {
        labels << (hourPoints ? QString::asprintf("%02d:00", hour + 1)
                              : QString::asprintf("%02d:00-%02d:00", hour, hour + 1));
    }
    return labels;
}

QStringList WeekdayLabels()
{
    static const char* const kDays[] = {
        QT_TRANSLATE_NOOP("QObject", "Monday"),    QT_TRANSLATE_NOOP("QObject", "Tuesday"),
        QT_TRANSLATE_NOOP("QObject", "Wednesday"), QT_TRANSLATE_NOOP("QObject", "Thursday"),
        QT_TRANSLATE_NOOP("QObject", "Friday"),    QT_TRANSLATE_NOOP("QObject", "Saturday"),
        QT_TRANSLATE_NOOP("QObject", "Sunday"),
    };
    QStringList labels;
    for (const char* day : kDays)
        labels << QCoreApplication::translate("QObject", day);
    return labels;
}

}  // namespace

QStringList CIntelligentTypeChartBase::GetXAxisList(IntelligentType::IntelligentReportType type, const QDate& date,
                                                    bool hourPoints) const
{
    switch (type) {
        case IntelligentType::Daily:
            return DailyLabels(hourPoints);
        case IntelligentType::Weekly:
            return WeekdayLabels();
        case IntelligentType::Monthly:
            return date.isValid() ? NumberedLabels(date.daysInMonth()) : QStringList();
        case IntelligentType::Yearly:
            return NumberedLabels(12);
        default:
            return QStringList();
    }
}

}  // namespace Corvane
