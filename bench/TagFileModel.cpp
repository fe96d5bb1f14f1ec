// The tag list of the tag editing dialog reloading a tag search of 1,000 and
// of 10,000 tags in the same run, until its rows are numbered. The goal: the
// 10,000 under 0.5 s ("ms_10000") and at most 12 times the 1,000 ("ratio");
// rows inserted one by one with a renumbering pass each would grow with the
// square of the count.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchWidgets.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/Playback/BaseTagFileModel.h"
#include "platform/Rewindcore/RewindcoreSite.h"

namespace {

using namespace rewindcore_site;

// A recorder channel recorded over the day after kT0 with count tags in it,
// searched: the tag search holds them all.
class CTaggedChannel
{
public:
    explicit CTaggedChannel(int count) : m_camera(GateRecord())
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        site.AddDevice(kLoginID, Recorder());
        site.Media().SetClock([] { return (kT0 + 90000) * std::int64_t(1000); });
        simsite::ChannelMedia media;
        // The recorder answers at once: only the model is timed.
        media.connectDelayMs = 0;
        media.recordings = {{kT0, kT0 + 86400, simsite::kScheduleRecord, simsite::kDVRFile, false, "day"}};
        site.Media().SetChannelMedia(kChannelGUID, media);
        for (int i = 0; i < count; ++i)
            site.Media().AddTag(kChannelGUID, kT0 + 1 + i * (86000 / count), "tag " + std::to_string(i));
        Rewindcore::LibraryClock::SetDriven(true);
        m_records.SearchRecordFiles(&m_camera, kT0, kT0 + 86400);
        Rewindcore::LibraryClock::Advance(0);
        QApplication::processEvents();
        m_records.GetFiles(m_files);
        m_labels.SearchLabelFiles(&m_camera, m_files, std::string());
        Rewindcore::LibraryClock::Advance(0);
        QApplication::processEvents();
    }

    ~CTaggedChannel()
    {
        Rewindcore::LibraryClock::SetDriven(false);
        simsite::CSite::Instance()->Reset();
    }

    // Seconds to fill a new model and number its rows; its row count.
    double Reload(int& rows)
    {
        const auto start = std::chrono::steady_clock::now();
        CorvaPlayWindow::CEditTagFileModel model(&m_labels);
        QApplication::processEvents();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        rows = model.rowCount();
        return took.count();
    }

private:
    CSiteCamera m_camera;
    CorvaPlayWindow::CSearchCameraFileController m_records;
    CorvaPlayWindow::CSearchLabelFileController m_labels;
    std::vector<Rewindcore::CPlaybackFile*> m_files;
};

void BM_TagModelReload(benchmark::State& state)
{
    double small = 0;
    double large = 0;
    int smallRows = 0;
    int largeRows = 0;
    for (auto _ : state) {
        {
            CTaggedChannel channel(1000);
            small = channel.Reload(smallRows);
        }
        CTaggedChannel channel(10000);
        large = channel.Reload(largeRows);
        state.SetIterationTime(large);
    }
    if (smallRows != 1000 || largeRows != 10000) {
        const std::string rows = std::to_string(smallRows) + " and " + std::to_string(largeRows) + " rows";
        state.SkipWithError(("the tag search did not hold every tag: " + rows).c_str());
    }
    state.counters["ms_1000"] = small * 1000;
    state.counters["ms_10000"] = large * 1000;
    state.counters["ratio"] = small > 0 ? large / small : 0;
}

BENCHMARK(BM_TagModelReload)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
