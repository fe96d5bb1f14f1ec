// The days a report covers, which every report page searches and names its
// export file by.
#include "ui/MainWindow/Title/Intelligent/ReportPeriod.h"

#include <gtest/gtest.h>

#include <QDate>

#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"

namespace Corvane {
namespace report_period_test {

TEST(ReportPeriodTest, TheReportTypeChoosesTheDaysAroundTheDate)
{
    const struct
    {
        const char* shows;
        int type;
        QDate date;
        QDate first;
        QDate last;
    } cases[] = {
        {"a day is itself", IntelligentType::Daily, QDate(2026, 3, 9), QDate(2026, 3, 9), QDate(2026, 3, 9)},
        {"a week runs Monday to Sunday across months", IntelligentType::Weekly, QDate(2026, 4, 1), QDate(2026, 3, 30),
         QDate(2026, 4, 5)},
        {"a Sunday ends its week", IntelligentType::Weekly, QDate(2026, 3, 15), QDate(2026, 3, 9), QDate(2026, 3, 15)},
        {"a leap February has 29 days", IntelligentType::Monthly, QDate(2028, 2, 10), QDate(2028, 2, 1),
         QDate(2028, 2, 29)},
        {"a year is January to December", IntelligentType::Yearly, QDate(2026, 7, 4), QDate(2026, 1, 1),
         QDate(2026, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        QDate first;
        QDate last;
        EXPECT_TRUE(ReportPeriod::DaysAround(c.type, c.date, first, last));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

TEST(ReportPeriodTest, NoReportTypeLeavesTheDaysAsTheyWere)
{
    for (const int type : {0, 5, -1}) {
        QDate first(2026, 1, 2);
        QDate last(2026, 1, 3);
        EXPECT_FALSE(ReportPeriod::DaysAround(type, QDate(2026, 3, 9), first, last)) << type;
        EXPECT_EQ(first, QDate(2026, 1, 2));
        EXPECT_EQ(last, QDate(2026, 1, 3));
    }
}

}  // namespace report_period_test
}  // namespace Corvane
