// The card-link page reading a host of capacity 512 (256 linkages stored),
// every gateway read answered at once or after 10 ms.
//
// HostRead/<ms>: the host clicked in the page's tree; the page reads the 512
// link numbers on the thread pool under its "Processing..." wait and lists
// the linkages. Counters: "page_ms" the click until the items show, "alone_ms"
// the same 512 reads made by the linkage manager alone on this thread in the
// same run, "ratio" page_ms / alone_ms (goal at most 1.2) and
// "longest_gui_stall_ms" the longest the GUI thread kept a zero timer waiting
// during the page's read (goal under 50 ms). One read before the timing shows
// the wait for the first time.
#include <algorithm>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QFrame>
#include <QTreeView>

#include "Dataloom/InformationMgr.h"
#include "SimulatedSite/Site.h"
#include "StallMeter.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "support/EventPageBench.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"
#include "ui_EventManagement.h"

namespace {

using corvane_bench::Clock;
using corvane_bench::MsSince;

constexpr char kHostGUID[] = "BENCH-CARDLINK-HOST";
constexpr char kHostName[] = "Bench Card Link Host";
constexpr int kCapacity = 512;
constexpr int kStored = 256;

bool AddHost()
{
    simsite::DeviceInfo host;
    host.guid = kHostGUID;
    host.name = kHostName;
    host.category = corvane::Device::AccessControlDevice;
    host.address = "10.0.12.1";
    host.port = 8000;
    host.doors = {{"", 1, "Gate"}, {"", 2, "Wicket"}};
    host.cardReaders = {{"", 1, "Gate In"}, {"", 2, "Gate Out"}};
    host.alarmOutputs = {{"", 1, "Siren"}};
    host.accessLinkage.capacity = kCapacity;
    host.accessLinkage.sourceKeywords = {"DoorOpenTimeout", "LegalCardPass"};
    host.accessLinkage.modeKeywords = {"Event", "CardNo"};
    host.accessLinkage.targetKeywords = {"alarmOut", "door"};
    for (int n = 1; n <= kStored; ++n)
        host.accessLinkage.linkages.push_back({{"id", std::to_string(2 * n)},
                                               {"model", "1"},
                                               {"cardNo", std::to_string(900000 + n)},
                                               {"eventSourceID", "1"},
                                               {"openDoors", "1"}});
    return corvane_bench::Site().AddDevice(400, host);
}

struct CardLinkPage
{
    CardLinkPage()
    {
        frame = new QFrame(&window);
        form.setupUi(frame);
        form.m_pTabWidget->setCurrentWidget(form.m_pTabWidgetCardLink);
        window.resize(1400, 900);
        frame->resize(1400, 900);
        window.show();
        page = std::make_unique<ACC::CEventCardLinkWidget>(form, frame);
    }

    QModelIndex Host() const
    {
        QAbstractItemModel* model = form.m_pDeviceTreeCardLink->GetCurrentTreeView()->model();
        for (int row = 0; model && row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == QLatin1String(kHostName))
                return model->index(row, 0);
        return {};
    }

    QWidget window;
    QFrame* frame = nullptr;
    Ui::CEventManagement form;
    std::unique_ptr<ACC::CEventCardLinkWidget> page;
};

void BM_HostRead(benchmark::State& state)
{
    const int delayMs = static_cast<int>(state.range(0));
    corvane_bench::Site().AccessHosts().SetLatency(kHostGUID, {delayMs, false});
    ACC::EventCardLinkManager alone;
    double pageMs = 0;
    double aloneMs = 0;
    corvane_bench::CStallMeter stalls;
    {
        // The first wait shown loads its animation and fonts: once, outside the timing.
        CardLinkPage warmUp;
        emit warmUp.form.m_pDeviceTreeCardLink->GetCurrentTreeView()->clicked(warmUp.Host());
    }
    for (auto _ : state) {
        // A page of its own each time: its host was not read yet.
        CardLinkPage shown;
        const QModelIndex host = shown.Host();
        if (!host.isValid()) {
            state.SkipWithError("the host is not in the tree");
            break;
        }
        // The new window paints before the timing: its first paint is no part of the read.
        corvane_bench::Deliver();
        corvane_bench::TickOnce();
        stalls.Start();
        Clock::time_point start = Clock::now();
        emit shown.form.m_pDeviceTreeCardLink->GetCurrentTreeView()->clicked(host);
        const double part = MsSince(start);
        corvane_bench::TickOnce();
        stalls.Stop();
        if (shown.form.m_pDeviceTreeCardLink->GetCurrentTreeView()->model()->rowCount(host) != kStored) {
            state.SkipWithError("the host's linkages were not all listed");
            break;
        }
        state.SetIterationTime(part / 1000.0);
        pageMs += part;
        start = Clock::now();
        alone.FinkLinkByHostId(kHostGUID, kCapacity);
        aloneMs += MsSince(start);
        Dataloom::CInformationMgr().CloseAllNotices();
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["page_ms"] = pageMs / runs;
    state.counters["alone_ms"] = aloneMs / runs;
    state.counters["ratio"] = aloneMs > 0 ? pageMs / aloneMs : 0;
    state.counters["longest_gui_stall_ms"] = stalls.LongestMs();
    corvane_bench::Site().AccessHosts().SetLatency(kHostGUID, {});
}

BENCHMARK(BM_HostRead)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostRead)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunOverSite(argc, argv, 0, kHostGUID, &AddHost);
}
