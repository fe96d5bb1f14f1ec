#pragma once

// The days a report covers: the day, its week from Monday, its month or its
// year, by report type (IntelligentType). Stateless; any thread.

#include <QDateTime>

class QDate;

namespace Corvane::ReportPeriod {

// The first and last day of the report of reportType that holds date; false,
// with first and last untouched, for no report type.
bool DaysAround(int reportType, const QDate& date, QDate& first, QDate& last);
// The report's first day from 00:00:00 to its last day at 23:59:59, local
// time; for no report type the date alone.
void Bounds(int reportType, const QDate& date, QDateTime& begin, QDateTime& end);
// The seconds since 1970 UTC the report searches carry: an unsigned 32-bit value.
long Seconds(const QDateTime& time);

}  // namespace Corvane::ReportPeriod
