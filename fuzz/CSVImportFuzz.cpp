// A CSV file imported as the client's import dialogs read it. The rows read
// are then exported as the client writes its CSV files and imported again:
// they must come back the same.

#include <QVector>

#include "FuzzSupport.h"
#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/CSVParser.h"

namespace {

using Rows = QVector<QStringList>;

// The row's fields between "|", characters that do not print as \uXXXX.
QString Shown(const QStringList& row)
{
    QString shown;
    for (const QChar c : row.join(QLatin1Char('|')))
        shown += c.isPrint() ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return shown;
}

Rows Import(const QString& path)
{
    Rows rows;
    Corvane::CCSVLogController reader;
    reader.ParsarImportFile(rows, path);
    return rows;
}

void CheckExported(const Rows& rows)
{
    const QString path = corvane_fuzz::ScratchDir() + QStringLiteral("/exported.csv");
    Corvane::CCSVParser writer;
    if (!writer.OpenFile(path))
        return;
    for (const QStringList& row : rows)
        writer.AppendLine(row);
    if (!writer.WriteCSVFile())
        return;
    writer.CloseFile();
    const Rows again = Import(path);
    for (int i = 0; i < rows.size(); ++i) {
        if (i >= again.size() || again[i] != rows[i])
            corvane_fuzz::Fail(QStringLiteral("row %1 [%2] reads back as [%3]")
                                   .arg(i)
                                   .arg(Shown(rows[i]), i < again.size() ? Shown(again[i]) : QStringLiteral("none")));
    }
    if (again.size() != rows.size())
        corvane_fuzz::Fail(QStringLiteral("%1 rows read back as %2").arg(rows.size()).arg(again.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("import.csv"), data, size);
    CheckExported(Import(path));
    return 0;
}
