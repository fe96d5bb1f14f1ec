#include "ui/MainWindow/Title/Intelligent/ReportExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QWidget>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"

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
    return CorvaGUIToolkit::FileDialogs::GetSaveFileName(page, name, name,
                                                         Translate(*page, "Files") + QStringLiteral("(*.csv)"));
}

}  // namespace Corvane::ReportExport
