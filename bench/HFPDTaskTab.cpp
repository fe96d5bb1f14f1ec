// The frequent-person page turning to its task list of 64 open comparison
// tasks, each progress answered by the device after 20 ms, over the page
// tests' recorders.
//
// "shown_ms" is from the tab switch until every row shows its device's
// answer (goal: 1500 ms, "goal_ms"; "of_goal" is shown_ms over it).
// "reference_ms" is the same 64 progress requests asked one after another
// on the GUI thread in the same run, as a page that waits for each would.
// "stall_ms" is the longest the GUI thread kept a 0 ms timer waiting from
// the switch on (goal: under 50 ms).
#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include <QProgressBar>
#include <QTabWidget>

#include "BenchWidgets.h"
#include "Dataloom/PublicClientController.h"
#include "StallMeter.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlgFixture.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDConflictTaskWidget.h"

namespace {

constexpr int kTasks = 64;
constexpr auto kDeviceLatency = std::chrono::milliseconds(20);
constexpr double kGoalMs = 1500;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// How the recorder answers a progress request.
void AnswerProgressLate(const std::string& function)
{
    if (function == "Rewindcore.GetHFPDTaskProgress")
        std::this_thread::sleep_for(kDeviceLatency);
}

class CTaskTabSite : public corvane::test::FaceHighFrequencyDlgFixture
{
public:
    bool Start()
    {
        SetUp();
        Page();
        const corvane::IAbstractDevice* device = Recorder();
        if (!device)
            return false;
        const Rewindcore::HFPDCollisionInputData input{"2026-03-02T10:00:00", "2026-03-03T10:00:00", 10, 85, 7};
        for (int i = 0; i < kTasks; ++i) {
            std::string task;
            if (!Manager().CreatHFPDCollisionTask(input, task, nullptr, device) ||
                !QMetaObject::invokeMethod(&*m_page, "AddDeviceHFPDTask", Q_ARG(std::string, task),
                                           Q_ARG(std::string, kFrequentGUID),
                                           Q_ARG(corvane::Device::DeviceCategory, corvane::Device::EncodeDevice)))
                return false;
            m_vecTasks.push_back(task);
        }
        m_vecRows = m_page->findChildren<Corvane::CHFPDConflictTaskWidget*>();
        Site().SetCallDelay(AnswerProgressLate);
        return m_vecRows.size() == kTasks;
    }

    void Stop()
    {
        Site().SetCallDelay(nullptr);
        TearDown();
    }

    // The tasks move on; the rows still show what they showed.
    int AdvanceTasks()
    {
        Rewindcore::LibraryClock::Advance(100);
        int progress = 0;
        Site().SetCallDelay(nullptr);
        Manager().GetHFPDTaskProgress(m_vecTasks.front(), progress, nullptr, Recorder());
        Site().SetCallDelay(AnswerProgressLate);
        return progress;
    }

    bool AllShow(int progress) const
    {
        return std::all_of(m_vecRows.begin(), m_vecRows.end(), [progress](const Corvane::CHFPDConflictTaskWidget* row) {
            return row->findChild<QProgressBar*>()->value() == progress;
        });
    }

    double ReferenceMs()
    {
        const corvane::IAbstractDevice* device = Recorder();
        const Clock::time_point begin = Clock::now();
        for (const std::string& task : m_vecTasks) {
            int progress = 0;
            Manager().GetHFPDTaskProgress(task, progress, nullptr, device);
        }
        return MsSince(begin);
    }

    QTabWidget& Tabs() const { return *m_page->findChild<QTabWidget*>(QStringLiteral("tabWidget")); }

private:
    void TestBody() override {}
    const corvane::IAbstractDevice* Recorder() { return Controller().GetIDeviceByGUID(kFrequentGUID); }

    std::vector<std::string> m_vecTasks;
    QList<Corvane::CHFPDConflictTaskWidget*> m_vecRows;
};

void BM_TaskTabWith64OpenTasks(benchmark::State& state)
{
    CTaskTabSite site;
    if (!site.Start()) {
        state.SkipWithError("the page with 64 listed tasks did not come up");
        site.Stop();
        return;
    }
    double worstStallMs = 0;
    double worstShownMs = 0;
    double shownMs = 0;
    bool allShown = true;
    for (auto _ : state) {
        site.Tabs().setCurrentIndex(0);
        const int progress = site.AdvanceTasks();
        corvane_bench::CStallMeter stall;
        stall.Start();
        const Clock::time_point begin = Clock::now();
        site.Tabs().setCurrentIndex(1);
        allShown = corvane_bench::RunEventsUntil([&] { return site.AllShow(progress); }) && allShown;
        const double ms = MsSince(begin);
        stall.Stop();
        state.SetIterationTime(ms / 1000.0);
        shownMs += ms;
        worstShownMs = std::max(worstShownMs, ms);
        worstStallMs = std::max(worstStallMs, stall.LongestMs());
    }
    if (!allShown)
        state.SkipWithError("a row never showed its task's progress");
    const double runs = static_cast<double>(state.iterations());
    state.counters["shown_ms"] = shownMs / runs;
    state.counters["worst_shown_ms"] = worstShownMs;
    state.counters["goal_ms"] = kGoalMs;
    state.counters["of_goal"] = worstShownMs / kGoalMs;
    state.counters["reference_ms"] = site.ReferenceMs();
    state.counters["stall_ms"] = worstStallMs;
    site.Stop();
}
BENCHMARK(BM_TaskTabWith64OpenTasks)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
