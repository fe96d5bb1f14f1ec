#include "ChartDirector/QChartViewer.h"

#include "ChartDirector/XYChart.h"

#include <gtest/gtest.h>

#include <vector>

#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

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

// A day of hour ranges slants its labels so that each stays whole; a day of
// hours stands level.
TEST(QChartViewerTest, LabelsTooLongToStandSideBySideSlant)
{
    struct Case
    {
        const char* format;
        qreal angle;
    };
    for (const Case& c : {Case{"%1:00", 0}, Case{"%1:00-%2:00", -90}}) {
        SCOPED_TRACE(c.format);
        QStringList labels;
        for (int hour = 0; hour < 24; ++hour)
            labels << QString::fromLatin1(c.format)
                          .arg(hour, 2, 10, QLatin1Char('0'))
                          .arg(hour + 1, 2, 10, QLatin1Char('0'));
        XYChart chart;
        chart.setXLabels(labels);
        chart.addSeries({XYChart::SeriesKind::Bar, "in", std::vector<double>(24, 1.0), 0x00ff00});
        QChartViewer viewer;
        viewer.setChart(&chart);
        auto* xAxis = qobject_cast<QtCharts::QBarCategoryAxis*>(viewer.chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(xAxis, nullptr);
        EXPECT_EQ(xAxis->labelsAngle(), c.angle);
    }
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
