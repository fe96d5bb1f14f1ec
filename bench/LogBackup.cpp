// The log page's backups of a full search, 100,000 rows, from the paged
// table's backup model (the keyword-filter proxy over the rows, sorted as the
// table shows them): CSV through the CSV writer, XML through the backup
// writers. The rate counts the bytes of the file written per wall-clock
// second: the CSV writer formats its rows on several threads.
#include <benchmark/benchmark.h>

#include <memory>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/LocalLog/LogXmlWriter.h"
#include "ui/Public/PublicWidget/CSVParser.h"
#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

namespace {

constexpr int kRows = 100000;
constexpr int kClientColumns = 12;
constexpr int kDeviceColumns = 8;

QString g_strFolder;

QString Time(int i)
{
    return QString("2024-03-%1 %2:%3:%4")
        .arg(1 + i / 86400 % 28, 2, 10, QChar('0'))
        .arg(i / 3600 % 24, 2, 10, QChar('0'))
        .arg(i / 60 % 60, 2, 10, QChar('0'))
        .arg(i % 60, 2, 10, QChar('0'));
}

// A client-log row as the search builds it: every fifth detail holds a comma,
// every seventh a quote, every eleventh starts like a formula.
std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> ClientRow(int i)
{
    static const char* const kinds[] = {"AlarmLog", "OperationLog", "SystemLog"};
    static const char* const descriptions[] = {"Motion Detection", "Remote Login", "Start Live View",
                                               "Video Loss Alarm", "Log Search"};
    QString detail = QString("Channel %1 of %2, event %3").arg(i % 64).arg("Gate NVR").arg(i);
    if (i % 5 == 0)
        detail += ", zone \"Lobby\"";
    if (i % 11 == 0)
        detail.prepend("-");
    const QString kind = kinds[i % 3];
    const QStringList texts = {Time(i),
                               i % 4 ? "admin" : "operator01",
                               kind,
                               descriptions[i % 5],
                               QString("Gate NVR %1").arg(i % 16),
                               "Encoding Device",
                               detail,
                               QString("Building %1 Lobby").arg(i % 8),
                               QString("Camera %1").arg(i % 64, 2, 10, QChar('0')),
                               "Camera",
                               "",
                               i % 9 ? "" : "checked by the night shift"};
    auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
    for (int column = 0; column < kClientColumns; ++column)
        item->SetData(texts[column], Qt::DisplayRole, column);
    item->SetData(kind, CorvaGUIToolkit::ClientLogMainTypeRole, 3);
    item->SetData(kind, CorvaGUIToolkit::ClientLogKindRole, 3);
    if (i % 3 == 0) {
        item->SetData(QString("/data/pictures/%1.jpg").arg(i), CorvaGUIToolkit::PicturePathRole, 10);
        item->SetData(uint(i), CorvaGUIToolkit::VideoFileIDRole, 10);
        item->SetData(4294967295u, CorvaGUIToolkit::PictureFileIDRole, 10);
    }
    return item;
}

std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> DeviceRow(int i)
{
    const QString major = i % 2 ? "Alarm" : "Operation";
    const QStringList texts = {Time(i),
                               major,
                               "Motion Detection Started",
                               i % 3 ? "admin" : "",
                               "",
                               QString("10.0.%1.%2").arg(i % 256).arg(i % 200),
                               QString("D%1").arg(i % 64),
                               QString("Record %1, zone \"A\"").arg(i)};
    auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
    for (int column = 0; column < kDeviceColumns; ++column)
        item->SetData(texts[column], Qt::DisplayRole, column);
    item->SetData(major, CorvaGUIToolkit::DeviceLogMainTypeRole, 2);
    return item;
}

// The rows and the paged table's backup model over them.
struct LogTable
{
    template <class MakeRow>
    LogTable(int columns, MakeRow makeRow)
    {
        rows.SetColumnCount(columns);
        for (int i = 0; i < kRows; ++i)
            rows.AppendItem(nullptr, makeRow(i));
        backup.setSourceModel(&rows);
        backup.SetKeyWordFilter(QString());
        backup.sort(0, Qt::DescendingOrder);
    }

    CorvaGUIToolkit::CTreeViewModel rows;
    Corvane::CFilterProxyModelEx backup;
};

LogTable& ClientTable()
{
    static LogTable table(kClientColumns, ClientRow);
    return table;
}

LogTable& DeviceTable()
{
    static LogTable table(kDeviceColumns, DeviceRow);
    return table;
}

template <class Write>
void RunBackup(benchmark::State& state, const QString& name, Write write)
{
    const QString path = g_strFolder + "/" + name;
    for (auto _ : state) {
        if (!write(path))
            state.SkipWithError("the backup was not written");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_CsvBackup(benchmark::State& state)
{
    QAbstractItemModel* model = &ClientTable().backup;
    RunBackup(state, "ClientLog.csv", [model](const QString& path) {
        Corvane::CCSVParser writer;
        if (!writer.OpenFile(path))
            return false;
        writer.SetLogType(Corvane::CCSVParser::ClientLog);
        writer.PrepareSourceData(model);
        const bool written = writer.WriteCSVFile();
        writer.CloseFile();
        return written;
    });
}

void BM_ClientXmlBackup(benchmark::State& state)
{
    QAbstractItemModel* model = &ClientTable().backup;
    RunBackup(state, "ClientLog.xml",
              [model](const QString& path) { return Corvane::CLogXmlWriter::SaveClientLog(path, model); });
}

void BM_DeviceXmlBackup(benchmark::State& state)
{
    QAbstractItemModel* model = &DeviceTable().backup;
    RunBackup(state, "DeviceLog.xml",
              [model](const QString& path) { return Corvane::CLogXmlWriter::SaveDeviceLog(path, model); });
}

BENCHMARK(BM_CsvBackup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClientXmlBackup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeviceXmlBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    g_strFolder = folder.path();
    // As the client sets it at start-up.
    CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
