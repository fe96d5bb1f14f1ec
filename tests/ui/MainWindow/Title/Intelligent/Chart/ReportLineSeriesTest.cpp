#include "ui/MainWindow/Title/Intelligent/Chart/HeatMapCurveChart.h"
#include "ui/MainWindow/Title/Intelligent/Chart/LineChartData.h"
#include "ui/MainWindow/Title/Intelligent/Chart/PeopleCountingLineChart.h"

#include <gtest/gtest.h>

namespace reportlineseries_test {

using Ravador::CChartData;

const std::vector<double> kZeroToHundred = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// The heat-map and people-counting line charts draw their series the same way.
template <typename Chart>
class ReportLineSeriesTest : public ::testing::Test
{
protected:
    const Ravador::CLineChartData& Lines() const
    {
        return dynamic_cast<const Ravador::CLineChartData&>(m_chart.ChartData());
    }

    Chart m_chart{nullptr};
};

using OutlineCharts = ::testing::Types<Corvane::CHeatMapCurveChart, Corvane::CPeopleCountingLineChart>;
TYPED_TEST_SUITE(ReportLineSeriesTest, OutlineCharts);

TYPED_TEST(ReportLineSeriesTest, ThreeSeriesGiveThreeLinesWithTheirValuesAndKeepTheScale)
{
    this->m_chart.SetYAxisScale(0, 20);
    this->m_chart.SetCurveData({{1, 2}, {3}, {4, 5, 6}});
    const auto& lines = this->Lines().m_vecLines;
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::vector<double> > values = {{1, 2}, {3}, {4, 5, 6}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].m_strName, "");
        EXPECT_EQ(lines[i].m_strKey, "");
        EXPECT_EQ(std::vector<double>(lines[i].m_vecValues.begin(), lines[i].m_vecValues.end()), values[i]);
    }
    EXPECT_EQ(this->m_chart.YAxisScale(), std::vector<double>({0, 10, 20}));
}

TYPED_TEST(ReportLineSeriesTest, NoSeriesGiveNoLinesAndTheHundredScale)
{
    this->m_chart.SetCurveData({});
    EXPECT_TRUE(this->Lines().m_vecLines.empty());
    EXPECT_EQ(this->m_chart.YAxisScale(), kZeroToHundred);
}

TYPED_TEST(ReportLineSeriesTest, MoreSeriesThanTheChartHoldsStopAtFiveLines)
{
    this->m_chart.SetCurveData(QVector<QVector<double> >(7, QVector<double>{1}));
    EXPECT_EQ(this->Lines().m_vecLines.size(), 5u);
}

TEST(ReportLineSeriesSetupTest, EachChartTakesItsReportsColoursAndAttributes)
{
    Corvane::CHeatMapCurveChart heatMap(nullptr);
    EXPECT_EQ(heatMap.Colors(), std::vector<int>({0x67f278}));
    EXPECT_FALSE(heatMap.TestChartAttribute(CChartData::Attribute1));
    EXPECT_TRUE(heatMap.TestChartAttribute(CChartData::Attribute2));
    EXPECT_FALSE(heatMap.TestChartAttribute(CChartData::Attribute3));

    Corvane::CPeopleCountingLineChart people(nullptr);
    EXPECT_EQ(people.Colors(), std::vector<int>({0x67f278, 0x67a8ff, 0x67f2ff, 0x67a878, 0x67f2c8}));
    EXPECT_FALSE(people.TestChartAttribute(CChartData::Attribute1));
    EXPECT_FALSE(people.TestChartAttribute(CChartData::Attribute2));
    EXPECT_FALSE(people.TestChartAttribute(CChartData::Attribute3));
}

}  // namespace reportlineseries_test
