// The card and person model behind the card selection box over 10,000 and
// 100,000 cards with holders: built within 200 ms ("build_ms" at 10,000) and
// 2 s (at 100,000); and a keystroke in the box's filter at 100,000 cards
// answered, rows filtered and the popup drawn, within 50 ms ("keystroke_ms",
// the slowest of the keystrokes typed).
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSortFilterProxyModel>

#include "BenchWidgets.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SearchLineEdit.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SiteCardRecords.h"
#include "SimulatedSite/AccessCards.h"
#include "ui/EventManagement/CardPersonModel.h"
#include "ui/EventManagement/SelectCardComboBox.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// count cards, two for each holder, registered as the client's managers.
class CCardSite
{
public:
    explicit CCardSite(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string person = "P" + std::to_string(i / 2);
            if (i % 2 == 0)
                m_cards.AddPerson({person, "Holder " + std::to_string(i / 2)});
            m_cards.AddCard({"C" + std::to_string(i), std::to_string(1000000000 + i * 7), person, "HOST"});
        }
        m_pRecords = std::make_unique<Dataloom::CSiteCardRecords>(m_cards);
        Controller().SetPersonelManager(m_pRecords.get());
        Controller().SetCardManager(m_pRecords.get());
    }
    ~CCardSite()
    {
        Controller().SetPersonelManager(nullptr);
        Controller().SetCardManager(nullptr);
    }

private:
    static CPublicClientController& Controller()
    {
        return *CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    simsite::CAccessCards m_cards;
    std::unique_ptr<Dataloom::CSiteCardRecords> m_pRecords;
};

void BM_CardPersonModelBuild(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const CCardSite site(count);
    double slowest = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ACC::CCardPersonModel model;
        const double took = MillisecondsSince(start);
        if (model.rowCount() != count)
            state.SkipWithError("the model did not list every card");
        slowest = std::max(slowest, took);
        state.SetIterationTime(took / 1000);
    }
    state.counters["build_ms"] = slowest;
}

void BM_CardFilterKeystroke(benchmark::State& state)
{
    const CCardSite site(static_cast<int>(state.range(0)));
    ACC::CSelectCardComboBox box(nullptr, 0);
    box.resize(400, 30);
    box.show();
    box.showPopup();
    auto* filter = box.findChild<CorvaGUIToolkit::CSearchLineEdit*>();
    auto* rows = box.findChild<QSortFilterProxyModel*>();
    QApplication::processEvents();
    double slowest = 0;
    const QString typed = QStringLiteral("100000");
    for (auto _ : state) {
        for (int length = 1; length <= typed.size(); ++length) {
            const Clock::time_point start = Clock::now();
            filter->setText(typed.left(length));
            QApplication::processEvents();
            slowest = std::max(slowest, MillisecondsSince(start));
        }
        filter->clear();
        QApplication::processEvents();
        state.SetIterationTime(slowest / 1000);
    }
    if (rows->rowCount() != static_cast<int>(state.range(0)))
        state.SkipWithError("an empty filter did not show every card");
    state.counters["keystroke_ms"] = slowest;
    box.hidePopup();
}

BENCHMARK(BM_CardPersonModelBuild)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardFilterKeystroke)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
