#include "ChartDirector/QChartViewer.h"

#include "ChartDirector/XYChart.h"
#include "support/ChartTexts.h"

#include <gtest/gtest.h>

#include <vector>

#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace qchartviewer_test {

using QtCharts::QAbstractSeries;

XYChart TwoLinesAndBars()
{
    XYChart chart;
    chart.setTitle("Visitors");
    chart.setXLabels({"01:00", "02:00", "03:00"});
    chart.addSeries({XYChart::SeriesKind::Line, "in", {1, 2, 3}, 0xff0000});
    chart.addSeries({XYChart::SeriesKind::Bar, "men", {4, 5, 6}, 0x00ff00});
    chart.addSeries({XYChart::SeriesKind::Bar, "women", {7, 8, 9}, 0x0000ff});
    chart.addSeries({XYChart::SeriesKind::Line, "out", {3, 2, 1}, 0x123456});
    return chart;
}

// "01:00" to "24:00", or "00:00-01:00" to "23:00-24:00".
QStringList DayLabels(bool ranges)
{
    QStringList labels;
    for (int hour = 0; hour < 24; ++hour) {
        const QString end = QStringLiteral("%1:00").arg(hour + 1, 2, 10, QLatin1Char('0'));
        labels << (ranges ? QStringLiteral("%1:00-").arg(hour, 2, 10, QLatin1Char('0')) + end : end);
    }
    return labels;
}

qreal XLabelsAngle(const QChartViewer& viewer)
{
    const QtCharts::QAbstractAxis* xAxis = viewer.chart()->axes(Qt::Horizontal).value(0);
    return xAxis ? xAxis->labelsAngle() : qQNaN();
}

XYChart DayChart(XYChart::SeriesKind kind, bool ranges)
{
    XYChart chart;
    chart.setXLabels(DayLabels(ranges));
    chart.addSeries({kind, "in", std::vector<double>(24, 1.0), 0x00ff00});
    return chart;
}

// A day's labels stand level where the plot holds them side by side. Where it
// does not, the labels of bars turn upright and every label of a curve past
// the last few is left out at a steady step; either way no label is cut, and
// the same holds when the viewer narrows under a drawn chart.
TEST(QChartViewerTest, XLabelsThatDoNotFitLevelTurnUprightOrThinOutAndStayWhole)
{
    using corvane::test::LabelStep;
    using corvane::test::ShownChartLabels;
    using Kind = XYChart::SeriesKind;
    struct Case
    {
        const char* what;
        Kind kind;
        bool ranges;
        int width;
        qreal angle;
        bool thinned;
    };
    const Case cases[] = {
        {"curve, wide", Kind::Line, false, 1600, 0, false},
        {"curve, narrow", Kind::Line, false, 700, 0, true},
        {"bars, wide", Kind::Bar, false, 1600, 0, false},
        {"bars, narrow", Kind::Bar, false, 700, -90, false},
        {"bars of hour ranges", Kind::Bar, true, 1000, -90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XYChart chart = DayChart(c.kind, c.ranges);
        QChartViewer viewer;
        viewer.resize(c.width, 420);
        viewer.setChart(&chart);
        EXPECT_EQ(XLabelsAngle(viewer), c.angle);
        EXPECT_EQ(corvane::test::CutChartTexts(viewer), "");
        const int step = LabelStep(DayLabels(c.ranges), ShownChartLabels(viewer, DayLabels(c.ranges)));
        if (c.thinned)
            EXPECT_GT(step, 1) << ShownChartLabels(viewer, DayLabels(c.ranges)).join(' ').toStdString();
        else
            EXPECT_EQ(step, 1) << "every label shown";
    }

    XYChart chart = DayChart(Kind::Line, false);
    QChartViewer viewer;
    viewer.resize(1600, 420);
    viewer.setChart(&chart);
    ASSERT_EQ(LabelStep(DayLabels(false), ShownChartLabels(viewer, DayLabels(false))), 1);
    viewer.resize(700, 420);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_GT(LabelStep(DayLabels(false), ShownChartLabels(viewer, DayLabels(false))), 1)
        << "narrowed under the drawn chart";
    EXPECT_EQ(corvane::test::CutChartTexts(viewer), "");
}

// A Y-axis title longer than a low plot is high shows whole in a smaller
// type; where the plot is high enough it keeps the type it was given.
TEST(QChartViewerTest, AYTitleLongerThanThePlotIsHighShowsWholeInASmallerType)
{
    XYChart chart;
    chart.setXLabels({"01:00", "02:00"});
    chart.setAxisTitles("hour", "People Entered&Exited");
    chart.addSeries({XYChart::SeriesKind::Bar, "", {1, 2}, 0x00ff00});
    QChartViewer high;
    high.resize(600, 600);
    high.setChart(&chart);
    QChartViewer low;
    low.resize(600, 300);
    low.setChart(&chart);
    for (const QChartViewer* viewer : {&high, &low}) {
        EXPECT_EQ(corvane::test::CutChartTexts(*viewer), "");
        EXPECT_TRUE(corvane::test::ShownChartTexts(*viewer).contains("People Entered&Exited"));
    }
    const auto titleSize = [](const QChartViewer& viewer) {
        return viewer.chart()->axes(Qt::Vertical).value(0)->titleFont().pointSizeF();
    };
    EXPECT_EQ(titleSize(high), QtCharts::QValueAxis().titleFont().pointSizeF());
    EXPECT_LT(titleSize(low), titleSize(high));
}

// A viewer that drew its chart large asks a layout for no more room than
// before, so that a window made smaller again gives its neighbours their room.
TEST(QChartViewerTest, TheSizeAskedForDoesNotFollowTheChartDrawnLast)
{
    QChartViewer viewer;
    const QSize fresh = viewer.sizeHint();
    XYChart chart = DayChart(XYChart::SeriesKind::Bar, false);
    viewer.resize(1400, 800);
    viewer.setChart(&chart);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_EQ(viewer.sizeHint(), fresh);
}

TEST(QChartViewerTest, ShowsTheGivenChartAndAnEmptyAreaForNone)
{
    QChartViewer viewer;
    EXPECT_EQ(viewer.getChart(), nullptr);
    EXPECT_TRUE(viewer.chart()->series().isEmpty());

    XYChart chart = TwoLinesAndBars();
    viewer.setChart(&chart);
    EXPECT_EQ(viewer.getChart(), &chart);
    QtCharts::QChart* scene = viewer.chart();
    EXPECT_EQ(scene->title(), "Visitors");
    // Two curves and one bar series holding both bar groups.
    const QList<QAbstractSeries*> series = scene->series();
    ASSERT_EQ(series.size(), 3);
    auto* in = qobject_cast<QtCharts::QLineSeries*>(series[0]);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->name(), "in");
    EXPECT_EQ(in->color(), QColor(0xff, 0, 0));
    EXPECT_EQ(in->at(2), QPointF(2, 3));
    auto* bars = qobject_cast<QtCharts::QBarSeries*>(series[1]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[1]->label(), "women");
    EXPECT_EQ(bars->barSets()[1]->at(0), 7);
    auto* xAxis = qobject_cast<QtCharts::QBarCategoryAxis*>(scene->axes(Qt::Horizontal).value(0));
    ASSERT_NE(xAxis, nullptr);
    EXPECT_EQ(xAxis->categories(), QStringList({"01:00", "02:00", "03:00"}));

    viewer.setChart(nullptr);
    EXPECT_EQ(viewer.getChart(), nullptr);
    EXPECT_TRUE(viewer.chart()->series().isEmpty());
    EXPECT_TRUE(viewer.chart()->title().isEmpty());
}

TEST(QChartViewerTest, AViewPortChangeNeedsTheChartDrawnAgainUntilTheDisplayIsUpdated)
{
    QChartViewer viewer;
    QSignalSpy changed(&viewer, &QChartViewer::viewPortChanged);
    EXPECT_FALSE(viewer.needUpdateChart());
    viewer.setViewPortLeft(1.5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(viewer.needUpdateChart());
    EXPECT_EQ(viewer.viewPortLeft(), 1.0);
    viewer.updateDisplay();
    EXPECT_FALSE(viewer.needUpdateChart());
}

TEST(QChartViewerTest, ReportsClicksMovesOverThePlotAreaAndWheelTurns)
{
    QChartViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // The event pointers are no meta types, so signal spies cannot record them.
    int clicked = 0, moved = 0, wheel = 0;
    QObject::connect(&viewer, &QChartViewer::clicked, [&](QMouseEvent*) { ++clicked; });
    QObject::connect(&viewer, &QChartViewer::mouseMovePlotArea, [&](QMouseEvent*) { ++moved; });
    QObject::connect(&viewer, &QChartViewer::mouseWheel, [&](QWheelEvent*) { ++wheel; });

    const QPoint inside = viewer.chart()->plotArea().center().toPoint();
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(clicked, 1);

    QTest::mouseMove(viewer.viewport(), inside);
    QTest::mouseMove(viewer.viewport(), inside + QPoint(2, 2));
    EXPECT_GE(moved, 1);
    const int movesInside = moved;
    QTest::mouseMove(viewer.viewport(), QPoint(1, 1));  // in the margin, outside the plot area
    EXPECT_EQ(moved, movesInside);

    QWheelEvent turn(QPointF(inside), viewer.viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewer.viewport(), &turn);
    EXPECT_EQ(wheel, 1);
}

}  // namespace qchartviewer_test
