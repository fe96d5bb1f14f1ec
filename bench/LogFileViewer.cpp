// A device-log XML backup of 100,000 rows opened in the "Open Log File"
// viewer, against reading the same file with the backup reader alone. Goal:
// the viewer within 1.5 times the reader ("viewer_vs_reader" at most 1.5).
#include <vector>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include "BenchMain.h"
#include "CorvaGUIToolkit/PathComboBox.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "SmokeRun.h"
#include "ui/LocalLog/LoadLogFile.h"
#include "ui/LocalLog/LogXmlReader.h"

namespace {

const int kRows = corvane_bench::RealOrSmoke(100000, 5000);
QString g_path;
double g_readerSeconds = 0;

void WriteBackup()
{
    g_path = qEnvironmentVariable("CORVANE_DATA_DIR") + QStringLiteral("/device-backup.xml");
    QFile file(g_path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes>\n    <RemoteLog>\n        <Logs>\n");
    for (int i = 0; i < kRows; ++i) {
        file.write(QStringLiteral("            <Log><OperationTime>2026-03-05 %1:%2:%3</OperationTime>"
                                  "<MajorType>Operation</MajorType><MinorType>Remote Login</MinorType>"
                                  "<RemoteOperator>admin</RemoteOperator><LocalOperator></LocalOperator>"
                                  "<RemoteHostAddress>192.0.2.%4</RemoteHostAddress><ChannelName>D%5</ChannelName>"
                                  "<Description>Entry %6 of the bench backup</Description></Log>\n")
                       .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                       .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(i % 60, 2, 10, QLatin1Char('0'))
                       .arg(i % 250)
                       .arg(i % 32)
                       .arg(i)
                       .toUtf8());
    }
    file.write("        </Logs>\n    </RemoteLog>\n</LogTypes>\n");
}

void BM_ReaderAlone(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::vector<Corvane::LogXmlRow> rows;
        bool outOfMax = false;
        Corvane::CLogXmlReader::ReadDeviceLog(g_path, rows, outOfMax);
        std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> items;
        for (const Corvane::LogXmlRow& row : rows)
            items.push_back(Corvane::CLogXmlReader::CreateDeviceItem(row));
        g_readerSeconds = timer.nsecsElapsed() / 1e9;
        if (items.size() != std::size_t(kRows))
            state.SkipWithError("rows missing");
    }
}

void BM_Viewer(benchmark::State& state)
{
    double viewerSeconds = 0;
    for (auto _ : state) {
        Corvane::LoadLogFile viewer(nullptr);
        QElapsedTimer timer;
        timer.start();
        viewer.findChild<CorvaGUIToolkit::CPathComboBox*>("pCBox")->addItem(g_path);
        viewerSeconds = timer.nsecsElapsed() / 1e9;
    }
    state.counters["viewer_vs_reader"] = g_readerSeconds > 0 ? viewerSeconds / g_readerSeconds : 0;
}

BENCHMARK(BM_ReaderAlone)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Viewer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return corvane_bench::RunWithScratchData(argc, argv, WriteBackup);
}
