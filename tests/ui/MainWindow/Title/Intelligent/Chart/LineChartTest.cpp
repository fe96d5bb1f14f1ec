#include "ui/MainWindow/Title/Intelligent/Chart/LineChart.h"

#include "ui/MainWindow/Title/Intelligent/Chart/LineChartData.h"

#include <gtest/gtest.h>

namespace linechart_test {

const Ravador::CLineChartData& Lines(const Ravador::CLineChart& chart)
{
    return dynamic_cast<const Ravador::CLineChartData&>(chart.ChartData());
}

TEST(LineChartTest, HoldsAtMostFiveLinesAndRefusesValuesForOthers)
{
    Ravador::CLineChart chart;
    for (unsigned int i = 0; i < 5; ++i)
        EXPECT_EQ(chart.AddLine(QString("line %1").arg(i)), i);
    EXPECT_EQ(chart.AddLine("sixth", "key"), Ravador::CLineChart::kNoLine);
    EXPECT_EQ(chart.AddLine("sixth", "key"), 0xffffffffu);
    ASSERT_EQ(Lines(chart).m_vecLines.size(), 5u);

    EXPECT_FALSE(chart.AddLineData(5, 1.0));
    EXPECT_FALSE(chart.AddLineData(Ravador::CLineChart::kNoLine, 1.0));
    EXPECT_TRUE(chart.AddLineData(4, 2.5));
    EXPECT_EQ(Lines(chart).m_vecLines[4].m_vecValues, std::vector<double>({2.5}));
}

TEST(LineChartTest, NameAndKeyAreStoredInUtf8AndTheKeyDefaultsToTheName)
{
    Ravador::CLineChart chart;
    chart.AddLine(QString::fromUtf8("M\xc3\xa4nner"));
    chart.AddLine("in", "entered");
    EXPECT_EQ(Lines(chart).m_vecLines[0].m_strName, "M\xc3\xa4nner");
    EXPECT_EQ(Lines(chart).m_vecLines[0].m_strKey, "M\xc3\xa4nner");
    EXPECT_EQ(Lines(chart).m_vecLines[1].m_strKey, "entered");
}

TEST(LineChartTest, ALineHoldsAtMost366Values)
{
    Ravador::CLineChart chart;
    const unsigned int line = chart.AddLine("in");
    for (int i = 0; i < 365; ++i)
        ASSERT_TRUE(chart.AddLineData(line, i));
    EXPECT_TRUE(chart.AddLineData(line, 365));
    EXPECT_FALSE(chart.AddLineData(line, 366));
    ASSERT_EQ(Lines(chart).m_vecLines[0].m_vecValues.size(), 366u);
    EXPECT_EQ(Lines(chart).m_vecLines[0].m_vecValues.back(), 365);
}

}  // namespace linechart_test
