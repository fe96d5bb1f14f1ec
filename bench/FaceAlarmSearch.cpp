// The alarm-log tool's face-alarm search of 100,000 alarms whose snapshots a
// storage server that answers at once holds (1,000 distinct JPEGs), against
// decoding and scaling the same pictures alone, in the same order, in the
// same run. Goals: the search at least 80 % of the decoding's rate
// ("search_vs_decoding" at least 0.8) and at most 500 MB more peak memory
// ("search_peak_growth_MB"), the rows included.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include "BenchMain.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "SmokeRun.h"
#include "support/ResidentMemory.h"
#include "ui/LocalLog/ClientLog/FcLogSearchThread.h"
#include "ui/LocalLog/ClientLog/StoragePicture.h"
#include "ui/LocalLog/FaceAlarmSiteTest.h"

namespace {

const int kAlarms = corvane_bench::RealOrSmoke(100000, 2000);
const int kPictures = corvane_bench::RealOrSmoke(1000, 100);
const std::int64_t kStart = QDateTime(QDate(2026, 11, 2), QTime(0, 0)).toSecsSinceEpoch();

std::string Url(int i)
{
    return "http://ss/bench/" + std::to_string(i % kPictures);
}

class CFaceAlarmBenchSite : public corvane::test::FaceAlarmSiteTest
{
public:
    void Begin()
    {
        SetUp();
        for (int i = 0; i < kPictures; ++i)
            m_vecPictures.push_back(QByteArray::fromStdString(ServePicture(Url(i), 96, 72)));
        std::vector<FaceAlarm> alarms(kAlarms);
        for (int i = 0; i < kAlarms; ++i) {
            alarms[i].time = kStart + i / 4;
            alarms[i].urls = Url(i) + "##" + Url(i + 1);
            alarms[i].detail = "Bench " + std::to_string(i);
        }
        AddFaceAlarms(alarms);
    }
    void End() { TearDown(); }
    void TestBody() override {}
    using FaceAlarmSiteTest::kUser;

    std::vector<QByteArray> m_vecPictures;
};

CFaceAlarmBenchSite* g_site = nullptr;
double g_decodeSeconds = 0;
double g_peakGrowthMB = 0;

void BM_DecodeAndScale(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int decoded = 0;
        for (int i = 0; i < kAlarms; ++i)
            decoded += !Corvane::StoragePicture::Thumbnail(g_site->m_vecPictures[i % kPictures]).isNull();
        g_decodeSeconds = timer.nsecsElapsed() / 1e9;
        if (decoded != kAlarms)
            state.SkipWithError("a picture did not decode");
    }
    state.SetItemsProcessed(state.iterations() * kAlarms);
}

void BM_FaceAlarmSearch(benchmark::State& state)
{
    double searchSeconds = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = corvane_bench::ResidentKiB();
        QElapsedTimer timer;
        timer.start();
        Corvane::CFcLogSearchThread thread;
        std::vector<unsigned> users{CFaceAlarmBenchSite::kUser};
        thread.SetLogInfo(long(kStart), long(kStart + 86400), users, corvane::Alarm::AlarmType(100103), "", "", "");
        thread.StartThread();
        thread.wait();
        QList<CorvaGUIToolkit::CTreeViewItem*> rows;
        thread.GetLogSearchData(rows);
        searchSeconds = timer.nsecsElapsed() / 1e9;
        std::ifstream status("/proc/self/status");
        std::string key;
        long peak = 0;
        while (status >> key) {
            if (key == "VmHWM:") {
                status >> peak;
                break;
            }
            status.ignore(256, '\n');
        }
        g_peakGrowthMB = (std::max(peak, corvane_bench::ResidentKiB()) - before) / 1024.0;
        state.PauseTiming();
        if (rows.size() != kAlarms)
            state.SkipWithError(("got " + std::to_string(rows.size()) + " rows").c_str());
        qDeleteAll(rows);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["search_peak_growth_MB"] = g_peakGrowthMB;
    state.counters["search_vs_decoding"] = searchSeconds > 0 ? g_decodeSeconds / searchSeconds : 0;
    state.SetItemsProcessed(state.iterations() * kAlarms);
}

BENCHMARK(BM_DecodeAndScale)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FaceAlarmSearch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CFaceAlarmBenchSite site;
    g_site = &site;
    return corvane_bench::RunWithScratchData(
        argc, argv, [] { g_site->Begin(); }, [] { g_site->End(); });
}
