#pragma once

// What the report pages share when they export their data as a CSV file:
// the suggested file name and the question where to save it. The texts are
// translated in the page's own class context. GUI thread.

class QDateTime;
class QString;
class QWidget;

namespace Corvane::ReportExport {

// "Daily Report_yyyyMMdd", or for the longer reports the first and last day;
// empty for an unknown report type.
QString FileName(const QWidget& page, int reportType, const QDateTime& first, const QDateTime& last);
// The path the operator chose for a CSV file named name; empty when cancelled.
QString AskCsvPath(QWidget* page, const QString& name);

}  // namespace Corvane::ReportExport
