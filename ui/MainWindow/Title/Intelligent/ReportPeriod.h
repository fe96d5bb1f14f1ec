#pragma once

// The days a report covers: the day, its week from Monday, its month or its
// year, by report type (IntelligentType). Stateless; any thread.

class QDate;

namespace Corvane::ReportPeriod {

// The first and last day of the report of reportType that holds date; false,
// with first and last untouched, for no report type.
bool DaysAround(int reportType, const QDate& date, QDate& first, QDate& last);

}  // namespace Corvane::ReportPeriod
