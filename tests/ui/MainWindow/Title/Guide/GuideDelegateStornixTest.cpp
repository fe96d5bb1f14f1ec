#include "ui/MainWindow/Title/Guide/GuideDelegateStornix.h"

#include <gtest/gtest.h>

#include <QStackedWidget>

#include "CorvaGUIToolkit/DialogScript.h"
#include "Stornix/RecorderPageTest.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/HelpMenu.h"
#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidgetStornix.h"
#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"
#include "ui/MainWindow/Title/Guide/StornixGuideDialog.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/Stornix/CameraImportWidget.h"
#include "ui/Stornix/DiskConfigWidget.h"

namespace guide_delegate_stornix_test {

using Corvane::CGuidePageWidgetStornix;
using Corvane::CStornixGuideDialog;
using CorvaGUIToolkit::CDialogScript;

class GuideDelegateStornixTest : public corvane::test::RecorderPageTest
{
protected:
    void TearDown() override
    {
        CDialogScript::Clear();
        RecorderPageTest::TearDown();
    }

    static CGuidePageWidgetStornix* StepPage(CStornixGuideDialog& dialog)
    {
        return qobject_cast<CGuidePageWidgetStornix*>(dialog.GetForm().pSwitchWidget->currentWidget());
    }

    // What the bar shows, in the order Home, Previous, Next, Link, and the close text.
    static QString Bar(CStornixGuideDialog& dialog)
    {
        const Ui::CGuideDialogClass& ui = dialog.GetForm();
        QString bar;
        for (const QWidget* button : {static_cast<QWidget*>(ui.pHomeBtn), static_cast<QWidget*>(ui.pPreviousBtn),
                                      static_cast<QWidget*>(ui.pNextBtn), static_cast<QWidget*>(ui.pLinkBtn)})
            bar += button->isHidden() ? '-' : '+';
        return bar + ' ' + ui.pCloseBtn->text();
    }
};

TEST_F(GuideDelegateStornixTest, TheStepsWalkDisksChannelsAndTheRecordSchedule)
{
    CStornixGuideDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetGuideType(), 0) << "the type alone still chooses the general guide";
    CGuidePageWidgetStornix* page = StepPage(dialog);
    ASSERT_NE(page, nullptr);
    const Corvane::CGuideStepWidget* steps = page->GetForm().m_pStepFrame;
    EXPECT_EQ(steps->GetSteps(), (QStringList{"Disk Management", "Import Camera", "Record Schedule"}));
    QStackedWidget* inner = page->GetForm().pGuideWidget;
    struct Step
    {
        const char* name;
        const char* action;  // the button pressed to get there
        bool (*shows)(QWidget*);
        const char* bar;
        int indicator;
    };
    const Step walk[] = {
        {"first state", nullptr, [](QWidget* w) { return qobject_cast<Corvane::CDiskConfigWidget*>(w) != nullptr; },
         "--+- Finished", 0},
        {"channels", "pNextBtn", [](QWidget* w) { return qobject_cast<Corvane::CCameraImportWidget*>(w) != nullptr; },
         "-++- Finished", 1},
        {"record schedule", "pNextBtn",
         [](QWidget* w) { return qobject_cast<Corvane::CRecordSchedule*>(w) != nullptr; }, "-+-- Finished", 2},
        {"back to channels", "pPreviousBtn",
         [](QWidget* w) { return qobject_cast<Corvane::CCameraImportWidget*>(w) != nullptr; }, "-++- Finished", 1},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(step.name);
        if (step.action)
            dialog.findChild<QPushButton*>(step.action)->click();
        EXPECT_TRUE(step.shows(inner->currentWidget()));
        EXPECT_EQ(Bar(dialog), step.bar);
        EXPECT_EQ(steps->GetCurrentStep(), step.indicator);
        corvane::test::Screenshot(QStringLiteral("recorder-guide-step%1").arg(step.indicator + 1), &dialog);
    }
    dialog.GetForm().pCloseBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "Close accepts on every step";
}

TEST_F(GuideDelegateStornixTest, OpenGuideOpensTheRecorderGuideOnlyWithTheRecorderFirst)
{
    QWidget window;
    Corvane::CHelpMenu menu(&window);
    CDialogScript::Clear();
    CDialogScript::Push(QDialog::Rejected);
    menu.OnOpenGuide();
    ASSERT_FALSE(CDialogScript::Journal().empty());
    EXPECT_EQ(CDialogScript::Journal().back().ClassName, "Corvane::CStornixGuideDialog");

    Site()->Reset();
    ASSERT_TRUE(Site()->AddDevice(kRecorderLogin, simsite::DeviceInfo{"NVR-1", "Recorder", "10.0.0.9", 8000, 0}));
    CDialogScript::Push(QDialog::Rejected);
    menu.OnOpenGuide();
    EXPECT_EQ(CDialogScript::Journal().back().ClassName, "Corvane::CGuideDialog") << "the general guide";
}

}  // namespace guide_delegate_stornix_test
