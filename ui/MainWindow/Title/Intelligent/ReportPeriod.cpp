#include "ui/MainWindow/Title/Intelligent/ReportPeriod.h"

#include <cstdint>

#include <QDate>

#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"

namespace Corvane::ReportPeriod {

bool DaysAround(int reportType, const QDate& date, QDate& first, QDate& last)
{
    switch (reportType) {
        case IntelligentType::Daily:
            first = last = date;
            return true;
        case IntelligentType::Weekly:
            first = date.addDays(1 - date.dayOfWeek());
            last = date.addDays(7 - date.dayOfWeek());
            return true;
        case IntelligentType::Monthly:
            first = QDate(date.year(), date.month(), 1);
            last = QDate(date.year(), date.month(), date.daysInMonth());
            return true;
        case IntelligentType::Yearly:
            first = QDate(date.year(), 1, 1);
            last = QDate(date.year(), 12, 31);
            return true;
        default:
            return false;
    }
}

void Bounds(int reportType, const QDate& date, QDateTime& begin, QDateTime& end)
{
    QDate first = date;
    QDate last = date;
    DaysAround(reportType, date, first, last);
    begin = QDateTime(first, QTime(0, 0, 0));
    end = QDateTime(last, QTime(23, 59, 59));
}

long Seconds(const QDateTime& time)
{
    return static_cast<long>(static_cast<std::uint32_t>(time.toSecsSinceEpoch()));
}

}  // namespace Corvane::ReportPeriod
