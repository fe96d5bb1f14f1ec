#include "CorvaGUIToolkit/TimeEdit.h"

#include <gtest/gtest.h>

#include <QTest>

namespace time_edit_test {

using CorvaGUIToolkit::CTimeEdit;

TEST(TimeEditTest, ShowsATimeOfDayOnlyAndStepsItsHours)
{
    CTimeEdit edit;
    EXPECT_EQ(edit.text(), "00:00:00");
    EXPECT_EQ(edit.displayedSections(),
              QDateTimeEdit::HourSection | QDateTimeEdit::MinuteSection | QDateTimeEdit::SecondSection);

    edit.show();
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.time(), QTime(1, 0, 0)) << "the arrow steps the hours first";
    EXPECT_EQ(edit.text(), "01:00:00");
}

}  // namespace time_edit_test
