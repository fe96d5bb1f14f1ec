// One page of frequently appeared persons (15) on the frequent-person page,
// as the operator turns to it with the pager: the device is asked for the
// page's run of results behind the search wait (the library's clock driven,
// so the device answers at once), then the 15 pictures are downloaded one
// after another and decoded off the GUI thread. "page_ms" runs from the
// click to the last picture shown; "longest_gui_stall_ms" is the longest the
// GUI thread went unanswering meanwhile. Each device picture takes the
// argument's milliseconds; "reference_ms" is downloading and decoding the
// same 15 pictures alone, one after another, in the same run, and
// "of_reference" the page's time against it. Goals: at 0 ms the page within
// 100 ms; at 50 ms no stall over 50 ms and the page within 1.5 references.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPointer>

#include "BenchWidgets.h"
#include "SiteFrames/PictureServer.h"
#include "support/PictureCells.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlgFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

class CHFPDPageBenchSite : public corvane::test::FaceHighFrequencyDlgFixture
{
public:
    static constexpr int kPersons = 60;

    // A day of F1's faces searched, its first page on show; false when it did not come.
    bool Start()
    {
        SetUp();
        SetLibraryPersons(kFrequentGUID, kPersons);
        Page();
        CheckCameras({{"Frequent Recorder", "F1"}});
        SetSeconds(86400);
        Search();
        return corvane_bench::RunEventsUntil([this] { return PageShown(); });
    }

    void Stop()
    {
        simsite::SetPictureLatency(std::chrono::milliseconds(0));
        TearDown();
    }

    // The next page, or the first after the last, with its 15 pictures;
    // false when they did not come.
    bool TurnPage()
    {
        const QPointer<QWidget> before = Cells().front();
        auto* pager = Child<Corvane::CPageController>("m_pPageController");
        const bool last = pager->GetCurrentPage() == pager->GetPageCount();
        pager->findChild<QAbstractButton*>(QLatin1String(last ? "pHomePageBtn" : "pNextBtn"))->click();
        return corvane_bench::RunEventsUntil([&] { return !before && PageShown(); });
    }

    // Downloading and decoding the shown page's pictures alone, one after another.
    double ReferenceMs()
    {
        corvane::AbstractMarbDeviceStruct device;
        corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, kFrequentGUID);
        const auto records = Manager().GetSearchTaskHFPDData(1, 15);
        const Clock::time_point begin = Clock::now();
        for (const Rewindcore::SearchTaskHFPDData& record : records) {
            unsigned char* data = nullptr;
            unsigned int length = 0;
            if (Manager().DownLoadDataByurl(data, length, device.LoginParam, record.strPicUrl)) {
                QImage image;
                benchmark::DoNotOptimize(image.loadFromData(data, static_cast<int>(length)));
            }
            delete[] data;
        }
        return MsSince(begin);
    }

private:
    bool PageShown() const { return corvane_bench::EveryCellShowsItsPicture(Cells(), 15); }

    void TestBody() override {}
};

void BM_HFPDResultPage(benchmark::State& state)
{
    CHFPDPageBenchSite site;
    if (!site.Start()) {
        state.SkipWithError("the first page of the search did not come");
        site.Stop();
        return;
    }
    simsite::SetPictureLatency(std::chrono::milliseconds(state.range(0)));
    const corvane_bench::PageTurns turns =
        corvane_bench::TurnPages(state, [&site] { return site.TurnPage(); }, [&site] { return site.ReferenceMs(); });
    if (turns.pages > 0) {
        state.counters["page_ms"] = turns.pageMs / turns.pages;
        state.counters["reference_ms"] = turns.besideMs / turns.pages;
        state.counters["of_reference"] = turns.pageMs / turns.besideMs;
        state.counters["longest_gui_stall_ms"] = turns.longestStallMs;
        state.counters["goal_ms"] = state.range(0) == 0 ? 100 : 1.5 * turns.besideMs / turns.pages;
    }
    site.Stop();
}
BENCHMARK(BM_HFPDResultPage)
    ->Arg(0)
    ->Iterations(corvane_bench::RealOrSmoke(40, 3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HFPDResultPage)->Arg(50)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
