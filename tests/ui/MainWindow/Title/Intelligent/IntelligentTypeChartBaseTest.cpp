#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

#include <gtest/gtest.h>

#include <QDate>

#include "ui/MainWindow/Title/Intelligent/FaceCaptureChart.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapChart.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingChart.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLineDetectionChart.h"

using Corvane::CIntelligentTypeChartBase;
using Corvane::IntelligentType::IntelligentReportType;

namespace {

QStringList Labels(int type, const QDate& date, bool hourPoints)
{
    return CIntelligentTypeChartBase().GetXAxisList(static_cast<IntelligentReportType>(type), date, hourPoints);
}

TEST(IntelligentTypeChartBaseTest, LabelCountsFollowThePeriod)
{
    const struct
    {
        int type;
        QDate date;
        bool hourPoints;
        int count;
        const char* first;
        const char* last;
        const char* what;
    } cases[] = {
        {1, QDate(), true, 24, "01:00", "24:00", "daily points end each hour"},
        {1, QDate(), false, 24, "00:00-01:00", "23:00-24:00", "daily ranges cover each hour"},
        {2, QDate(), false, 7, "Monday", "Sunday", "a week starts on Monday"},
        {3, QDate(2024, 2, 10), false, 29, "01", "29", "February of a leap year"},
        {3, QDate(2023, 2, 10), true, 28, "01", "28", "February of a common year"},
        {3, QDate(2023, 1, 31), false, 31, "01", "31", "a long month"},
        {4, QDate(), true, 12, "01", "12", "a year has twelve months, with or without a date"},
    };
    for (const auto& c : cases) {
        const QStringList labels = Labels(c.type, c.date, c.hourPoints);
        ASSERT_EQ(c.count, labels.size()) << c.what;
        EXPECT_EQ(c.first, labels.first()) << c.what;
        EXPECT_EQ(c.last, labels.last()) << c.what;
    }
}

TEST(IntelligentTypeChartBaseTest, LabelsInBetweenAreZeroPadded)
{
    EXPECT_EQ("09:00-10:00", Labels(1, QDate(), false).at(9));
    EXPECT_EQ("10:00", Labels(1, QDate(), true).at(9));
    EXPECT_EQ("Wednesday", Labels(2, QDate(), true).at(2));
    EXPECT_EQ("09", Labels(3, QDate(2024, 4, 1), false).at(8));
}

TEST(IntelligentTypeChartBaseTest, NoLabelsWithoutAPeriodOrAMonth)
{
    EXPECT_TRUE(Labels(3, QDate(), false).isEmpty()) << "a monthly report needs its month";
    for (int type : {0, 5, -1})
        EXPECT_TRUE(Labels(type, QDate(2024, 2, 10), true).isEmpty()) << type;
}

TEST(IntelligentTypeChartBaseTest, EveryReportStartsWithTheSameSeriesColours)
{
    const std::vector<int> heatMap = Corvane::CHeatMapChart().GetColors();
    const std::vector<int> faceCapture = Corvane::CFaceCaptureChart().GetColors();
    const std::vector<int> counting = Corvane::CPeopleCountingChart().GetColors();
    const std::vector<int> queue = Corvane::CWaitInLineDetectionChart().GetColors();
    EXPECT_EQ(std::vector<int>({0x67f278}), heatMap);
    EXPECT_EQ(std::vector<int>({0x67f278, 0x67a8ff}), faceCapture);
    EXPECT_EQ(std::vector<int>({0x67f278, 0x67a8ff, 0x67f2ff, 0x67a878, 0x67f2c8}), counting);
    EXPECT_EQ(
        std::vector<int>({0x67f278, 0x67a8ff, 0x67f2ff, 0xff01d5, 0x006400, 0xe8e586, 0x0eff86, 0x00ced1, 0xc1f9ff}),
        queue);
}

}  // namespace
