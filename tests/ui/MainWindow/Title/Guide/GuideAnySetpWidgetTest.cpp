#include "ui/MainWindow/Title/Guide/GuideAnySetpWidget.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

namespace corvane::test {
namespace guide_any_setp_widget_test {

QString Line(bool completed)
{
    return QStringLiteral("background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/%1);max-height:26px;")
        .arg(completed ? "StepBgLineComplete.png" : "StepBgLine.png");
}

const QStringList kFour{"Device", "Door", "Person", "Card"};
const QStringList kDone{"Door/D1.png", "Door/D2.png", "Door/D3.png", "Door/D4.png"};
const QStringList kUndo{"Door/U1.png", "Door/U2.png", "Door/U3.png", "Door/U4.png"};

QString AnyIcon(const QString& picture)
{
    return QStringLiteral(
               "background-image:url(:/Corvane/Guide/Images/Guide/%1);min-width:25px;max-width:25px;max-height:26px;"
               "min-height:26px;")
        .arg(picture);
}

TEST(GuideAnySetpWidgetTest, StepListsAreRefusedWhenShortUnevenOrSetBefore)
{
    const QStringList two{"A", "B"};
    const QStringList twoIcons{"a.png", "b.png"};
    const struct
    {
        const char* what;
        QStringList names;
        QStringList done;
        QStringList undo;
        int result;
    } cases[] = {
        {"two steps with their pictures", two, twoIcons, twoIcons, 0},
        {"four steps", kFour, kDone, kUndo, 0},
        {"one step", {"A"}, {"a.png"}, {"a.png"}, -1},
        {"no steps", {}, {}, {}, -1},
        {"a reached picture missing", {"A", "B", "C"}, twoIcons, {"a", "b", "c"}, -1},
        {"an ahead picture missing", {"A", "B", "C"}, {"a", "b", "c"}, twoIcons, -1},
        {"a picture too many", two, {"a", "b", "c"}, twoIcons, -1},
    };
    for (const auto& c : cases) {
        CORVANE::CGuideAnySetpWidget widget;
        EXPECT_EQ(widget.SetSetps(c.names, c.done, c.undo), c.result) << c.what;
        EXPECT_EQ(widget.GetSetpCount(), c.result == 0 ? c.names.size() : 0) << c.what;
        EXPECT_EQ(widget.SetSetps(kFour, kDone, kUndo), c.result == 0 ? -1 : 0)
            << c.what << ": a valid list after it";
    }
}

TEST(GuideAnySetpWidgetTest, IconsAndLinesShowTheStepsReached)
{
    CORVANE::CGuideAnySetpWidget widget;
    ASSERT_EQ(widget.SetSetps(kFour, kDone, kUndo), 0);
    widget.SetCurrentSetp(2);
    EXPECT_TRUE(widget.GetIconLabels().isEmpty()) << "built at the first resize";
    widget.resize(727, 70);
    widget.show();
    ASSERT_EQ(widget.GetIconLabels().size(), 4);
    ASSERT_EQ(widget.GetLineLabels().size(), 3);
    ASSERT_EQ(widget.GetTextLabels().size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(widget.GetTextLabels().at(i)->text(), kFour.at(i));
        EXPECT_EQ(widget.GetIconLabels().at(i)->parentWidget(), widget.GetForm().m_pStepFrame);
    }

    const struct
    {
        const char* what;
        int step;
        int current;
        QStringList icons;
        QStringList lines;
    } cases[] = {
        {"the second step, set before the labels were built",
         2,
         2,
         {AnyIcon(kDone[0]), AnyIcon(kDone[1]), AnyIcon(kUndo[2]), AnyIcon(kUndo[3])},
         {Line(true), Line(false), Line(false)}},
        {"the first", 1, 1,
         {AnyIcon(kDone[0]), AnyIcon(kUndo[1]), AnyIcon(kUndo[2]), AnyIcon(kUndo[3])},
         {Line(false), Line(false), Line(false)}},
        {"step 0 is ignored", 0, 1,
         {AnyIcon(kDone[0]), AnyIcon(kUndo[1]), AnyIcon(kUndo[2]), AnyIcon(kUndo[3])},
         {Line(false), Line(false), Line(false)}},
        {"the last", 4, 4, {AnyIcon(kDone[0]), AnyIcon(kDone[1]), AnyIcon(kDone[2]), AnyIcon(kDone[3])},
         {Line(true), Line(true), Line(true)}},
        {"a step past the last is ignored", 5, 4,
         {AnyIcon(kDone[0]), AnyIcon(kDone[1]), AnyIcon(kDone[2]), AnyIcon(kDone[3])},
         {Line(true), Line(true), Line(true)}},
    };
    for (const auto& c : cases) {
        widget.SetCurrentSetp(c.step);
        EXPECT_EQ(widget.GetCurrentSetp(), c.current) << c.what;
        QStringList icons;
        QStringList lines;
        for (const QLabel* label : widget.GetIconLabels())
            icons << label->styleSheet();
        for (const QLabel* label : widget.GetLineLabels())
            lines << label->styleSheet();
        EXPECT_EQ(icons, c.icons) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
    }
    EXPECT_EQ(widget.GetIconPath(0, true), QString());
    EXPECT_EQ(widget.GetIconPath(5, false), QString());

    widget.resize(900, 70);
    EXPECT_EQ(widget.GetIconLabels().size(), 4) << "built once";
}

TEST(GuideAnySetpWidgetTest, TheRowsStartWithSpacersSharedOutByTheFrameWidth)
{
    CORVANE::CGuideAnySetpWidget widget;
    ASSERT_EQ(widget.SetSetps(kFour, kDone, kUndo), 0);
    widget.resize(500, 70);
    widget.show();
    ASSERT_EQ(widget.GetForm().m_pStepFrame->width(), 500);
    const Ui::CGuideAnySetpWidget& ui = widget.GetForm();
    ASSERT_GE(ui.m_SetpLayout->count(), 2);
    ASSERT_NE(ui.m_SetpLayout->itemAt(0)->spacerItem(), nullptr);
    ASSERT_NE(ui.m_TitleLayot->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(ui.m_SetpLayout->itemAt(0)->sizeHint().width(), 88) << "500 / 5 less half an icon";
    EXPECT_EQ(ui.m_TitleLayot->itemAt(0)->sizeHint().width(), 50);
    const int last = ui.m_SetpLayout->count() - 1;
    EXPECT_EQ(ui.m_SetpLayout->itemAt(last)->sizeHint().width(), 88);
    EXPECT_EQ(ui.m_TitleLayot->itemAt(ui.m_TitleLayot->count() - 1)->sizeHint().width(), 50);
    // Four icons and three lines between the two spacers.
    EXPECT_EQ(ui.m_SetpLayout->count(), 2 + 4 + 3);
}

}  // namespace guide_any_setp_widget_test
}  // namespace corvane::test
