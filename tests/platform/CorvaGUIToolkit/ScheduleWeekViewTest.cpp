#include "CorvaGUIToolkit/ScheduleWeekView.h"

#include <gtest/gtest.h>

#include <QImage>

#include "CorvaGUIToolkit/ScheduleWidget.h"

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

}  // namespace schedule_week_view_test
