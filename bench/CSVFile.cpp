// A device-log backup of 100,000 rows written to a CSV file and read back,
// as the log pages back up their lists and the log-file viewer opens them.
// Every fifth description holds a comma and every seventh starts like a
// formula, so quoting and neutralising are part of the cost.
#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <QTextCodec>

#include "CorvaGUIToolkit/TextConvert.h"
#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/CSVParser.h"

namespace {

constexpr int kRows = 100000;

QString g_strFilePath;

QStringList MakeRow(int i)
{
    QString description = QString("Motion detected on channel %1").arg(i % 64);
    if (i % 5 == 0)
        description += ", zone \"Lobby\"";
    if (i % 7 == 0)
        description.prepend("-");
    return {QString("2024-03-01 %1:%2:%3").arg(i / 3600 % 24, 2, 10, QChar('0')).arg(i / 60 % 60, 2, 10, QChar('0'))
                .arg(i % 60, 2, 10, QChar('0')),
            QString("Gate NVR %1").arg(i % 16), "Alarm", description, "admin"};
}

void WriteFile()
{
    Corvane::CCSVParser writer;
    writer.OpenFile(g_strFilePath);
    writer.AppendLine({"Device Log", "", "", "", ""});
    writer.AppendLine({"Time", "Device", "Type", "Description", "User"});
    for (int i = 0; i < kRows; ++i)
        writer.AppendDeviceLine(MakeRow(i));
    writer.WriteCSVFile();
    writer.CloseFile();
}

// The rows are made outside the timing; queuing, converting and writing are timed.
void BM_WriteRows(benchmark::State& state)
{
    std::vector<QStringList> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.push_back(MakeRow(i));
    for (auto _ : state) {
        Corvane::CCSVParser writer;
        writer.OpenFile(g_strFilePath);
        for (const QStringList& row : rows)
            writer.AppendDeviceLine(row);
        if (!writer.WriteCSVFile())
            state.SkipWithError("the file was not written");
        writer.CloseFile();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadRows(benchmark::State& state)
{
    WriteFile();
    for (auto _ : state) {
        Corvane::CCSVLogController reader;
        QVector<QStringList> rows;
        reader.ParsarImportFile(rows, g_strFilePath);
        if (rows.size() != kRows + 2)
            state.SkipWithError("the file did not read back whole");
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_WriteRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    if (!dataDir.isValid())
        return 1;
    g_strFilePath = dataDir.filePath("DeviceLog.csv");
    // As the client sets it at start-up.
    CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
