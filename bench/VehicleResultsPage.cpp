// One page of vehicle search results on the vehicle search page, as the
// operator turns to it with the pager's Next button: the device is asked
// for the page's 25 matches over its HTTP API, then each picture is
// downloaded, one after another, and decoded and cut around its vehicle on
// the page's pool while the GUI thread goes on. The device answers at once
// and the facade polls every millisecond, so "page_ms" is the client's own
// time for a page, against "goal_ms"; "longest_gui_stall_ms" is the longest
// the GUI thread went unanswering meanwhile (goal: 50 ms as well).
// "device_ms" is the simulated device's own time to paint and encode a page's
// pictures, measured alone every few pages ("page_over_device": the page's
// time over it).
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <functional>

#include "BenchWidgets.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "support/DevicePictureTime.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchSiteFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kVehiclePageChanges = corvane_bench::RealOrSmoke(200, 3);

class CVehiclePageBenchSite : public corvane::test::VehicleSearchSiteFixture
{
public:
    // A search of a day of P1's pictures, its first page on show; false
    // when it did not come.
    bool Start()
    {
        SetUp();
        simsite::ChannelMedia media;
        media.connectDelayMs = 0;
        Site().Media().SetDefault(media);
        Page();
        m_page->show();
        // Every match, not the first thousand the box offers.
        Child<QLineEdit>("m_pSearchNumLineEdit")->clear();
        CheckCameras({{"Picture Recorder", "P1"}});
        SetSeconds(86400);
        Search();
        return WaitFor([this] { return Cells().size() == 25; });
    }

    void Stop() { TearDown(); }

    // The next page, shown; false when it did not come.
    bool TurnPage()
    {
        const auto before = ShownSlots().front();
        // Clicked as the operator does, without the tests' settling, which
        // would hold the GUI thread until the pictures are decoded.
        Pager()->findChild<QAbstractButton*>(QStringLiteral("pNextBtn"))->click();
        return corvane_bench::RunEventsUntil([&] { return Cells().size() == 25 && ShownSlots().front() != before; });
    }

    // The devices' time for the pictures on show, on the searched camera.
    void MeasureDevice(corvane_bench::CDevicePictureTime& device, int page, corvane_bench::CStallMeter& stalls)
    {
        std::vector<std::string> names;
        for (const auto& record : Inside().Records())
            names.push_back(record.strPicName);
        device.MeasurePage(page, Site(), {kPictureGUID, 1}, names, stalls);
    }

private:
    static bool WaitFor(const std::function<bool()>& ready) { return QTest::qWaitFor(ready, 10000); }
    void TestBody() override {}
};

void BM_VehicleResultsPage(benchmark::State& state)
{
    CVehiclePageBenchSite site;
    if (!site.Start()) {
        state.SkipWithError("the first page of the search did not come");
        site.Stop();
        return;
    }
    double totalMs = 0;
    int changes = 0;
    corvane_bench::CStallMeter stalls;
    corvane_bench::CDevicePictureTime device;
    stalls.Start();
    for (auto _ : state) {
        const auto begin = Clock::now();
        if (!site.TurnPage()) {
            state.SkipWithError(("page " + std::to_string(changes + 2) + " did not come").c_str());
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
        ++changes;
        site.MeasureDevice(device, changes, stalls);
    }
    stalls.Stop();
    const double pageMs = changes ? totalMs / changes : 0.0;
    corvane_bench::CountPageGoal(state, pageMs, stalls.LongestMs());
    device.Count(state, pageMs);
    site.Stop();
}
BENCHMARK(BM_VehicleResultsPage)->UseManualTime()->Iterations(kVehiclePageChanges)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
