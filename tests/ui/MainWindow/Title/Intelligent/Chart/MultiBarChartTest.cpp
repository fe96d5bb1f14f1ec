#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChart.h"

#include "ChartDirector/QChartViewer.h"
#include "ChartDirector/XYChart.h"
#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChartData.h"

#include <gtest/gtest.h>

namespace multibarchart_test {

const Ravador::CMultiBarChartData& Bars(const Ravador::CMultiBarChart& chart)
{
    return dynamic_cast<const Ravador::CMultiBarChartData&>(chart.ChartData());
}

TEST(MultiBarChartTest, ValuesAreRoundedToTwoDecimalsAsTheirCutTextReads)
{
    const struct
    {
        double value;
        double stored;
    } cases[] = {
        {12.345678, 12.35},
        {-0.004, -0.0},
        {7, 7},
        {0.125, 0.12},  // an exact half goes to the even digit
        {1234567890123456.789, 1234567890123456.75},
        // "12345678901234567.00" is 20 characters: the cut text drops the last zero.
        {12345678901234567.0, 12345678901234567.0},
        // 10^20 prints as 24 characters; the first 19 read 10^18.
        {1e20, 1e18},
    };
    for (const auto& c : cases) {
        Ravador::CMultiBarChart chart;
        ASSERT_TRUE(chart.AddBarItem("men", {c.value}));
        EXPECT_EQ(Bars(chart).m_vecBarItems[0].m_vecValues, std::vector<double>({c.stored})) << c.value;
    }
}

TEST(MultiBarChartTest, HoldsAtMost366BarItemsWithNameAndKey)
{
    Ravador::CMultiBarChart chart;
    ASSERT_TRUE(chart.AddBarItem(QString::fromUtf8("Fr\xc3\xbch"), "early", {1, 2}));
    for (int i = 1; i < 366; ++i)
        ASSERT_TRUE(chart.AddBarItem(QString::number(i), {double(i)}));
    EXPECT_FALSE(chart.AddBarItem("367th", {1}));
    ASSERT_EQ(Bars(chart).m_vecBarItems.size(), 366u);
    EXPECT_EQ(Bars(chart).m_vecBarItems[0].m_strName, "Fr\xc3\xbch");
    EXPECT_EQ(Bars(chart).m_vecBarItems[0].m_strKey, "early");
    EXPECT_EQ(Bars(chart).m_vecBarItems[1].m_strKey, "1");
    EXPECT_EQ(Bars(chart).m_vecBarItems.back().m_strName, "365");

    chart.ClearData();
    EXPECT_TRUE(Bars(chart).m_vecBarItems.empty());
    EXPECT_TRUE(chart.AddBarItem("again", {1}));
}

}  // namespace multibarchart_test

namespace multibarchart_test {

TEST(MultiBarChartDrawingTest, EachBarItemIsDrawnAsOneSetOfBarsInItsColour)
{
    Ravador::CMultiBarChart chart(nullptr);
    chart.SetColors({0x67f278, 0x67a8ff});
    chart.AddXItem("Mon");
    chart.AddXItem("Tue");
    ASSERT_TRUE(chart.AddBarItem("men", {3, 4}));
    ASSERT_TRUE(chart.AddBarItem("women", {5, 6.257}));
    ASSERT_TRUE(chart.DrawReport());

    const auto* drawn = dynamic_cast<const XYChart*>(chart.Viewer()->getChart());
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->series().size(), 2u);
    EXPECT_EQ(drawn->series()[0].kind, XYChart::SeriesKind::Bar);
    EXPECT_EQ(drawn->series()[0].name, "men");
    EXPECT_EQ(drawn->series()[1].values, std::vector<double>({5, 6.26})) << "the rounded values";
    EXPECT_EQ(drawn->series()[1].color, 0x67a8ff);
}

}  // namespace multibarchart_test
