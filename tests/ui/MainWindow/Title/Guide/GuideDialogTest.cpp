#include "ui/MainWindow/Title/Guide/GuideDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <memory>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "CorvaApplication/ClientLanguageFile.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/Title/Guide/AlarmGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/GuideDelegate.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidget.h"
#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"
#include "ui/MainWindow/Title/Guide/HomePageWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/PublicWidget/DrawLabel.h"
#include "ui/Public/PublicWidget/PicLabel.h"
#include "GuideSiteTest.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace corvane::test {
namespace guide_dialog_test {

using Corvane::CGuideDialog;
using Corvane::CGuidePageWidget;
using Corvane::CHomePageWidget;

// The general guide over the resource site.
class GuideDialogTest : public GuideSiteTest
{
protected:
    static corvane::CSystemConfig& Config()
    {
        return *Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    }

    static CGuidePageWidget* StepPage(CGuideDialog& dialog)
    {
        return qobject_cast<CGuidePageWidget*>(dialog.GetForm().pSwitchWidget->widget(1));
    }
};

TEST_F(GuideDialogTest, OnlyTypeOneIsNotTheGeneralGuide)
{
    const struct
    {
        int type;
        bool general;
    } cases[] = {{0, true}, {2, true}, {-1, true}, {1, false}};
    for (const auto& c : cases) {
        CGuideDialog dialog(nullptr, c.type);
        EXPECT_EQ(dynamic_cast<Corvane::CGuideDelegate*>(dialog.GetDelegate()) != nullptr, c.general) << c.type;
        EXPECT_EQ(dynamic_cast<Corvane::CAlarmGuideDelegate*>(dialog.GetDelegate()) != nullptr, !c.general) << c.type;
        EXPECT_EQ(dialog.GetForm().pSwitchWidget->count(), 2) << c.type;
        EXPECT_EQ(dialog.size(), QSize(1000, 732)) << c.type;
        EXPECT_EQ(dialog.GetGuideType(), c.type);
    }
}

TEST_F(GuideDialogTest, TheHomePageOffersTheLinkOnly)
{
    CGuideDialog dialog(nullptr, 0);
    const Ui::CGuideDialogClass& ui = dialog.GetForm();
    EXPECT_EQ(dialog.windowTitle(), "Guide");
    EXPECT_NE(qobject_cast<CHomePageWidget*>(ui.pSwitchWidget->currentWidget()), nullptr);
    EXPECT_TRUE(ui.pHomeBtn->isHidden());
    EXPECT_TRUE(ui.pPreviousBtn->isHidden());
    EXPECT_TRUE(ui.pNextBtn->isHidden());
    EXPECT_FALSE(ui.pLinkBtn->isHidden());
    EXPECT_EQ(ui.pLinkBtn->text(), "Config Device and Record Schedule");
    EXPECT_EQ(ui.pLinkBtn->width(), ui.pLinkBtn->sizeHint().width() + 20);
    EXPECT_EQ(ui.pCloseBtn->text(), "Close");
}

// Each click in turn, from the home page: where the guide is then.
TEST_F(GuideDialogTest, TheStepsMoveThePanelTabsAndTheButtons)
{
    Corvane::CResourceMgr* panel = LendPanel();
    CGuideDialog dialog(nullptr, 0);
    const Ui::CGuideDialogClass& ui = dialog.GetForm();
    CGuidePageWidget* step = StepPage(dialog);
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->GetResourceMgr(), panel);
    EXPECT_EQ(panel->GetCurrentTabIndex(), 0) << "the device tab while lent";
    Corvane::CRecordSchedule* schedule = step->findChild<Corvane::CRecordSchedule*>();
    ASSERT_NE(schedule, nullptr);
    Screenshot("guide-home", &dialog);

    const struct
    {
        const char* click;
        QPushButton* button;
        int step;
        QWidget* inner;
        int tab;
        QString previous;
        QString next;
        int indicator;
    } cases[] = {
        {"the link enters the devices", ui.pLinkBtn, 0, panel, 0, "", "shown", 0},
        {"next shows the groups", ui.pNextBtn, 1, panel, 1, "shown", "shown", 1},
        {"next shows the record schedule", ui.pNextBtn, 2, schedule, 1, "shown", "", 2},
        {"previous goes back to the groups", ui.pPreviousBtn, 1, panel, 1, "shown", "shown", 1},
        {"previous goes back to the devices", ui.pPreviousBtn, 0, panel, 0, "", "shown", 0},
        {"previous on the devices stays", ui.pPreviousBtn, 0, panel, 0, "", "shown", -1},
        {"next after it", ui.pNextBtn, 1, panel, 1, "shown", "shown", 0},
    };
    for (const auto& c : cases) {
        c.button->click();
        ASSERT_EQ(ui.pSwitchWidget->currentWidget(), step) << c.click;
        EXPECT_EQ(step->GetStep(), c.step) << c.click;
        EXPECT_EQ(step->GetForm().pGuideWidget->currentWidget(), c.inner) << c.click;
        EXPECT_EQ(panel->GetCurrentTabIndex(), c.tab) << c.click;
        EXPECT_EQ(Shown(ui.pPreviousBtn), c.previous) << c.click;
        EXPECT_EQ(Shown(ui.pNextBtn), c.next) << c.click;
        EXPECT_EQ(step->GetForm().m_pStepFrame->GetCurrentStep(), c.indicator) << c.click;
        EXPECT_EQ(Shown(ui.pHomeBtn), "shown") << c.click;
        EXPECT_TRUE(ui.pLinkBtn->isHidden()) << c.click;
        EXPECT_EQ(ui.pCloseBtn->text(), "Finished") << c.click;
        if (c.step == 2)
            Screenshot("guide-record-schedule", &dialog);
        else if (c.inner == panel && c.step == 1 && c.indicator == 1)
            Screenshot("guide-groups", &dialog);
        else if (c.step == 0 && c.indicator == 0)
            Screenshot("guide-devices", &dialog);
    }

    ui.pHomeBtn->click();
    EXPECT_NE(qobject_cast<CHomePageWidget*>(ui.pSwitchWidget->currentWidget()), nullptr);
    EXPECT_EQ(step->GetStep(), 0) << "home resets the steps";
    EXPECT_EQ(panel->GetCurrentTabIndex(), 0);
    EXPECT_EQ(ui.pCloseBtn->text(), "Close");
    EXPECT_FALSE(ui.pLinkBtn->isHidden());
}

// The guide's fixed size leaves the record-schedule step less width than the
// main window's tab: in the client's font and style sheet, with the
// storage-server panel of a client that records on storage servers, every
// button and check box of the step still gets the width it asks for.
TEST_F(GuideDialogTest, TheRecordScheduleStepShowsEveryButtonWholeInTheClientsLook)
{
    const ClientLook look;
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    LendPanel();
    CGuideDialog dialog(nullptr, 0);
    const Ui::CGuideDialogClass& ui = dialog.GetForm();
    ui.pLinkBtn->click();
    ui.pNextBtn->click();
    ui.pNextBtn->click();
    CGuidePageWidget* step = StepPage(dialog);
    auto* schedule = qobject_cast<Corvane::CRecordSchedule*>(step->GetForm().pGuideWidget->currentWidget());
    ASSERT_NE(schedule, nullptr);
    dialog.show();
    Deliver();
    ASSERT_EQ(dialog.size(), QSize(1000, 732));
    ASSERT_TRUE(schedule->findChild<QWidget*>(QStringLiteral("m_pWidgetServerRecord"))->isVisible());

    int checked = 0;
    for (const QAbstractButton* button : schedule->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        ++checked;
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
    }
    EXPECT_GE(checked, 14) << "the header's, the device rows' and the storage panel's buttons and boxes";
    EXPECT_EQ(CutTexts(*schedule), "") << "the labels whole too";
}

// On either way out the panel goes back whole, on the tab it had.
TEST_F(GuideDialogTest, CloseAcceptsOnlyOnTheStepPageAndThePanelGoesBackEitherWay)
{
    const struct
    {
        const char* where;
        bool enterSteps;
        int result;
    } cases[] = {
        {"on the home page", false, QDialog::Rejected},
        {"on the step page", true, QDialog::Accepted},
    };
    for (const auto& c : cases) {
        Corvane::CResourceMgr* panel = LendPanel();
        {
            CGuideDialog dialog(nullptr, 0);
            dialog.setResult(-1);
            ASSERT_EQ(StepPage(dialog)->GetResourceMgr(), panel) << c.where;
            EXPECT_NE(panel->parentWidget(), nullptr) << c.where;
            if (c.enterSteps) {
                dialog.GetForm().pLinkBtn->click();
                dialog.GetForm().pNextBtn->click();
            }
            dialog.GetForm().pCloseBtn->click();
            EXPECT_EQ(dialog.result(), c.result) << c.where;
        }
        EXPECT_EQ(panel->parentWidget(), nullptr) << c.where << ": given back";
        EXPECT_EQ(panel->GetCurrentTabIndex(), 1) << c.where << ": its own tab";
        const auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
        ASSERT_NE(tabs, nullptr);
        EXPECT_FALSE(tabs->styleSheet().contains("height:0px")) << c.where << ": its tab header shown";
        Corvane::CViewStoregeManager::Instance()->UnInit();
    }
}

TEST_F(GuideDialogTest, WithoutThePanelTheRecordScheduleIsTheOnlyStep)
{
    LogCapture log;
    CGuideDialog dialog(nullptr, 0);
    CGuidePageWidget* step = StepPage(dialog);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetResourceMgr(), nullptr);
    EXPECT_TRUE(log.Contains("[pDragFrame == NULL fail.]"));
    EXPECT_TRUE(log.Contains("[m_pResMgrFrame Load Fail.]"));
    EXPECT_FALSE(log.Contains("[m_pResMgrFrame Load Success.]"));
    ASSERT_EQ(step->GetForm().pGuideWidget->count(), 1);

    dialog.GetForm().pLinkBtn->click();
    EXPECT_NE(qobject_cast<Corvane::CRecordSchedule*>(step->GetForm().pGuideWidget->currentWidget()), nullptr);
    EXPECT_TRUE(dialog.GetForm().pNextBtn->isHidden());
    EXPECT_TRUE(dialog.GetForm().pPreviousBtn->isHidden());
    EXPECT_EQ(step->GetForm().m_pStepFrame->GetCurrentStep(), 0);
    EXPECT_EQ(step->GetForm().m_pStepFrame->GetSteps(),
              (QStringList{"Device Management", "Group Management", "Record Schedule"}));
}

TEST_F(GuideDialogTest, TheTilesPickTheirFeature)
{
    Config().SetEnableWebService(true);
    CHomePageWidget page;
    const Ui::CHomeWidgetClass& ui = page.GetForm();
    EXPECT_FALSE(ui.pLblPicC->isHidden());
    const struct
    {
        const char* what;
        Corvane::CPicLabel* tile;
        int index;
    } cases[] = {
        {"tile A first", nullptr, 0},
        {"tile B", ui.pLblPicB, 1},
        {"tile C", ui.pLblPicC, 2},
        {"tile A again", ui.pLblPicA, 0},
    };
    for (const auto& c : cases) {
        if (c.tile)
            emit c.tile->SignalMouseClicked();
        EXPECT_EQ(ui.pLblPicA->IsSelected(), c.index == 0) << c.what;
        EXPECT_EQ(ui.pLblPicB->IsSelected(), c.index == 1) << c.what;
        EXPECT_EQ(ui.pLblPicC->IsSelected(), c.index == 2) << c.what;
    }
    EXPECT_FALSE(ui.pLblPicA->pixmap(Qt::ReturnByValue).isNull()) << "the tile pictures are resources";
    EXPECT_EQ(ui.pLblPicA->pixmap(Qt::ReturnByValue).size(), QSize(150, 106));

    Config().SetEnableWebService(false);
    CHomePageWidget withoutWeb;
    EXPECT_TRUE(withoutWeb.GetForm().pLblPicC->isHidden());
    EXPECT_TRUE(withoutWeb.GetForm().pLblPicA->IsSelected());
    emit withoutWeb.GetForm().pLblPicB->SignalMouseClicked();
    EXPECT_TRUE(withoutWeb.GetForm().pLblPicB->IsSelected());
}

TEST_F(GuideDialogTest, OnlyChineseHasItsOwnPicturesAndFont)
{
    const struct
    {
        int language;
        const char* letter;
        const char* family;
    } cases[] = {{1, "C", "幼圆"}, {0, "E", "Arial"}, {19, "E", "Arial"}, {11, "E", "Arial"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(UseClientLanguage(c.language));
        CHomePageWidget page;
        const QString prefix = QStringLiteral(":/Corvane/Guide/Images/Guide/Guide") + c.letter;
        EXPECT_EQ(page.GetPicture(0), prefix + "A.png") << c.language;
        EXPECT_EQ(page.GetPicture(1), prefix + "B.png") << c.language;
        EXPECT_EQ(page.GetPicture(2), prefix + "C.png") << c.language;
        EXPECT_EQ(page.GetForm().pDescriptionLabel->font().family(), QString::fromUtf8(c.family)) << c.language;
    }
}

}  // namespace guide_dialog_test
}  // namespace corvane::test
