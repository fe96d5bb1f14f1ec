#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>
#include <QtGlobal>

namespace corvane::test {
namespace guide_step_widget_test {

QStringList g_warnings;

void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings.append(text);
}

// Collects the Qt warnings written while it lives.
class CWarnings
{
public:
    CWarnings()
    {
        g_warnings.clear();
        qInstallMessageHandler(KeepWarning);
    }
    ~CWarnings() { qInstallMessageHandler(nullptr); }
    const QStringList& Lines() const { return g_warnings; }
};

QString Icon(const char* picture)
{
    return QStringLiteral(
               "background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/%1);min-width:25px;max-width:25px;"
               "max-height:26px;min-height:26px;")
        .arg(QLatin1String(picture));
}

QString Line(bool completed)
{
    return QStringLiteral("background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/%1);max-height:26px;")
        .arg(completed ? "StepBgLineComplete.png" : "StepBgLine.png");
}

QStringList Pictures(const Corvane::CGuideStepWidget& widget)
{
    const Ui::CGuideStepWidgetClass& ui = widget.GetForm();
    QStringList sheets;
    for (const QLabel* label : {ui.m_pStep1Label, ui.m_pStep12Label, ui.m_pStep2Label, ui.m_pStep23Label,
                                ui.m_pStep3Label})
        sheets << label->styleSheet();
    return sheets;
}

QStringList Names(const Corvane::CGuideStepWidget& widget)
{
    const Ui::CGuideStepWidgetClass& ui = widget.GetForm();
    return {ui.m_pStep1Info->text(), ui.m_pStep2Info->text(), ui.m_pStep3Info->text()};
}

const QStringList kThree{"Device Management", "Group Management", "Record Schedule"};

TEST(GuideStepWidgetTest, EachStepDrawsTheStepsReachedAndTheLinesCompleted)
{
    const struct
    {
        const char* what;
        int step;
        QStringList pictures;
    } cases[] = {
        {"the first step",
         0,
         {Icon("StepCurrent1.png"), Line(false), Icon("StepBg2.png"), Line(false), Icon("StepBg3.png")}},
        {"the second step",
         1,
         {Icon("StepCurrent1.png"), Line(true), Icon("StepCurrent2.png"), Line(false), Icon("StepBg3.png")}},
        {"the last step",
         2,
         {Icon("StepCurrent1.png"), Line(true), Icon("StepCurrent2.png"), Line(true), Icon("StepCurrent3.png")}},
    };
    for (const auto& c : cases) {
        Corvane::CGuideStepWidget widget;
        widget.SetSteps(kThree);
        widget.SetCurrentStep(c.step);
        EXPECT_EQ(Pictures(widget), c.pictures) << c.what;
        EXPECT_EQ(Names(widget), kThree) << c.what;
    }
}

TEST(GuideStepWidgetTest, AStepOutsideTheThreeIsStoredButLeavesThePictures)
{
    Corvane::CGuideStepWidget widget;
    widget.SetSteps(kThree);
    const QStringList first = Pictures(widget);
    widget.Previous();
    EXPECT_EQ(widget.GetCurrentStep(), -1);
    EXPECT_EQ(Pictures(widget), first);
    widget.Next();
    EXPECT_EQ(widget.GetCurrentStep(), 0);

    widget.Next();
    widget.Next();
    const QStringList last = Pictures(widget);
    widget.Next();
    EXPECT_EQ(widget.GetCurrentStep(), 3);
    EXPECT_EQ(Pictures(widget), last);
    widget.Home();
    EXPECT_EQ(widget.GetCurrentStep(), 0);
    EXPECT_EQ(Pictures(widget), first);
    EXPECT_TRUE(widget.Finished());
}

TEST(GuideStepWidgetTest, StepNamesAreTakenOnceAndShownOnlyWhenThree)
{
    const QString stored = "CGuideStepWidget::AddStep: m_strListSteps.size() > 0";
    const QString tooFew = "CGuideStepWidget::AddStep: strListSteps.size() <= 1";
    const QString notThree = "CGuideStepWidget::AddStep: strListSteps.size() != 3";
    const struct
    {
        const char* what;
        QList<QStringList> calls;
        QStringList warnings;
        QStringList kept;
        QStringList shown;
    } cases[] = {
        {"three names", {kThree}, {}, kThree, kThree},
        {"one name is refused", {{"Only"}}, {tooFew}, {}, {"", "", ""}},
        {"none is refused", {{}}, {tooFew}, {}, {"", "", ""}},
        {"two names are kept but not shown, and block the next list",
         {{"A", "B"}, kThree},
         {notThree, stored},
         {"A", "B"},
         {"", "", ""}},
        {"four names likewise", {{"A", "B", "C", "D"}}, {notThree}, {"A", "B", "C", "D"}, {"", "", ""}},
        {"a second list is refused", {kThree, {"X", "Y", "Z"}}, {stored}, kThree, kThree},
    };
    for (const auto& c : cases) {
        Corvane::CGuideStepWidget widget;
        CWarnings warnings;
        for (const QStringList& names : c.calls)
            widget.SetSteps(names);
        EXPECT_EQ(warnings.Lines(), c.warnings) << c.what;
        EXPECT_EQ(widget.GetSteps(), c.kept) << c.what;
        EXPECT_EQ(Names(widget), c.shown) << c.what;
        if (c.shown.first().isEmpty()) {
            EXPECT_EQ(Pictures(widget), (QStringList{"", "", "", "", ""})) << c.what << ": no pictures";
        }
    }
}

}  // namespace guide_step_widget_test
}  // namespace corvane::test
