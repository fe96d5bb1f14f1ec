// The two passes over a search's 100,000 rows that the paged log table makes
// on the GUI thread besides drawing: handing the items to the model, and
// ordering them by their times, which come in order already. The rows are
// made as a log search makes them, each with its fourteen values and among
// other allocations, so that they lie apart in memory as the search's do.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "BenchMain.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/Public/PublicWidget/RowOrderModel.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 12;
constexpr int kRowsPerSecond = 10;
constexpr int kValuesPerRow = 14;

// Rows of one second share their time text, as the search's rows do.
std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> SearchRows()
{
    std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> rows;
    std::vector<std::string> between;
    QString time;
    for (int row = 0; row < kRows; ++row) {
        if (row % kRowsPerSecond == 0)
            time = QString::asprintf("2024-03-01 %02d:%02d:%02d", row / 36000 % 24, row / 600 % 60, row / 10 % 60);
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
        item->ReserveData(kValuesPerRow);
        item->SetData(time, Qt::DisplayRole, 0);
        item->SetData(0, Qt::CheckStateRole, 0);
        for (int column = 1; column < kColumns; ++column)
            item->SetData(QStringLiteral("Camera %1").arg(row % 200), Qt::DisplayRole, column);
        // What a search allocates between two rows: its record's texts.
        between.emplace_back(200, 'x');
        rows.push_back(std::move(item));
    }
    return rows;
}

void BM_ModelTakesRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<CorvaGUIToolkit::CTreeViewModel>();
        model->SetColumnCount(kColumns);
        std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> rows = SearchRows();
        state.ResumeTiming();
        model->InsertItems(nullptr, 0, std::move(rows));
        state.PauseTiming();
        if (model->rowCount() != kRows)
            state.SkipWithError("the model did not take every row");
        // The rows are freed outside the time.
        model.reset();
        state.ResumeTiming();
    }
}

// The order model attached to the rows finds them in the order of the last
// sort, by time, newest first.
void BM_RowsOrderedByTime(benchmark::State& state)
{
    CorvaGUIToolkit::CTreeViewModel model;
    model.SetColumnCount(kColumns);
    model.InsertItems(nullptr, 0, SearchRows());
    Corvane::CRowOrderModel order;
    order.sort(0, Qt::DescendingOrder);
    for (auto _ : state) {
        order.setSourceModel(&model);
        state.PauseTiming();
        if (order.mapToSource(order.index(0, 0)).row() != kRows - kRowsPerSecond)
            state.SkipWithError("the newest rows do not come first");
        order.setSourceModel(nullptr);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ModelTakesRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsOrderedByTime)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(argc, argv);
}
