#include "ui/MainWindow/Title/Intelligent/Chart/XYChartBase.h"

#include "ChartDirector/QChartViewer.h"
#include "ChartDirector/XYChart.h"
#include "ui/MainWindow/Title/Intelligent/Chart/ChartTip.h"
#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"
#include "ui/MainWindow/Title/Intelligent/Chart/XYChartData.h"

#include <gtest/gtest.h>
#include <QtCharts/QValueAxis>

#include <QDate>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTest>
#include <QTime>
#include <QtCharts/QChart>
#include <functional>
#include <limits>

namespace xychartbase_test {

using Ravador::CChartData;

// A drawn chart that tells when the chart widget discards it.
class TrackedChart : public XYChart
{
public:
    explicit TrackedChart(bool* destroyed) : m_destroyed(destroyed) {}
    ~TrackedChart() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

class XYChartBaseTest : public ::testing::Test
{
protected:
    // Puts a chart in the viewer as a chart engine would; tells whether it was discarded since.
    // The viewer never owns its chart: one the widget drew before goes here.
    void HoldChart()
    {
        delete chart.Viewer()->getChart();
        m_discarded = false;
        chart.Viewer()->setChart(new TrackedChart(&m_discarded));
    }
    bool Discarded() const { return m_discarded; }

    Ravador::CLineChart chart;
    bool m_discarded = false;
};

TEST_F(XYChartBaseTest, XLabelsTakeTheirFormsAndStopAt366)
{
    const struct
    {
        const char* name;
        std::function<void(Ravador::CXYChartBase&)> add;
        std::string label;
        bool setsAttribute4;
    } cases[] = {
        {"text", [](auto& c) { c.AddXItem(QString::fromUtf8("Montag \xc3\xbc")); }, "Montag \xc3\xbc", false},
        {"date", [](auto& c) { c.AddXItem(QDate(2019, 3, 7)); }, "2019.03.07", false},
        {"time", [](auto& c) { c.AddXItem(QTime(9, 5, 3)); }, "09:05:03", false},
        {"date range", [](auto& c) { c.AddXItem(QDate(2019, 3, 7), QDate(2019, 12, 31)); }, "2019.03.07\n-2019.12.31",
         true},
        {"time range", [](auto& c) { c.AddXItem(QTime(0, 0, 0), QTime(23, 59, 59)); }, "00:00:00\n-23:59:59", true},
    };
    for (const auto& c : cases) {
        Ravador::CLineChart fresh;
        c.add(fresh);
        ASSERT_EQ(fresh.ChartData().m_vecXItems.size(), 1u) << c.name;
        EXPECT_EQ(fresh.ChartData().m_vecXItems[0], c.label) << c.name;
        EXPECT_EQ(fresh.TestChartAttribute(CChartData::Attribute4), c.setsAttribute4) << c.name;

        // Every form is dropped once 366 labels exist.
        for (int i = 1; i < 366; ++i)
            fresh.AddXItem(QString::number(i));
        c.add(fresh);
        ASSERT_EQ(fresh.ChartData().m_vecXItems.size(), 366u) << c.name;
        EXPECT_EQ(fresh.ChartData().m_vecXItems.back(), "365") << c.name;
    }
}

TEST_F(XYChartBaseTest, SetXItemsReplacesTheLabelsUnderTheSameLimitAndLeavesAttribute4)
{
    chart.AddXItem(QDate(2020, 1, 1), QDate(2020, 1, 7));
    QStringList labels;
    for (int i = 0; i < 400; ++i)
        labels << QString::number(i);
    chart.SetXItems(labels);
    ASSERT_EQ(chart.ChartData().m_vecXItems.size(), 366u);
    EXPECT_EQ(chart.ChartData().m_vecXItems.front(), "0");
    EXPECT_EQ(chart.ChartData().m_vecXItems.back(), "365");
    EXPECT_TRUE(chart.TestChartAttribute(CChartData::Attribute4));
}

TEST_F(XYChartBaseTest, ClearDataEmptiesLabelsTitlesAndScaleButKeepsColoursUnitAndOtherAttributes)
{
    chart.SetTitle("People");
    chart.SetUnitName("persons");
    chart.SetXAxisTitle("hour");
    chart.SetYAxisTitle("Face Capture Statistics");
    chart.SetChartAttribute(CChartData::Attribute2, true);
    chart.AddXItem(QDate(2019, 3, 7), QDate(2019, 3, 8));
    chart.SetColors({0xff0000, 0x00ff00});
    chart.SetYAxisScale(0, 100);
    chart.AddLine("in");
    HoldChart();

    chart.ClearData();

    const Ravador::CXYChartData& data = chart.ChartData();
    EXPECT_TRUE(data.m_vecXItems.empty());
    EXPECT_TRUE(data.m_strTitle.empty());
    EXPECT_TRUE(data.m_strXAxisTitle.empty());
    EXPECT_TRUE(data.m_strYAxisTitle.empty());
    EXPECT_EQ(data.m_strUnitName, "persons");
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::Attribute4));
    EXPECT_TRUE(chart.TestChartAttribute(CChartData::Attribute5));
    EXPECT_TRUE(chart.TestChartAttribute(CChartData::Attribute7));
    EXPECT_TRUE(chart.TestChartAttribute(CChartData::Attribute2));
    EXPECT_EQ(chart.Colors(), std::vector<int>({0xff0000, 0x00ff00}));
    EXPECT_TRUE(chart.YAxisScale().empty());
    EXPECT_TRUE(Discarded());
    // The lines go too: a fresh first line gets index 0.
    EXPECT_EQ(chart.AddLine("out"), 0u);
}

TEST_F(XYChartBaseTest, AttributesTitleAndUnitNameSetTheirBits)
{
    chart.SetChartAttribute(CChartData::Attribute1, true);
    chart.SetChartAttribute(CChartData::Attribute3, true);
    chart.SetChartAttribute(CChartData::Attribute1, false);
    EXPECT_EQ(chart.ChartData().m_uAttributes, 1u << 3);

    chart.SetTitle(QString::fromUtf8("Z\xc3\xa4hlung"));
    EXPECT_EQ(chart.ChartData().m_strTitle, "Z\xc3\xa4hlung");
    EXPECT_TRUE(chart.TestChartAttribute(CChartData::Attribute5));

    chart.SetUnitName("s");
    EXPECT_TRUE(chart.TestChartAttribute(CChartData::Attribute7));
    chart.SetUnitName(QString());
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::Attribute7));
    EXPECT_TRUE(chart.ChartData().m_strUnitName.empty());

    // A number beyond the 32 flag bits changes nothing.
    const uint32_t before = chart.ChartData().m_uAttributes;
    chart.SetChartAttribute(CChartData::ChartAttribute(40), true);
    EXPECT_EQ(chart.ChartData().m_uAttributes, before);
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::ChartAttribute(40)));
}

TEST_F(XYChartBaseTest, YAxisScaleMarksEveryTenthOfTheRange)
{
    const struct
    {
        double min, max;
        std::vector<double> marks;
    } cases[] = {
        {0, 100, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {0, 25, {0, 12.5, 25}},
        {0, 5, {0}},
        {0, 9.99, {0}},
        {20, 0, {}},
        {5, 0, {5}},  // -0.5 truncates to 0: one mark
        {-10, 10, {-10, 0, 10}},
    };
    for (const auto& c : cases) {
        chart.SetYAxisScale(c.min, c.max);
        EXPECT_EQ(chart.YAxisScale(), c.marks) << c.min << " to " << c.max;
    }
}

TEST_F(XYChartBaseTest, AHugeOrUndefinedScaleRangeNeitherExhaustsMemoryNorLeavesOldMarks)
{
    chart.SetYAxisScale(0, 1e300);
    ASSERT_FALSE(chart.YAxisScale().empty());
    EXPECT_LE(chart.YAxisScale().size(), 100001u);
    EXPECT_EQ(chart.YAxisScale().front(), 0);
    EXPECT_DOUBLE_EQ(chart.YAxisScale().back(), 1e300);

    chart.SetYAxisScale(0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(chart.YAxisScale().empty());
    chart.SetYAxisScale(0, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(chart.YAxisScale().empty());
}

TEST_F(XYChartBaseTest, RepaintDiscardsTheDrawnChartAndNeedsXLabels)
{
    HoldChart();
    EXPECT_FALSE(chart.RepaintReport());
    EXPECT_TRUE(Discarded());

    chart.AddXItem("01:00");
    HoldChart();
    EXPECT_TRUE(chart.RepaintReport());
    EXPECT_TRUE(Discarded());
    EXPECT_NE(chart.Viewer()->getChart(), nullptr) << "drawn anew";
}

TEST_F(XYChartBaseTest, ADrawingShowsTheLabelsTitlesScaleAndEachLineInItsColour)
{
    EXPECT_TRUE(chart.DrawReport());
    EXPECT_EQ(chart.Viewer()->getChart(), nullptr) << "no X labels, nothing to draw";

    chart.SetColors({0x112233, 0x445566});
    chart.AddXItem("01:00");
    chart.AddXItem("02:00");
    chart.SetXAxisTitle("hour");
    chart.SetYAxisTitle("Heat value");
    chart.SetYAxisScale(0, 20);
    chart.AddLine("a", "a");
    chart.AddLineData(0, 4);
    chart.AddLineData(0, 9);
    chart.AddLine("b", "b");
    chart.AddLineData(1, 7);
    ASSERT_TRUE(chart.DrawReport());

    const auto* drawn = dynamic_cast<const XYChart*>(chart.Viewer()->getChart());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->xLabels(), QStringList({"01:00", "02:00"}));
    ASSERT_EQ(drawn->series().size(), 2u);
    EXPECT_EQ(drawn->series()[0].values, std::vector<double>({4, 9}));
    EXPECT_EQ(drawn->series()[0].color, 0x112233);
    EXPECT_EQ(drawn->series()[1].values, std::vector<double>({7}));
    EXPECT_EQ(drawn->series()[1].color, 0x445566);

    const auto* axis = qobject_cast<QtCharts::QValueAxis*>(chart.Viewer()->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->titleText(), "Heat value");
    EXPECT_EQ(axis->max(), 20);
}

TEST_F(XYChartBaseTest, AResizeOfTheViewerIsNeverConsumedAndDiscardsTheChartOnlyWhenLabelsExist)
{
    chart.resize(300, 200);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    QChartViewer* viewer = chart.Viewer();

    HoldChart();
    chart.resize(320, 220);
    EXPECT_FALSE(Discarded());  // no X labels yet
    // The viewer handled the resize itself: its scene follows its new width.
    EXPECT_EQ(viewer->chart()->size().width(), viewer->width());

    chart.AddXItem("01:00");
    QResizeEvent resize(QSize(400, 300), viewer->size());
    EXPECT_FALSE(chart.eventFilter(viewer, &resize));
    EXPECT_TRUE(Discarded());
    EXPECT_NE(viewer->getChart(), nullptr) << "drawn anew at the new size";
    HoldChart();
    chart.resize(500, 400);
    EXPECT_TRUE(Discarded());
}

TEST_F(XYChartBaseTest, AViewPortChangeDiscardsTheDrawnChart)
{
    chart.Viewer()->setViewPortLeft(0.5);  // nothing held: nothing happens
    HoldChart();
    chart.Viewer()->setViewPortLeft(0.25);
    EXPECT_TRUE(Discarded());
}

// Records what the chart hands the tip.
class RecordingTip : public Ravador::CChartTip
{
public:
    void Show(QChartViewer* viewer, const Ravador::CXYChartData& data, const QPoint& position) override
    {
        m_viewer = viewer;
        m_data = &data;
        m_position = position;
    }
    QChartViewer* m_viewer = nullptr;
    const Ravador::CXYChartData* m_data = nullptr;
    QPoint m_position;
};

class TipChart : public Ravador::CXYChartBase
{
public:
    explicit TipChart(RecordingTip* tip) : CXYChartBase(tip, nullptr, new Ravador::CXYChartData, nullptr) {}
    void DrawY1Report(BaseChart*) override {}
    void DrawY2Report(BaseChart*) override {}
};

TEST(XYChartBaseTipTest, AMouseMoveOverThePlotAreaGoesToTheTipInWholePixels)
{
    auto* tip = new RecordingTip;
    TipChart chart(tip);
    QMouseEvent move(QEvent::MouseMove, QPointF(10.6, 20.4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    emit chart.Viewer()->mouseMovePlotArea(&move);
    EXPECT_EQ(tip->m_viewer, chart.Viewer());
    EXPECT_EQ(tip->m_data, &chart.ChartData());
    EXPECT_EQ(tip->m_position, QPoint(11, 20));
    EXPECT_EQ(chart.Viewer()->dynamicLayerRemovalEvent(), "mouseLeavePlotArea");
}

}  // namespace xychartbase_test
