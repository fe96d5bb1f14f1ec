#pragma once

// What the report pages share when they export their data as a CSV file:
// the suggested file name, the question where to save it and the writing
// with its notices. The texts are translated in the page's own class context.
// GUI thread.

class QDateTime;
class QString;
class QStringList;
class QWidget;

namespace CorvaGUIToolkit {
class CTableWidget;
}

namespace Corvane::ReportExport {

// "Daily Report_yyyyMMdd", or for the longer reports the first and last day;
// empty for an unknown report type.
QString FileName(const QWidget& page, int reportType, const QDateTime& first, const QDateTime& last);
// The path the operator chose for a CSV file named name; empty when cancelled.
// The dialog's caption is the name unless one is given.
QString AskCsvPath(QWidget* page, const QString& name);
QString AskCsvPath(QWidget* page, const QString& name, const QString& caption);

enum class TableWrite
{
    NotOpened,  // the file cannot be written; nothing was
    Written,
    Failed,  // the write failed; the file is as it was
};
// Writes the header, whose names come from devices, then the table's rows,
// as many columns as the header has, to path under the writer's wait over page.
TableWrite WriteTable(QWidget* page, const QString& path, const QStringList& header,
                      const CorvaGUIToolkit::CTableWidget& table);
// Whether the table has a row to export; when not, the page says so.
bool HasRowsToExport(QWidget& page, const CorvaGUIToolkit::CTableWidget& table);
// Writes the table to the chosen path (nothing when the choice was cancelled)
// and tells the operator how it went.
void ExportTableTo(QWidget& page, const QString& path, const QStringList& header,
                   const CorvaGUIToolkit::CTableWidget& table);

}  // namespace Corvane::ReportExport
