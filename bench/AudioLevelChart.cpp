// The audio page's live level chart at 480 x 150: the cost of one level (a
// synchronous repaint of up to 60 bars and the threshold line) against a
// plain repaint of a widget of the same size in the same run. A device
// pushes 50 levels a second; one level should take under 0.5 ms and at most
// twice the plain repaint.
#include <QWidget>
#include <QWindow>

#include "BenchWidgets.h"
#include "ui/EventManagement/AudioShowWidget.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 150;

bool Exposed(QWidget& widget)
{
    widget.show();
    return corvane_bench::RunEventsUntil(
        [&widget] { return widget.windowHandle() && widget.windowHandle()->isExposed(); });
}

void BM_ChartLevel(benchmark::State& state)
{
    CAudioShowWidget chart(nullptr);
    chart.SetWidgetSize(kWidth, kHeight);
    if (!Exposed(chart)) {
        state.SkipWithError("the chart was never shown");
        return;
    }
    // A full chart, as after the first second and a bit of levels.
    for (int i = 0; i < CAudioShowWidget::kMaxSamples; ++i)
        chart.InsertData(i % 101);
    int level = 0;
    for (auto _ : state) {
        chart.InsertData(level);
        level = (level + 7) % 101;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChartLevel)->Unit(benchmark::kMicrosecond);

void BM_PlainRepaint(benchmark::State& state)
{
    QWidget plain;
    plain.setFixedSize(kWidth, kHeight);
    plain.setAutoFillBackground(true);
    if (!Exposed(plain)) {
        state.SkipWithError("the widget was never shown");
        return;
    }
    for (auto _ : state)
        plain.repaint();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
