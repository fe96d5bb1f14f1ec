#include "ui/MainWindow/Title/Intelligent/Chart/FaceCaptureCurveChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/LineChartData.h"

#include <gtest/gtest.h>

namespace facecapturecurvechart_test {

using Ravador::CChartData;

const Ravador::CLineChartData& Lines(const Corvane::CFaceCaptureCurveChart& chart)
{
    return dynamic_cast<const Ravador::CLineChartData&>(chart.ChartData());
}

TEST(FaceCaptureCurveChartTest, TakesTheFaceCaptureColoursAndLeavesAttributeTwoAlone)
{
    Corvane::CFaceCaptureCurveChart chart(nullptr);
    EXPECT_EQ(chart.Colors(), std::vector<int>({0x67f278, 0x67a8ff}));
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::Attribute1));
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::Attribute2));
    EXPECT_FALSE(chart.TestChartAttribute(CChartData::Attribute3));
}

TEST(FaceCaptureCurveChartTest, SixSeriesGiveFiveLinesWithTheirValuesAndTheSixthIsDropped)
{
    Corvane::CFaceCaptureCurveChart chart(nullptr);
    chart.SetYAxisScale(0, 20);
    QVector<QVector<double> > series;
    for (int i = 0; i < 6; ++i)
        series.push_back({double(i), i + 0.5, -1.0 * i});
    chart.SetCurveData(series, 0);

    const auto& lines = Lines(chart).m_vecLines;
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].m_strName, "");
        EXPECT_EQ(lines[i].m_strKey, "");
        EXPECT_EQ(lines[i].m_vecValues, std::vector<double>({double(i), i + 0.5, -1.0 * i})) << i;
    }
    // The maximum, even 0, leaves the scale as the page set it.
    EXPECT_EQ(chart.YAxisScale(), std::vector<double>({0, 10, 20}));
}

TEST(FaceCaptureCurveChartTest, SeriesFeedTheLineOfTheirIndexNotTheLineJustAdded)
{
    // Series i feeds line i, not the line just added: with three lines left
    // over, the values go to the old lines 0 to 2.
    Corvane::CFaceCaptureCurveChart chart(nullptr);
    for (int i = 0; i < 3; ++i)
        chart.AddLine("old");
    chart.SetCurveData({{1}, {2}, {3}}, 10);

    const auto& lines = Lines(chart).m_vecLines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].m_vecValues, std::vector<double>({1}));
    EXPECT_EQ(lines[2].m_vecValues, std::vector<double>({3}));
    EXPECT_TRUE(lines[3].m_vecValues.empty());
    EXPECT_TRUE(lines[4].m_vecValues.empty());
}

}  // namespace facecapturecurvechart_test
