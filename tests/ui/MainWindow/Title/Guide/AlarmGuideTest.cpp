#include "ui/MainWindow/Title/Guide/AlarmGuideDelegate.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/DelayMouseEnterToolButton.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/RemoteConfigWindow.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"
#include "logical/PublicInterface/IDeviceView.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Guide/AlarmGuidePageWidget.h"
#include "ui/MainWindow/Title/Guide/AlarmHostHomePage.h"
#include "ui/MainWindow/Title/Guide/CurDealAlarm.h"
#include "ui/MainWindow/Title/Guide/DevConfigWidget.h"
#include "ui/MainWindow/Title/Guide/GuideDialog.h"
#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "GuideSiteTest.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace corvane::test {
namespace alarm_guide_test {

using Corvane::CAlarmGuidePageWidget;
using Corvane::CAlarmHostHomePage;
using Corvane::CGuideDialog;
using CorvaGUIToolkit::CDialogScript;

// Own-maker devices of the site beside the resource site's (all offline):
// an online and an offline security control panel and an online recorder.
constexpr int kVaultPanelLogin = 7101;
constexpr int kBackRecorderLogin = 7102;

// The alarm-host guide over the resource site.
class AlarmGuideTest : public GuideSiteTest
{
protected:
    void SetUp() override
    {
        GuideSiteTest::SetUp();
        AddMarbDevice("AH-1", "Vault Panel", corvane::Device::AlarmHost, kVaultPanelLogin);
        AddMarbDevice("AH-2", "Cellar Panel", corvane::Device::AlarmHost, -1);
        AddMarbDevice("REC-7", "Back Recorder", corvane::Device::EncodeDevice, kBackRecorderLogin);
        // The selection check finds the chosen device through the controller.
        Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
    }

    static void AddMarbDevice(const std::string& guid, const std::string& name, int category, int loginID)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.category = category;
        device.loginID = loginID;
        ASSERT_TRUE(Site().AddDevice(device));
    }
    // Picks the device in the panel's own-maker device page, as a click would.
    static void Select(Corvane::CResourceMgr* panel, const std::string& guid)
    {
        std::vector<corvane::IClientManagerPluginAPI*> plugins;
        corvane::CPluginManager::Instance()->GetManagerPlugins(plugins);
        for (corvane::IClientManagerPluginAPI* plugin : plugins)
            if (corvane::IDeviceView* view = plugin->GetDeviceView())
                view->UpdateView();
        for (QTableView* table : panel->findChildren<QTableView*>()) {
            const QAbstractItemModel* model = table->model();
            if (!model || !table->selectionModel())
                continue;
            table->selectionModel()->clearSelection();
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                if (!guid.empty() && index.data(CorvaGUIToolkit::DeviceGUIDRole).toString() == QString::fromStdString(guid))
                    table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        }

    }

    static CAlarmGuidePageWidget* StepPage(CGuideDialog& dialog)
    {
        return qobject_cast<CAlarmGuidePageWidget*>(dialog.GetForm().pSwitchWidget->widget(1));
    }
};

TEST_F(AlarmGuideTest, TheHomePageShowsWithoutAnyBottomBar)
{
    CGuideDialog dialog(nullptr, CGuideDialog::kAlarmHostGuide);
    const Ui::CGuideDialogClass& ui = dialog.GetForm();
    EXPECT_EQ(dialog.size(), QSize(1000, 732));
    auto* home = qobject_cast<CAlarmHostHomePage*>(ui.pSwitchWidget->currentWidget());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetForm().m_pDescriptionLabel->text(), "Security Control Panel Wizard");
    EXPECT_EQ(home->GetForm().m_pBtnEnter->text(), "Enter Wizard");
    EXPECT_EQ(home->GetForm().m_pBtnEnter->size(), QSize(140, 34));
    for (QWidget* hidden : std::initializer_list<QWidget*>{ui.pHomeBtn, ui.pPreviousBtn, ui.pNextBtn, ui.pLinkBtn,
                                                           ui.pCloseBtn, ui.m_pCtrlFrame})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(ui.pCloseBtn->text(), "Close");
    Screenshot("guide-alarmhost-home", &dialog);
}

// Each click in turn from the home page, with the panel selection the step
// check sees: where the wizard is then and what it told the operator.
TEST_F(AlarmGuideTest, TheStepsFollowTheSelectionCheck)
{
    Corvane::CResourceMgr* panel = LendPanel();
    CGuideDialog dialog(nullptr, CGuideDialog::kAlarmHostGuide);
    const Ui::CGuideDialogClass& ui = dialog.GetForm();
    CAlarmGuidePageWidget* step = StepPage(dialog);
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->GetResourceMgr(), panel);
    auto* home = qobject_cast<CAlarmHostHomePage*>(ui.pSwitchWidget->widget(0));
    ASSERT_NE(home, nullptr);
    QWidget* settings = step->GetDevConfigWidget();
    QWidget* completion = step->GetCurDealAlarm();
    const auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    ASSERT_NE(tabs, nullptr);

    enum Click
    {
        Enter,
        Next,
        Previous,
    };
    const struct
    {
        const char* what;
        Click click;
        const char* selected;  // the panel's selection before the click; null leaves it
        int step;
        QWidget* inner;
        QString previous;
        QString next;
        bool bar;
        int indicator;
        QStringList notices;
        const char* shot;
    } cases[] = {
        {"entering shows the devices", Enter, nullptr, 0, panel, "", "shown", true, 0, {}, "guide-alarmhost-add-device"},
        {"nothing selected", Next, "", 0, panel, "", "shown", true, 0, {"Select one device and click Next."}, nullptr},
        {"an offline panel", Next, "AH-2", 0, panel, "", "shown", true, 0,
         {"The device is offline. Select online device for configuration."}, nullptr},
        {"another kind of device", Next, "REC-7", 0, panel, "", "shown", true, 0,
         {"Device not supported. Select the security control panel."}, nullptr},
        {"an online panel", Next, "AH-1", 1, settings, "shown", "shown", true, 1, {}, "guide-alarmhost-settings"},
        {"back to the devices", Previous, nullptr, 0, panel, "", "shown", true, 0, {}, nullptr},
        {"the panel again", Next, "AH-1", 1, settings, "shown", "shown", true, 1, {}, nullptr},
        {"completed", Next, nullptr, 2, completion, "", "", false, 2, {}, "guide-alarmhost-completed"},
        {"back to the settings", Previous, nullptr, 1, settings, "shown", "shown", true, 1, {}, nullptr},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        if (c.selected)
            Select(panel, c.selected);
        if (c.click == Enter)
            home->GetForm().m_pBtnEnter->click();
        else
            (c.click == Next ? ui.pNextBtn : ui.pPreviousBtn)->click();
        ASSERT_EQ(ui.pSwitchWidget->currentWidget(), step) << c.what;
        EXPECT_EQ(step->GetStep(), c.step) << c.what;
        EXPECT_EQ(step->GetForm().pGuideWidget->currentWidget(), c.inner) << c.what;
        EXPECT_EQ(Shown(ui.pPreviousBtn), c.previous) << c.what;
        EXPECT_EQ(Shown(ui.pNextBtn), c.next) << c.what;
        EXPECT_EQ(!ui.m_pCtrlFrame->isHidden(), c.bar) << c.what;
        EXPECT_EQ(step->GetForm().m_pStepFrame->GetCurrentStep(), c.indicator) << c.what;
        EXPECT_EQ(ShownNotices(), c.notices) << c.what;
        EXPECT_TRUE(ui.pHomeBtn->isHidden()) << c.what;
        EXPECT_TRUE(ui.pLinkBtn->isHidden()) << c.what;
        EXPECT_TRUE(ui.pCloseBtn->isHidden()) << c.what;
        EXPECT_EQ(ui.pCloseBtn->text(), "Finished") << c.what;
        if (c.inner == panel) {
            EXPECT_EQ(panel->GetCurrentTabIndex(), 0) << c.what << ": the device tab";
            EXPECT_TRUE(tabs->styleSheet().contains("height:0px")) << c.what << ": no tab header";
        }
        if (c.shot)
            Screenshot(c.shot, &dialog);
    }
    EXPECT_EQ(step->GetDevConfigWidget()->GetGuiID(), "AH-1");
    EXPECT_EQ(step->GetForm().m_pStepFrame->GetSteps(), (QStringList{"Add Device", "Device Settings", "Completed"}));
}

// The right check tells the operator itself; the wizard adds no notice.
TEST_F(AlarmGuideTest, WithoutTheConfigurationRightOnlyTheRefusalIsTold)
{
    Corvane::CResourceMgr* panel = LendPanel();
    m_operator.refused.insert(corvane::Permission::DeviceParamConfig);
    CGuideDialog dialog(nullptr, CGuideDialog::kAlarmHostGuide);
    CAlarmGuidePageWidget* step = StepPage(dialog);
    dialog.GetForm().pLinkBtn->click();
    Select(panel, "AH-1");
    dialog.GetForm().pNextBtn->click();
    EXPECT_EQ(step->GetStep(), 0);
    EXPECT_EQ(step->GetForm().pGuideWidget->currentWidget(), panel);
    EXPECT_FALSE(ShownNotices().contains("Select one device and click Next."));
    EXPECT_FALSE(ShownNotices().contains("Device not supported. Select the security control panel."));
    EXPECT_TRUE(step->GetDevConfigWidget()->GetGuiID().empty());
}

// Hover changes the description; a click opens the chosen panel's remote
// configuration at the tile's node.
TEST_F(AlarmGuideTest, TheTilesDescribeAndOpenTheirSettings)
{
    Corvane::CDevConfigWidget page;
    page.SetGuiID("AH-1");
    const Ui::CDevConfigClass& ui = page.GetForm();
    EXPECT_EQ(ui.m_pDescriptionLabel->text(), "Input Settings: Configuring Partition and Zone");
    EXPECT_EQ(ui.m_lableInput->text(), "Input Settings");
    EXPECT_EQ(ui.m_lableOutput->text(), "Output Settings");
    EXPECT_EQ(ui.m_lableUpload->text(), "Report Settings");
    const struct
    {
        const char* what;
        CorvaGUIToolkit::CDelayMouseEnterToolButton* tile;
        const char* description;
        Dataloom::CRemoteConfigWindow::Page page;
    } cases[] = {
        {"output", ui.m_pTBtnOutput, "Output Settings: Configuring Siren, Relay, Printer, etc.",
         Dataloom::CRemoteConfigWindow::AlarmOutputPage},
        {"report", ui.m_pTBtnUpload, "Report Settings: Configuring Uploading Method and Test Report",
         Dataloom::CRemoteConfigWindow::AlarmReportPage},
        {"input", ui.m_pTBtnInput, "Input Settings: Configuring Partition and Zone",
         Dataloom::CRemoteConfigWindow::AlarmInputPage},
    };
    for (const auto& c : cases) {
        emit c.tile->SignalMouseEnter();
        EXPECT_EQ(ui.m_pDescriptionLabel->text(), c.description) << c.what;
        std::string guid;
        int shownPage = -1;
        CDialogScript::Push({QStringLiteral("Dataloom::CRemoteConfigWindow"), 0, [&](CorvaGUIToolkit::CBaseDialog& d) {
                                 auto* window = qobject_cast<Dataloom::CRemoteConfigWindow*>(&d);
                                 guid = window ? window->GetDeviceGUID() : std::string();
                                 shownPage = window ? int(window->CurrentPage()) : -1;
                             }});
        c.tile->click();
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << c.what;
        EXPECT_EQ(guid, "AH-1") << c.what;
        EXPECT_EQ(shownPage, int(c.page)) << c.what;
        EXPECT_EQ(ui.m_pDescriptionLabel->text(), c.description) << c.what << ": the last hovered tile's";
    }
}

// The real-time alarm link shows the alarm page and ends the wizard accepted.
TEST_F(AlarmGuideTest, TheAlarmLinkShowsTheAlarmsAndAccepts)
{
    Corvane::CResourceMgr* panel = LendPanel();
    QSignalSpy shown(Controller(), &CPublicClientController::SignalShowDealAlarmFrame);
    CGuideDialog dialog(nullptr, CGuideDialog::kAlarmHostGuide);
    dialog.setResult(-1);
    CAlarmGuidePageWidget* step = StepPage(dialog);
    dialog.GetForm().pLinkBtn->click();
    Select(panel, "AH-1");
    dialog.GetForm().pNextBtn->click();
    dialog.GetForm().pNextBtn->click();
    ASSERT_EQ(step->GetStep(), 2);
    const Ui::CCurDealAlarmClass& done = step->GetCurDealAlarm()->GetForm();
    EXPECT_EQ(done.m_labelDone->text(), "Configuration completed.");
    EXPECT_EQ(done.m_labelTip->text(), "Go to ");
    EXPECT_EQ(done.m_label_Look->text(), "Real-time Alarm");
    EXPECT_EQ(done.m_label_Look->property("strText").toString(), "Real-time Alarm");
    emit done.m_label_Look->SignalMouseClicked();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// However the wizard ends, the panel goes back whole, on the tab it had,
// into the main window's tab in place of the screenshot left meanwhile.
TEST_F(AlarmGuideTest, ThePanelGoesBackAndTheScreenshotGoesOnEveryWayOut)
{
    enum Way
    {
        CloseOnHome,
        CloseOnDevices,
        CloseOnSettings,
        AlarmLink,
    };
    const struct
    {
        const char* way;
        Way out;
        int result;
    } cases[] = {
        {"the title's close on the home page", CloseOnHome, QDialog::Rejected},
        {"the title's close on the devices", CloseOnDevices, QDialog::Rejected},
        {"the title's close on the settings", CloseOnSettings, QDialog::Rejected},
        {"the real-time alarm link", AlarmLink, QDialog::Accepted},
    };
    for (const auto& c : cases) {
        Corvane::CResourceMgr* panel = LendPanel();
        Corvane::CViewElementManager::Instance()->Init();
        QWidget mainWindow;
        auto* layout = new QVBoxLayout(&mainWindow);
        auto* frame = new Corvane::CMainDragFrame(&mainWindow, {});
        layout->addWidget(frame);
        Corvane::CCustomEvent open(Corvane::CCustomEvent::InsertTab);
        open.InsertPairData(Corvane::CCustomEvent::FrameID, QStringLiteral("ResourceManagement"));
        QCoreApplication::sendEvent(frame, &open);
        mainWindow.show();
        ASSERT_EQ(frame->GetPageStack()->currentWidget(), panel) << c.way;
        panel->SetCurrentTabIndex(1);
        {
            CGuideDialog dialog(nullptr, CGuideDialog::kAlarmHostGuide);
            dialog.setResult(-1);
            CAlarmGuidePageWidget* step = StepPage(dialog);
            ASSERT_EQ(step->GetResourceMgr(), panel) << c.way;
            EXPECT_NE(qobject_cast<QLabel*>(frame->GetPageStack()->currentWidget()), nullptr)
                << c.way << ": the screenshot in the panel's place";
            if (c.out != CloseOnHome)
                dialog.GetForm().pLinkBtn->click();
            if (c.out == CloseOnSettings || c.out == AlarmLink) {
                Select(panel, "AH-1");
                dialog.GetForm().pNextBtn->click();
            }
            if (c.out == AlarmLink) {
                dialog.GetForm().pNextBtn->click();
                emit step->GetCurDealAlarm()->GetForm().m_label_Look->SignalMouseClicked();
            } else {
                dialog.reject();
            }
            EXPECT_EQ(dialog.result(), c.result) << c.way;
        }
        const QStackedWidget* pages = frame->GetPageStack();
        EXPECT_EQ(pages->count(), 1) << c.way << ": no screenshot left";
        EXPECT_EQ(pages->currentWidget(), panel) << c.way << ": the panel back in its tab";
        EXPECT_TRUE(panel->isVisible()) << c.way;
        EXPECT_EQ(panel->GetCurrentTabIndex(), 1) << c.way << ": its own tab";
        const auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
        ASSERT_NE(tabs, nullptr);
        EXPECT_FALSE(tabs->styleSheet().contains("height:0px")) << c.way << ": its tab header shown";
        // The main window's frame goes first, then the page it held.
        delete frame;
        Corvane::CViewStoregeManager::Instance()->UnInit();
        Corvane::CClientRestoreManager::ReleaseInstance();
        Corvane::CViewElementManager::ReleaseInstance();
    }
}

TEST_F(AlarmGuideTest, WithoutThePanelTheDevicesStepNeverPasses)
{
    LogCapture log;
    CGuideDialog dialog(nullptr, CGuideDialog::kAlarmHostGuide);
    CAlarmGuidePageWidget* step = StepPage(dialog);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetResourceMgr(), nullptr);
    EXPECT_TRUE(log.Contains("[pDragFrame == NULL fail.]"));
    EXPECT_TRUE(log.Contains("[m_pResMgrFrame Load Fail.]"));
    ASSERT_EQ(step->GetForm().pGuideWidget->count(), 3) << "a note stands for the panel";
    dialog.GetForm().pLinkBtn->click();
    EXPECT_NE(step->GetForm().pGuideWidget->currentWidget(), step->GetDevConfigWidget());
    dialog.GetForm().pNextBtn->click();
    EXPECT_EQ(step->GetStep(), 0);
    EXPECT_EQ(ShownNotices(), QStringList{"Select one device and click Next."});
}

TEST_F(AlarmGuideTest, OnlyChineseHasItsOwnPictureAndFont)
{
    const struct
    {
        int language;
        const char* background;
        const char* family;
    } cases[] = {
        {1, ":/Corvane/Guide/Images/Guide/AlarmGuide/Guidebg_zh", "幼圆"},
        {0, ":/Corvane/Guide/Images/Guide/AlarmGuide/Guidebg_en.png", "Arial"},
        {19, ":/Corvane/Guide/Images/Guide/AlarmGuide/Guidebg_en.png", "Arial"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(UseClientLanguage(c.language));
        CAlarmHostHomePage home;
        EXPECT_EQ(home.GetBackground(), c.background) << c.language;
        EXPECT_FALSE(QImage(home.GetBackground()).isNull()) << c.language << ": the picture is a resource";
        EXPECT_EQ(home.GetForm().m_pDescriptionLabel->font().family(), QString::fromUtf8(c.family)) << c.language;
        EXPECT_EQ(home.GetForm().m_pDescriptionLabel->font().pixelSize(), 24) << c.language;
        Corvane::CDevConfigWidget settings;
        EXPECT_EQ(settings.GetForm().m_lableInput->font().family(), QString::fromUtf8(c.family)) << c.language;
        EXPECT_EQ(settings.GetForm().m_lableInput->font().pixelSize(), 18) << c.language;
        EXPECT_FALSE(settings.GetForm().m_pTBtnInput->icon().isNull()) << c.language;
        Corvane::CCurDealAlarm done;
        EXPECT_EQ(done.GetForm().m_labelDone->font().family(), QString::fromUtf8(c.family)) << c.language;
    }
}

}  // namespace alarm_guide_test
}  // namespace corvane::test
