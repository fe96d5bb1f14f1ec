// Turning the pages of a face check-in search of 180 recognised persons on
// the check-in page, as the operator does with the pager: each page change
// searches the device for the page's 18 persons (the device answers at once)
// and then downloads their 18 pictures from it by URL, the device taking the
// argument's milliseconds to hand out each one. "page_ms" runs from the
// click to the page's last picture shown; "longest_gui_stall_ms" is the
// longest the GUI thread went unanswering meanwhile (goal: 20 ms).
// "device_ms" is the device's own time for the page's pictures, painting,
// encoding and handing out each of them one after another as the device
// does, measured alone after every page in the same run; "page_over_device"
// is the page's time over it (goal: 1.2).
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>

#include "BenchWidgets.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "SiteFrames/PictureServer.h"
#include "support/PictureCells.h"
#include "StallMeter.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"
#include "ui/Public/PublicWidget/PageController.h"

namespace {

using Clock = std::chrono::steady_clock;
using Corvane::TickCheckInCamera;

constexpr int kPersons = 180;
constexpr int kPageSize = Corvane::CFaceCheckInDlg::kPageSize;

double MsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

class CCheckInPageBenchSite : public Corvane::FaceCheckInSiteTest
{
public:
    // The search of library 1 on G1, its first page on show; false when it did not come.
    bool Start()
    {
        SetUp();
        Site().SetCapability(m_login, "FaceCheckIn", Corvane::CheckInDocument(0, 0, kPersons));
        m_page = std::make_unique<Corvane::CFaceCheckInDlg>();
        m_page->resize(1280, 860);
        m_page->show();
        if (!TickCheckInCamera(*m_page, CameraID("G1_Gate Recorder")))
            return false;
        Child<CorvaGUIToolkit::CTableWidget>("m_pTreeViewFaceLib")->SetCheckState(0, 0, true);
        Child<QAbstractButton>("m_pSearchBtn")->click();
        return corvane_bench::RunEventsUntil([this] { return PageShown(); });
    }

    void Stop()
    {
        simsite::SetPictureLatency(std::chrono::milliseconds(0));
        m_page.reset();
        TearDown();
    }

    // The next page, or the first after the last, with its 18 pictures;
    // false when they did not come.
    bool TurnPage()
    {
        // The list takes its cells again for the next page: the page is told by its texts.
        const QString before = Cells().front()->GetText();
        auto* pager = Child<Corvane::CPageController>("m_pPageController");
        const bool last = pager->GetCurrentPage() == pager->GetPageCount();
        pager->findChild<QAbstractButton*>(QLatin1String(last ? "pHomePageBtn" : "pNextBtn"))->click();
        return corvane_bench::RunEventsUntil([&] { return Cells().front()->GetText() != before && PageShown(); });
    }

    // What the device does for the pictures of the page on show: each painted,
    // encoded and handed out after its latency, one after another.
    double DeviceMs(std::chrono::milliseconds latency) const
    {
        const int first = (Child<Corvane::CPageController>("m_pPageController")->GetCurrentPage() - 1) * kPageSize;
        const Clock::time_point begin = Clock::now();
        for (int n = first + 1; n <= first + kPageSize; ++n) {
            benchmark::DoNotOptimize(simsite::SeededPicture(Site(), {kGate, 1}, 1000 + n).size());
            std::this_thread::sleep_for(latency);
        }
        return MsSince(begin);
    }

private:
    template <class T>
    T* Child(const char* name) const
    {
        return m_page->findChild<T*>(QLatin1String(name));
    }

    QList<CorvaGUIToolkit::CPicLabel*> Cells() const
    {
        return Child<CorvaGUIToolkit::CPicLabelList>("m_pPicResultFrame")->findChildren<CorvaGUIToolkit::CPicLabel*>();
    }

    bool PageShown() const { return corvane_bench::EveryCellShowsItsPicture(Cells(), kPageSize); }

    void TestBody() override {}

    std::unique_ptr<Corvane::CFaceCheckInDlg> m_page;
};

void BM_FaceCheckInPageChange(benchmark::State& state)
{
    CCheckInPageBenchSite site;
    if (!site.Start()) {
        state.SkipWithError("the first page of the search did not come");
        site.Stop();
        return;
    }
    const std::chrono::milliseconds latency(state.range(0));
    simsite::SetPictureLatency(latency);
    const corvane_bench::PageTurns turns = corvane_bench::TurnPages(
        state, [&site] { return site.TurnPage(); }, [&site, latency] { return site.DeviceMs(latency); });
    if (turns.pages > 0) {
        state.counters["page_ms"] = turns.pageMs / turns.pages;
        state.counters["device_ms"] = turns.besideMs / turns.pages;
        state.counters["page_over_device"] = turns.pageMs / turns.besideMs;
        state.counters["goal_over_device"] = 1.2;
        state.counters["longest_gui_stall_ms"] = turns.longestStallMs;
        state.counters["goal_stall_ms"] = 20;
    }
    site.Stop();
}
BENCHMARK(BM_FaceCheckInPageChange)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceCheckInPageChange)->Arg(20)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
