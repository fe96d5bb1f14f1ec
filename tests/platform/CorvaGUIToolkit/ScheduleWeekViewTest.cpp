#include "CorvaGUIToolkit/ScheduleWeekView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "CorvaGUIToolkit/ScheduleWidget.h"
#include "support/Screenshot.h"

namespace schedule_week_view_test {

using CorvaGUIToolkit::CScheduleWeekView;
using CorvaGUIToolkit::ScheduleData;
using CorvaGUIToolkit::ScheduleMap;

ScheduleMap Week()
{
    ScheduleMap week;
    week[0] = {{QTime(0, 0), QTime(23, 59, 59), CorvaGUIToolkit::kContinuousSegment, 0}};
    week[2] = {{QTime(8, 0), QTime(12, 0), CorvaGUIToolkit::kEventSegment, 0},
               {QTime(18, 0), QTime(20, 0), CorvaGUIToolkit::kCommandSegment, 0}};
    week[7] = {{QTime(0, 0), QTime(6, 0), CorvaGUIToolkit::kEventSegment, 0}};
    return week;
}

// Each segment is drawn in its type's colour over its hours, and nowhere else.
TEST(ScheduleWeekViewTest, DrawsEachSegmentOverItsHoursInItsTypesColour)
{
    CScheduleWeekView view(true);
    view.resize(view.sizeHint());
    view.SetSchedule(Week());
    const QImage picture = view.grab().toImage();
    const QColor empty = view.palette().color(QPalette::Base);
    const struct
    {
        int day;
        QTime time;
        QColor expected;
    } cases[] = {
        {0, QTime(0, 30), CScheduleWeekView::ColorOf(CorvaGUIToolkit::kContinuousSegment)},
        {0, QTime(23, 30), CScheduleWeekView::ColorOf(CorvaGUIToolkit::kContinuousSegment)},
        {1, QTime(12, 0), empty},
        {2, QTime(10, 0), CScheduleWeekView::ColorOf(CorvaGUIToolkit::kEventSegment)},
        {2, QTime(15, 0), empty},
        {2, QTime(19, 0), CScheduleWeekView::ColorOf(CorvaGUIToolkit::kCommandSegment)},
        {7, QTime(3, 0), CScheduleWeekView::ColorOf(CorvaGUIToolkit::kEventSegment)},
        {7, QTime(9, 0), empty},
    };
    for (const auto& c : cases) {
        const QPoint at = view.PointOf(c.day, c.time);
        EXPECT_EQ(picture.pixelColor(at), c.expected) << "day " << c.day << " at " << c.time.toString().toStdString();
    }
}

// The editor shows the week of the template chosen, the custom one included.
TEST(ScheduleWeekViewTest, TheEditorShowsTheChosenTemplatesWeek)
{
    CorvaGUIToolkit::ScheduleWidget editor(CorvaGUIToolkit::ScheduleWidget::RecordOption, true);
    ScheduleMap allDay;
    allDay[0] = {{QTime(0, 0), QTime(23, 59, 59), CorvaGUIToolkit::kContinuousSegment, 0}};
    editor.AddScheduleTemplate({allDay, Week()});
    editor.SetTemplateName({QStringLiteral("Day Template"), QStringLiteral("Business Day")});
    const auto shown = [&editor] { return editor.findChild<CScheduleWeekView*>()->GetSchedule(); };

    editor.SetCurrentTemplate(1);
    EXPECT_EQ(shown(), Week());
    editor.SetCurrentTemplate(0);
    EXPECT_EQ(shown(), allDay);
    editor.SetRecordParameters(CorvaGUIToolkit::ScheduleWidget::kCustomTemplate, Week());
    EXPECT_EQ(shown(), Week());
}

// Segments are drawn, moved and deleted per day and on the holiday, never
// overlapping and never past the day's limit.
TEST(ScheduleWeekViewTest, SegmentsAreDrawnMovedAndDeletedWithinTheDaysLimit)
{
    CScheduleWeekView view(true);
    view.SetEditable(true);
    view.SetMaxItemNum(2);
    view.SetDrawType(CorvaGUIToolkit::kEventSegment);
    ASSERT_TRUE(view.DrawSegment(7, QTime(8, 0), QTime(10, 0))) << "the holiday takes segments too";
    EXPECT_FALSE(view.DrawSegment(7, QTime(9, 0), QTime(11, 0))) << "it would overlap";
    ASSERT_TRUE(view.DrawSegment(7, QTime(12, 0), QTime(23, 59, 59)));
    EXPECT_FALSE(view.DrawSegment(7, QTime(1, 0), QTime(2, 0))) << "two a day at most";
    EXPECT_EQ(view.GetSchedule().value(7),
              (std::vector<CorvaGUIToolkit::ScheduleData>{{QTime(8, 0), QTime(10, 0), CorvaGUIToolkit::kEventSegment, 0},
                                                          {QTime(12, 0), QTime(23, 59, 59), CorvaGUIToolkit::kEventSegment,
                                                           0}}));
    EXPECT_FALSE(view.MoveSegment(7, 0, 3 * 3600)) << "onto the next segment";
    ASSERT_TRUE(view.MoveSegment(7, 0, -3600));
    EXPECT_EQ(view.GetSchedule().value(7).front().startTime, QTime(7, 0));
    EXPECT_FALSE(view.MoveSegment(7, 1, 3600)) << "past the end of the day";
    ASSERT_TRUE(view.DeleteSegment(7, 0));
    EXPECT_EQ(view.GetSchedule().value(7).size(), 1u);
    view.ClearDay(7);
    EXPECT_TRUE(view.GetSchedule().value(7).empty());
    EXPECT_FALSE(view.DrawSegment(8, QTime(1, 0), QTime(2, 0))) << "no ninth day";
}

// Dragging over a free part of a day draws a segment snapped to the half
// hour; the editor keeps it in the template shown and flags it changed.
TEST(ScheduleWeekViewTest, TheMouseDrawsIntoTheTemplateShown)
{
    CorvaGUIToolkit::ScheduleWidget editor(CorvaGUIToolkit::ScheduleWidget::RecordOption, false);
    editor.AddScheduleTemplate({ScheduleMap()});
    editor.SetTemplateName({QStringLiteral("Day Template")});
    editor.SetCurrentTemplate(0);
    editor.resize(700, 420);
    auto* view = editor.findChild<CScheduleWeekView*>();
    view->resize(600, view->sizeHint().height());
    const QPoint from = view->PointOf(2, QTime(6, 5));
    const QPoint to = view->PointOf(2, QTime(8, 55));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    const std::vector<CorvaGUIToolkit::ScheduleData> drawn = editor.GetShownSchedule().value(2);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().startTime, QTime(6, 0));
    EXPECT_EQ(drawn.front().endTime, QTime(9, 0));
    QList<ScheduleMap> templates;
    QList<bool> modified;
    editor.GetModifiedTempData(&templates, &modified);
    EXPECT_TRUE(modified.front());

    corvane::test::Screenshot(QStringLiteral("schedule-template-grid"), &editor);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, view->PointOf(2, QTime(7, 0)));
    EXPECT_TRUE(editor.GetShownSchedule().value(2).empty()) << "a right click deletes the segment";
}

}  // namespace schedule_week_view_test
