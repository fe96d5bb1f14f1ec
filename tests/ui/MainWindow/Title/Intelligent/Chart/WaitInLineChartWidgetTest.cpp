#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineChartWidget.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "ui/MainWindow/Title/Intelligent/Chart/LineChartData.h"
#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineDetectionLineChart.h"

namespace wait_in_line_chart_test {

using Corvane::CWaitInLineChartWidget;

const std::vector<int> kRegionColours = {0x67f278, 0x67a8ff, 0x67f2ff, 0xff01d5, 0x006400,
                                         0xe8e586, 0x0eff86, 0x00ced1, 0xc1f9ff};

class WaitInLineChartWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { m_widget.show(); }
    const Corvane::Ui_WaitInLineChartWidget& Form() const { return m_widget.Form(); }
    const Ravador::CLineChartData& Lines() const
    {
        return static_cast<const Ravador::CLineChartData&>(m_widget.Chart()->ChartData());
    }
    QString Colour(int entry) const { return Form().colours[entry]->styleSheet(); }

    CWaitInLineChartWidget m_widget{nullptr};
};

TEST_F(WaitInLineChartWidgetTest, LevelColoursAgreeBetweenTheLegendAndTheChart)
{
    EXPECT_EQ(m_widget.Chart()->Colors(), kRegionColours);
    m_widget.SetColorMode(true, false, true, true);
    EXPECT_EQ(m_widget.Chart()->Colors(), (std::vector<int>{0xffff00, 0xff0000}));
    EXPECT_EQ(Colour(0), QStringLiteral("background-color: rgb(255, 255, 0);"));
    EXPECT_EQ(Colour(1), QStringLiteral("background-color: rgb(255, 0, 0);"));
    EXPECT_TRUE(Colour(2).contains("103, 242, 255")) << "entries past the levels keep theirs";

    m_widget.SetColorMode(false, false, false, false);
    EXPECT_EQ(m_widget.Chart()->Colors(), kRegionColours);
    EXPECT_EQ(Colour(0), QStringLiteral("background-color: rgb(103, 242, 120);"));
    EXPECT_EQ(Colour(5), QStringLiteral("background-color: rgb(232, 229, 134);"));
}

TEST_F(WaitInLineChartWidgetTest, TheLegendShowsTheFirstSixTitles)
{
    for (int entry = 0; entry < 6; ++entry)
        EXPECT_FALSE(Form().colours[entry]->isVisible()) << entry << ": no colour without a title before a search";
    m_widget.SetTitle({"A", "B"});
    EXPECT_TRUE(Form().colours[1]->isVisible());
    EXPECT_TRUE(Form().titles[1]->isVisible());
    EXPECT_FALSE(Form().titles[2]->isVisible());
    EXPECT_FALSE(Form().colours[5]->isVisible());
    m_widget.SetTitle({"1", "2", "3", "4", "5", "6", "7", "8"});
    for (int entry = 0; entry < 6; ++entry)
        EXPECT_TRUE(Form().titles[entry]->isVisible() && Form().colours[entry]->isVisible()) << entry;
    EXPECT_EQ(Form().titles[5]->text(), QStringLiteral("6"));
}

TEST_F(WaitInLineChartWidgetTest, SeriesBecomeLinesUpToWhatTheChartHolds)
{
    m_widget.Chart()->SetCurveData(std::vector<std::vector<unsigned int> >(7, {4294967295u, 3}));
    ASSERT_EQ(Lines().m_vecLines.size(), 5u) << "the sixth and seventh series are refused";
    EXPECT_EQ(Lines().m_vecLines[4].m_vecValues.front(), 4294967295.0) << "not -1";

    CWaitInLineChartWidget empty(nullptr);
    empty.Chart()->SetCurveData({});
    EXPECT_TRUE(static_cast<const Ravador::CLineChartData&>(empty.Chart()->ChartData()).m_vecLines.empty());
    EXPECT_EQ(empty.Chart()->YAxisScale(), (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

}  // namespace wait_in_line_chart_test
