// Turning the pages of a picture search of 100,000 pictures on the picture
// search page, as the operator does with the pager's Next button. Each page
// change fetches 25 pictures, decodes them and cuts their targets:
// - vehicle: one camera, a device SDK search; every page is searched by
//   index on the device and its pictures come with the records;
// - human: two cameras of one device over its HTTP API; the next page comes
//   from the neighbour fetched in the background and its pictures are
//   downloaded from the device by URL.
// The devices answer at once and the page's own polls are set to 1 ms, so
// "page_ms" is the client's own time beyond them, against "goal_ms";
// "longest_gui_stall_ms" is the longest the GUI thread went unanswering
// meanwhile (goal: 50 ms as well).
// "device_ms" is the simulated device's own time to paint and encode a page's
// pictures, measured alone every few pages ("page_over_device": the page's
// time over it); the human pictures are painted on the search's first camera.
// "rss_growth_kib" is the resident memory grown from the 100th to the last
// page change: it stays flat when nothing of the pages left behind is kept.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>

#include "BenchWidgets.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "support/DevicePictureTime.h"
#include "support/ResidentMemory.h"
#include "support/SmartPicturePager.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndSiteFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kPageChanges = corvane_bench::RealOrSmoke(1000, 3);
const int kWarmUpChanges = corvane_bench::RealOrSmoke(100, 1);

class CPagingBenchSite : public corvane::test::SmartPictureWndSiteFixture
{
public:
    // A search of 100,000 pictures on the page of that kind, its first page
    // on show; false when it did not come.
    bool Start(Corvane::SmartPictureType type)
    {
        SetUp();
        // The devices answer at once: what is measured is the client's part.
        simsite::ChannelMedia media;
        media.connectDelayMs = 0;
        Site().Media().SetDefault(media);
        if (type == Corvane::SmartPictureHuman) {
            SetCapability(kPictureGUID, "IntelliCap", {"isSupportHumanMultiChannel"});
            Page(type);
            Child<QCheckBox>("m_pCheckBoxByPicture")->setChecked(false);
            // Every match, not the first thousand the box offers.
            Child<QLineEdit>("m_pSearchNumLineEdit")->clear();
            // Two cameras, a picture a second each.
            CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
            SetSeconds(50000);
        } else {
            Page(type);
            CheckCameras({{"Picture Recorder", "P1"}});
            SetSeconds(100000);
        }
        Search();
        return WaitFor([this] { return ShownSlots().size() == 25; });
    }

    void Stop() { TearDown(); }

    // The file names of the pictures on show, in cell order.
    std::vector<std::string> ShownNames() const
    {
        std::vector<std::string> names;
        for (const auto& record : m_page->GetPageRecords())
            names.emplace_back(record.szFileName.data());
        return names;
    }

    // The devices' time for the pictures on show, on the search's first camera.
    void MeasureDevice(corvane_bench::CDevicePictureTime& device, int page, corvane_bench::CStallMeter& stalls)
    {
        device.MeasurePage(page, Site(), {kPictureGUID, 1}, ShownNames(), stalls);
    }

private:
    void TestBody() override {}
};

void TurnPages(benchmark::State& state, Corvane::SmartPictureType type)
{
    CPagingBenchSite site;
    if (!site.Start(type)) {
        state.SkipWithError("the first page of the search did not come");
        site.Stop();
        return;
    }
    double totalMs = 0;
    long residentAfterWarmUp = 0;
    int changes = 0;
    corvane_bench::CStallMeter stalls;
    corvane_bench::CDevicePictureTime device;
    stalls.Start();
    for (auto _ : state) {
        const auto begin = Clock::now();
        if (!corvane_bench::TurnToNextPage(site)) {
            state.SkipWithError(("page " + std::to_string(changes + 2) + " did not come").c_str());
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
        if (++changes == kWarmUpChanges)
            residentAfterWarmUp = corvane_bench::ResidentKiB();
        site.MeasureDevice(device, changes, stalls);
    }
    stalls.Stop();
    const double pageMs = changes ? totalMs / changes : 0.0;
    corvane_bench::CountPageGoal(state, pageMs, stalls.LongestMs());
    device.Count(state, pageMs);
    state.counters["rss_growth_kib"] = static_cast<double>(corvane_bench::ResidentKiB() - residentAfterWarmUp);
    site.Stop();
}

void BM_VehiclePagesOfADeviceSdkSearch(benchmark::State& state)
{
    TurnPages(state, Corvane::SmartPictureVehicle);
}
BENCHMARK(BM_VehiclePagesOfADeviceSdkSearch)->UseManualTime()->Iterations(kPageChanges)->Unit(benchmark::kMillisecond);

void BM_HumanPagesOverTheHttpApi(benchmark::State& state)
{
    TurnPages(state, Corvane::SmartPictureHuman);
}
BENCHMARK(BM_HumanPagesOverTheHttpApi)->UseManualTime()->Iterations(kPageChanges)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
