#include "ui/MainWindow/Title/Intelligent/Chart/FaceCaptureBarChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChartData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace facecapturebarchart_test {

using Ravador::CChartData;

const std::vector<double> kZeroToHundred = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

const Ravador::CMultiBarChartData& Bars(const Corvane::CFaceCaptureBarChart& chart)
{
    return dynamic_cast<const Ravador::CMultiBarChartData&>(chart.ChartData());
}

TEST(FaceCaptureBarChartTest, TakesTheFaceCaptureColoursAndLeavesAttributeTwoAlone)
{
    Corvane::CFaceCaptureBarChart chart(nullptr);
    EXPECT_EQ(chart.Colors(), std::vector<int>({0x67f278, 0x67a8ff}));
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::Attribute1));
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::Attribute2));
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::Attribute3));
}

TEST(FaceCaptureBarChartTest, EmptyAndNegativeValuesShowAsASliverAndTheCallersSeriesStay)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVector<QVector<double> > series = {{0, -3, 0.004, 5.678}, {nan, 12}};
    const QVector<QVector<double> > given = {{0, -3, 0.004, 5.678}, {nan, 12}};
    Corvane::CFaceCaptureBarChart chart(nullptr);
    chart.SetBarData(series, 20);

    const auto& items = Bars(chart).m_vecBarItems;
    ASSERT_EQ(items.size(), 2u);
    // 0.004 is above 0, so it is kept and only the rounding makes it 0.
    EXPECT_EQ(items[0].m_vecValues, std::vector<double>({0.1, 0.1, 0, 5.68}));
    ASSERT_EQ(items[1].m_vecValues.size(), 2u);
    EXPECT_TRUE(std::isnan(items[1].m_vecValues[0]));
    EXPECT_EQ(items[1].m_vecValues[1], 12);
    EXPECT_EQ(items[0].m_strName, "");
    EXPECT_EQ(items[0].m_strKey, "");

    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0], given[0]);
    EXPECT_TRUE(std::isnan(series[1][0]));
}

TEST(FaceCaptureBarChartTest, AZeroMaximumOrNoSeriesSetsTheHundredScaleOtherwiseItStays)
{
    const struct
    {
        const char* what;
        double maxValue;
        QVector<QVector<double> > series;
        std::vector<double> scale;
    } cases[] = {
        {"maximum 0", 0, {{3}}, kZeroToHundred},
        {"no series", 40, {}, kZeroToHundred},
        {"maximum and series", 40, {{3}}, {0, 10, 20, 30}},
    };
    for (auto c : cases) {
        Corvane::CFaceCaptureBarChart chart(nullptr);
        chart.SetYAxisScale(0, 30);
        chart.SetBarData(c.series, c.maxValue);
        EXPECT_EQ(chart.YAxisScale(), c.scale) << c.what;
        EXPECT_EQ(Bars(chart).m_vecBarItems.size(), size_t(c.series.size())) << c.what;
    }
}

TEST(FaceCaptureBarChartTest, ItemsBeyondTheChartsLimitAreDroppedQuietly)
{
    QVector<QVector<double> > series(367, QVector<double>{1});
    series.back() = {2};
    Corvane::CFaceCaptureBarChart chart(nullptr);
    chart.SetBarData(series, 2);
    ASSERT_EQ(Bars(chart).m_vecBarItems.size(), 366u);
    EXPECT_EQ(Bars(chart).m_vecBarItems.back().m_vecValues, std::vector<double>({1}));
}

}  // namespace facecapturebarchart_test
