// The start-up upgrade of a long-used earlier system database: 4,096 cameras
// and 1,000,000 log rows of version 1.0.2.0, imported into the benchmark's
// layout and converted into every target. Goal: at least 200,000 rows a
// second ("rows/s"), so that a large upgrade costs seconds at start-up.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/HandOver.h"
#include "SmokeRun.h"
#include "controller/DBOperation/EarlierVersion.h"
#include "controller/Plugin/PluginManager.h"
#include "support/BuildPaths.h"
#include "support/EarlierDatabase.h"

namespace {

const int kCameras = corvane_bench::RealOrSmoke(4096, 256);
const int kLogs = corvane_bench::RealOrSmoke(1000000, 20000);

QTemporaryDir& PristineDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString PristineNetSys()
{
    return PristineDir().filePath(QStringLiteral("NetSys.db"));
}

void PrepareEarlierDatabase()
{
    Foundry::CSingleton<corvane::CPluginManager>::Instance()->SetProgramDirectory(
        QFileInfo(corvane::test::ClientExecutable()).absolutePath().toStdString());
    corvane::test::WriteEarlierNetSys(PristineNetSys(), "1.0.2.0");
    corvane::test::AddEarlierBulkRows(PristineNetSys(), kCameras, kLogs);
}

void BM_UpgradeEarlierSystemDatabase(benchmark::State& state)
{
    const QString source = CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("NetSys.db"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(source);
        if (!QFile::copy(PristineNetSys(), source)) {
            state.SkipWithError("the earlier database could not be placed");
            return;
        }
        state.ResumeTiming();
        QString error;
        if (!corvane::CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, source, true)) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
    }
    const QString local = Dataloom::HandOver::GatheringPath(QStringLiteral("Local"));
    const long long converted = corvane::test::QueryNumber(local, "SELECT COUNT(*) FROM OperationLog") +
                                corvane::test::QueryNumber(local, "SELECT COUNT(*) FROM AlarmLog") +
                                corvane::test::QueryNumber(local, "SELECT COUNT(*) FROM SystemLog");
    if (converted != kLogs)
        state.SkipWithError("not every log row was converted");
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(kCameras + kLogs), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_UpgradeEarlierSystemDatabase)
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(argc, argv, &PrepareEarlierDatabase);
}
