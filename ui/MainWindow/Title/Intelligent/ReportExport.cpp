#include "ui/MainWindow/Title/Intelligent/ReportExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QWidget>

#include <atomic>

#include <QStringList>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageControls.h"
#include "ui/Public/PublicWidget/CSVParser.h"

namespace Corvane::ReportExport {

namespace {

QString Translate(const QWidget& page, const char* text)
{
    return QCoreApplication::translate(page.metaObject()->className(), text);
}

}  // namespace

QString FileName(const QWidget& page, int reportType, const QDateTime& first, const QDateTime& last)
{
    const char* word = nullptr;
    switch (reportType) {
        case IntelligentType::Daily:
            return Translate(page, "Daily Report") + QLatin1Char('_') + first.toString(QStringLiteral("yyyyMMdd"));
        case IntelligentType::Weekly:
            word = "Weekly Report";
            break;
        case IntelligentType::Monthly:
            word = "Monthly Report";
            break;
        case IntelligentType::Yearly:
            word = "Annual Report";
            break;
        default:
            return QString();
    }
    return Translate(page, word) + QLatin1Char('_') + first.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
           last.toString(QStringLiteral("yyyyMMdd"));
}

QString AskCsvPath(QWidget* page, const QString& name)
{
    return AskCsvPath(page, name, name);
}

QString AskCsvPath(QWidget* page, const QString& name, const QString& caption)
{
    return CorvaGUIToolkit::FileDialogs::GetSaveFileName(page, caption, name,
                                                         Translate(*page, "Files") + QStringLiteral("(*.csv)"));
}

TableWrite WriteTable(QWidget* page, const QString& path, const QStringList& header,
                      const CorvaGUIToolkit::CTableWidget& table)
{
    CCSVParser writer(page);
    if (!writer.OpenFile(path))
        return TableWrite::NotOpened;
    writer.AppendDeviceLine(header);
    for (int row = 0; row < table.TopLevelItemCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < header.size(); ++column)
            fields << table.GetText(row, column);
        writer.AppendLine(fields);
    }
    // The write runs on the pool and reports there; the wait ends after it.
    std::atomic<bool> written{false};
    QObject::connect(
        &writer, &CCSVParser::SignalWriteOver, &writer, [&written](int result) { written = result == 1; },
        Qt::DirectConnection);
    writer.WriteCSVFileWithChase();
    writer.CloseFile();
    return written ? TableWrite::Written : TableWrite::Failed;
}

bool HasRowsToExport(QWidget& page, const CorvaGUIToolkit::CTableWidget& table)
{
    if (table.TopLevelItemCount() >= 1)
        return true;
    ReportPageControls::ShowNotice(page, Translate(page, "There is no data to be exported."));
    return false;
}

void ExportTableTo(QWidget& page, const QString& path, const QStringList& header,
                   const CorvaGUIToolkit::CTableWidget& table)
{
    if (path.isEmpty())
        return;
    const TableWrite written = WriteTable(&page, path, header, table);
    if (written == TableWrite::NotOpened) {
        ReportPageControls::ShowNotice(page, Translate(page, "File has opened, please close it first and try again."));
        return;
    }
    // A failed write is not a backup: say so instead of claiming success.
    ReportPageControls::ShowNotice(
        page, Translate(page, written == TableWrite::Written ? "Backup successful." : "Export failed."));
}

}  // namespace Corvane::ReportExport
