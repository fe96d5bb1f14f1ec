#include "ui/MainWindow/Title/Guide/DoorAccessGuide.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PathComboBox.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "CorvaApplication/ClientLanguageFile.h"
#include "MainWindow/EmbeddingTestPlugin.h"
#include "MainWindow/TestAppPlugin.h"
#include "MainWindow/TestPage.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/System/AutoBackupManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/Title/Guide/GuideAnySetpWidget.h"
#include "ui/MainWindow/AuxiliaryDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/Title/AutoBackupWidget.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace corvane::test {
namespace door_access_guide_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using Corvane::CDoorAccessGuide;
using Guide = Corvane::CDoorAccessGuide;

const char kAccessPlugin[] = "PortalisPlugin";

// A plug-in of that ID without the embedding.
class CPlainPlugin : public CTestAppPlugin
{
public:
    CPlainPlugin(IAbstractWidget* page, QStringList& journal, bool hasUI)
        : CTestAppPlugin(kAccessPlugin, page, journal, hasUI)
    {
    }
};

// The main window over the resource site: its frame shows the device panel
// on the group tab, and a window of its own shows the access-control
// plug-in's page, so that the wizard borrows both from frames that hold them.
class DoorAccessGuideTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Foundry::CSingleton<CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
        Deliver();
        m_plugin.m_strAnswer = "2";
        QDir(DataDir()).mkpath("backup");
        Backup()->SetAutoBackupParams({false, 0, "02:00:00", DataPath("backup"), 0});
        m_accessPage.GiveView();
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CDialogScript::Clear();
        Registry().UnInit();
        m_pMainWindow.reset();
        m_pOwnFrame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Corvane::CMainWindowManager::ReleaseInstance();
        Corvane::CViewElementManager::ReleaseInstance();
        Corvane::CViewStoregeManager::ReleaseInstance();
        Corvane::CClientRestoreManager::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::ReleaseInstance();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    static CAutoBackupManager* Backup() { return Foundry::CSingleton<CAutoBackupManager>::Instance(); }
    static Corvane::CViewStoregeManager& Registry() { return *Corvane::CViewStoregeManager::Instance(); }

    // The device panel, on its group tab, as the main window's page.
    Corvane::CResourceMgr* LendPanel()
    {
        auto* panel = new Corvane::CResourceMgr(nullptr);
        panel->SetCurrentTabIndex(1);
        Registry().Register(Corvane::CViewStoregeManager::ManagerList, panel);
        return panel;
    }

    void LoadAccessPlugin(CTestAppPlugin* plugin)
    {
        if (plugin)
            m_plugins.Load({{plugin, true}});
        if (plugin && plugin->GetAppUI() && plugin->GetAppUI()->GetMainWidget())
            Registry().Register(Corvane::CViewStoregeManager::OperationList, &m_accessPage, kAccessPlugin);
    }

    // The main window with the device panel's tab, and the plug-in's page in a window of its own.
    void OpenFrames()
    {
        Corvane::CViewElementManager::Instance()->Init();
        m_pMainWindow = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_pMainWindow.get());
        m_pMainFrame = new Corvane::CMainDragFrame(m_pMainWindow.get(), {});
        layout->addWidget(m_pMainFrame);
        Corvane::CMainWindowManager::Instance()->SetMainWindow(m_pMainWindow.get());
        m_pMainWindow->resize(1024, 768);
        m_pMainWindow->show();
        Open(m_pMainFrame, QStringLiteral("ResourceManagement"), QString());
        m_pOwnFrame = std::make_unique<Corvane::CAuxiliaryDragFrame>(nullptr, Qt::FramelessWindowHint);
        Open(m_pOwnFrame.get(), kAccessPlugin, kAccessPlugin);
        m_pOwnFrame->show();
    }

    static void Open(QWidget* frame, const QString& frameID, const QString& pluginPID)
    {
        Corvane::CCustomEvent event(Corvane::CCustomEvent::InsertTab);
        event.InsertPairData(Corvane::CCustomEvent::FrameID, frameID);
        if (!pluginPID.isEmpty())
            event.InsertPairData(Corvane::CCustomEvent::PluginID, pluginPID);
        QCoreApplication::sendEvent(frame, &event);
    }

    // What the frame shows: its page's view, with no screenshot left in its stack.
    static QString FrameShows(const Corvane::CBaseDragFrame& frame, const QWidget* view)
    {
        const QStackedWidget* stack = frame.GetPageStack();
        for (int i = 0; i < stack->count(); ++i) {
            if (qobject_cast<QLabel*>(stack->widget(i)))
                return "a screenshot";
        }
        if (stack->currentWidget() != view)
            return "another widget";
        return view->isVisibleTo(&frame) ? "the page" : "the page, hidden";
    }

    template <class T>
    static T* Child(const QWidget& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static void Click(const QWidget& dialog, const char* button) { Child<QPushButton>(dialog, button)->click(); }
    static QWidget* Inner(const QWidget& dialog) { return Child<QStackedWidget>(dialog, "m_pStackWidget")->currentWidget(); }
    static int Indicator(const QWidget& dialog)
    {
        return Child<CORVANE::CGuideAnySetpWidget>(dialog, "m_GuidSetp")->GetCurrentSetp();
    }
    static QString Shown(const QWidget* widget) { return widget->isVisible() ? "shown" : ""; }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    QStringList m_journal;
    QStringList m_calls;
    CTestPage m_accessPage{kAccessPlugin, m_journal};
    CEmbeddingTestPlugin m_plugin{kAccessPlugin, &m_accessPage, m_journal, m_calls};
    CLoadedAppPlugins m_plugins;
    std::unique_ptr<QWidget> m_pMainWindow;
    Corvane::CMainDragFrame* m_pMainFrame = nullptr;
    std::unique_ptr<Corvane::CAuxiliaryDragFrame> m_pOwnFrame;
};

TEST_F(DoorAccessGuideTest, TheWizardOpensOnTheHomePage)
{
    int scene = 0;
    CDoorAccessGuide guide(scene, nullptr);
    guide.show();
    EXPECT_EQ(guide.GetTitle(), "Door Access And Video Intercom Guide");
    EXPECT_EQ(guide.size(), QSize(1000, 732));
    EXPECT_FALSE(guide.GetCloseBtn()->isHidden());
    EXPECT_EQ(guide.GetCurrentStep(), 0);
    EXPECT_EQ(Child<QLabel>(guide, "m_HomeText")->text(), "Welcome to use Door Access And Video Intercom Guide");
    EXPECT_EQ(Child<QLabel>(guide, "m_HomeText")->font().family(), "Arial");
    EXPECT_TRUE(Child<QLabel>(guide, "m_HomeIcon")->styleSheet().contains("AlarmGuide/door_bgEn.png"));
    EXPECT_EQ(Child<QPushButton>(guide, "m_HomeBtn")->text(), "Enter Wizard");
    EXPECT_FALSE(Child<QWidget>(guide, "m_bottonwidget")->isVisible());
    const auto* indicator = Child<CORVANE::CGuideAnySetpWidget>(guide, "m_GuidSetp");
    EXPECT_EQ(indicator->GetSetpCount(), 5);
    EXPECT_TRUE(indicator->GetIconPath(4, true).contains("AlarmGuide/StepCurrent4.png"));
    EXPECT_TRUE(indicator->GetIconPath(5, false).contains("AlarmGuide/StepBg5.png"));
    // The step pictures and the home picture are resources of the client.
    for (const char* picture : {"StepBg1", "StepBg4", "StepBg5", "StepCurrent4", "StepCurrent5", "Succeed",
                                "door_bgEn", "door_bgCh"})
        EXPECT_FALSE(QPixmap(QStringLiteral(":/Corvane/Guide/Images/Guide/AlarmGuide/%1.png").arg(picture)).isNull())
            << picture;
}

// Each click in turn from the home page: the step, the page shown, the
// buttons and what the plug-in was asked.
TEST_F(DoorAccessGuideTest, TheStepsShowTheBorrowedPagesAndAskThePlugInForItsViews)
{
    Corvane::CResourceMgr* panel = LendPanel();
    LoadAccessPlugin(&m_plugin);
    OpenFrames();
    int scene = 0;
    CDoorAccessGuide guide(scene, nullptr);
    guide.show();
    ASSERT_EQ(guide.GetResourceMgr(), panel);
    ASSERT_EQ(guide.GetAccessPluginWidget(), m_accessPage.GetOperatorView());
    EXPECT_EQ(m_calls, QStringList{"BeginEmbed"});

    QWidget* backup = guide.GetAutoBackupWidget();
    QWidget* finish = Child<QWidget>(guide, "m_finish");
    const struct
    {
        const char* click;
        const char* button;
        int step;
        QWidget* inner;
        QString previous;
        QString next;
        QString call;
    } cases[] = {
        {"enter the wizard", "m_HomeBtn", 1, panel, "", "shown", ""},
        {"next to the persons", "m_NextBtn", 2, m_accessPage.GetOperatorView(), "shown", "shown", "View 0"},
        {"next to the access rights", "m_NextBtn", 3, m_accessPage.GetOperatorView(), "shown", "shown", "View 2"},
        {"previous to the persons", "m_PreviousBtn", 2, m_accessPage.GetOperatorView(), "shown", "shown", "View 0"},
        {"next again", "m_NextBtn", 3, m_accessPage.GetOperatorView(), "shown", "shown", "View 2"},
        {"next to the backup", "m_NextBtn", 4, backup, "shown", "shown", ""},
        {"next to the end", "m_NextBtn", 5, finish, "", "", "Asked GetScene"},
    };
    for (const auto& c : cases) {
        m_calls.clear();
        Click(guide, c.button);
        EXPECT_EQ(guide.GetCurrentStep(), c.step) << c.click;
        EXPECT_EQ(Indicator(guide), c.step) << c.click;
        EXPECT_EQ(Inner(guide), c.inner) << c.click;
        EXPECT_EQ(Shown(Child<QPushButton>(guide, "m_PreviousBtn")), c.previous) << c.click;
        EXPECT_EQ(Shown(Child<QPushButton>(guide, "m_NextBtn")), c.next) << c.click;
        EXPECT_EQ(Shown(Child<QWidget>(guide, "m_bottonwidget")), c.step == 5 ? "" : "shown") << c.click;
        EXPECT_EQ(m_calls, c.call.isEmpty() ? QStringList() : QStringList{c.call}) << c.click;
        if (c.step == 1) {
            EXPECT_EQ(panel->GetCurrentTabIndex(), 0) << "the device tab";
            const auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
            ASSERT_NE(tabs, nullptr);
            EXPECT_TRUE(tabs->styleSheet().contains("height:0px")) << "no tab header while lent";
        }
    }
    EXPECT_EQ(FrameShows(*m_pMainFrame, panel), "a screenshot") << "while the wizard runs";
    EXPECT_EQ(scene, 2);
    EXPECT_EQ(Child<QLabel>(guide, "m_looktext_link")->text(), "door monitor");
}

// Every way out gives both pages back to their frames, with the
// screenshots gone, the panel as it was, and the embedding ended once.
TEST_F(DoorAccessGuideTest, EveryWayOutGivesThePagesBack)
{
    Corvane::CResourceMgr* panel = LendPanel();
    LoadAccessPlugin(&m_plugin);
    OpenFrames();
    ASSERT_EQ(FrameShows(*m_pMainFrame, panel), "the page");
    enum Way
    {
        Finish,
        Cancel,
        Close,
        HomeClose,
        Destroyed,
    };
    const struct
    {
        const char* way;
        Way how;
        int steps;
        int result;
    } cases[] = {
        {"the finish link", Finish, 5, QDialog::Accepted},
        {"escape on the persons", Cancel, 2, QDialog::Rejected},
        {"the close button on the access rights", Close, 3, QDialog::Rejected},
        {"the close button on the home page", HomeClose, 0, QDialog::Rejected},
        {"destroyed on the backup step", Destroyed, 4, -1},
    };
    for (const auto& c : cases) {
        m_calls.clear();
        {
            int scene = 0;
            CDoorAccessGuide guide(scene, nullptr);
            guide.setResult(-1);
            guide.show();
            ASSERT_EQ(guide.GetResourceMgr(), panel) << c.way;
            ASSERT_TRUE(guide.isAncestorOf(panel)) << c.way;
            ASSERT_TRUE(guide.isAncestorOf(m_accessPage.GetOperatorView())) << c.way;
            EXPECT_EQ(FrameShows(*m_pMainFrame, panel), "a screenshot") << c.way;
            EXPECT_EQ(FrameShows(*m_pOwnFrame, m_accessPage.GetOperatorView()), "a screenshot") << c.way;
            if (c.steps > 0)
                Click(guide, "m_HomeBtn");
            for (int step = 1; step < c.steps; ++step)
                Click(guide, "m_NextBtn");
            ASSERT_EQ(guide.GetCurrentStep(), c.steps) << c.way;
            if (c.how == Finish)
                emit Child<CorvaGUIToolkit::CLabel>(guide, "m_looktext_link")->SignalMouseClicked();
            else if (c.how == Cancel)
                QTest::keyClick(&guide, Qt::Key_Escape);
            else if (c.how == Close || c.how == HomeClose)
                guide.GetCloseBtn()->click();
            EXPECT_EQ(guide.result(), c.result) << c.way;
            EXPECT_EQ(m_calls.count("EndEmbed"), c.how == Finish ? 1 : 0) << c.way << ": before the destructor";
        }
        EXPECT_EQ(m_calls.count("EndEmbed"), 1) << c.way << ": ended once";
        EXPECT_EQ(FrameShows(*m_pMainFrame, panel), "the page") << c.way;
        EXPECT_EQ(FrameShows(*m_pOwnFrame, m_accessPage.GetOperatorView()), "the page") << c.way;
        EXPECT_EQ(panel->GetCurrentTabIndex(), 1) << c.way << ": its own tab";
        const auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
        ASSERT_NE(tabs, nullptr);
        EXPECT_FALSE(tabs->styleSheet().contains("height:0px")) << c.way << ": its tab header shown";
    }
}

// Without a page to borrow, a note keeps its place: every step still shows its own page.
TEST_F(DoorAccessGuideTest, AMissingPageLeavesANoteInItsPlace)
{
    QStringList journal;
    CPlainPlugin noUI(&m_accessPage, journal, false);
    CPlainPlugin noPage(nullptr, journal, true);
    CPlainPlugin noEmbedding(&m_accessPage, journal, true);
    const struct
    {
        const char* what;
        bool panel;
        CTestAppPlugin* plugin;
        bool note0;
        bool note1;
        const char* log;
    } cases[] = {
        {"no device panel", false, &m_plugin, true, false, "[m_pResMgrFrame Load Fail.]"},
        {"no access-control plug-in", true, nullptr, false, true, "[pAccessPlugin == NULL fail.]"},
        {"a plug-in without a user interface", true, &noUI, false, true, nullptr},
        {"a plug-in without a main page", true, &noPage, false, true, nullptr},
        {"neither page", false, nullptr, true, true, "[pDragFrame == NULL fail.]"},
        {"a plug-in without the embedding", true, &noEmbedding, false, false, nullptr},
    };
    for (const auto& c : cases) {
        Registry().UnInit();
        Corvane::CAppPluginList::SetSource({});
        if (c.panel)
            LendPanel();
        LoadAccessPlugin(c.plugin);
        LogCapture log;
        int scene = 7;
        CDoorAccessGuide guide(scene, nullptr);
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << c.what;
        }
        const auto* stack = Child<QStackedWidget>(guide, "m_pStackWidget");
        ASSERT_EQ(stack->count(), 4) << c.what;
        EXPECT_EQ(guide.GetInnerPage(Guide::DevicePage)->objectName() == "m_pMissingPage", c.note0) << c.what;
        EXPECT_EQ(guide.GetInnerPage(Guide::AccessPage)->objectName() == "m_pMissingPage", c.note1) << c.what;
        EXPECT_EQ(guide.GetInnerPage(Guide::BackupPage), guide.GetAutoBackupWidget()) << c.what;
        EXPECT_EQ(guide.GetInnerPage(Guide::FinishPage)->objectName(), "m_finish") << c.what;

        const Guide::Page shown[] = {Guide::DevicePage, Guide::AccessPage, Guide::AccessPage, Guide::BackupPage,
                                     Guide::FinishPage};
        Click(guide, "m_HomeBtn");
        for (int step = 1; step <= 5; ++step) {
            EXPECT_EQ(Inner(guide), guide.GetInnerPage(shown[step - 1])) << c.what << " step " << step;
            if (step == 1 && c.note0)
                Screenshot("guide-door-no-device-panel", &guide);
            if (step == 2 && c.note1 && !c.note0)
                Screenshot("guide-door-no-access-page", &guide);
            if (step < 5)
                Click(guide, "m_NextBtn");
        }
        const bool embedded = c.plugin == &m_plugin;
        EXPECT_EQ(scene, embedded ? 2 : 7) << c.what << ": written only with the plug-in's answer";
        EXPECT_EQ(Child<QLabel>(guide, "m_looktext_link")->text(), "door monitor") << c.what;
    }
}

TEST_F(DoorAccessGuideTest, ThePlugInsSceneNamesTheLinkAndTheCallersInt)
{
    LoadAccessPlugin(&m_plugin);
    const struct
    {
        std::string answer;
        const char* link;
        int scene;
    } cases[] = {
        {"1", "video intercom", 1}, {"2", "door monitor", 2}, {"", "door monitor", 0}, {"one", "door monitor", 0},
    };
    for (const auto& c : cases) {
        m_plugin.m_strAnswer = c.answer;
        int scene = 9;
        CDoorAccessGuide guide(scene, nullptr);
        Click(guide, "m_HomeBtn");
        for (int step = 1; step < 5; ++step)
            Click(guide, "m_NextBtn");
        ASSERT_EQ(guide.GetCurrentStep(), 5) << c.answer;
        EXPECT_EQ(Child<QLabel>(guide, "m_looktext_link")->text(), c.link) << c.answer;
        EXPECT_EQ(scene, c.scene) << c.answer;
    }
}

TEST_F(DoorAccessGuideTest, TheBackupStepStaysWhileTheFormRefuses)
{
    int scene = 0;
    CDoorAccessGuide guide(scene, nullptr);
    guide.show();
    Click(guide, "m_HomeBtn");
    for (int step = 1; step < 4; ++step)
        Click(guide, "m_NextBtn");
    ASSERT_EQ(guide.GetCurrentStep(), 4);
    auto* enable = Child<QCheckBox>(guide, "m_pCheckBox_Enable");
    enable->click();
    ASSERT_TRUE(enable->isChecked());
    Click(guide, "m_NextBtn");
    EXPECT_EQ(guide.GetCurrentStep(), 4) << "on without a day";
    Child<QCheckBox>(guide, "m_pCheckBox_Friday")->click();
    Click(guide, "m_NextBtn");
    EXPECT_EQ(guide.GetCurrentStep(), 5);
    CAutoBackupManager::AutoBackupParams stored;
    Backup()->GetAutoBackupParams(stored);
    EXPECT_TRUE(stored.enable);
    EXPECT_EQ(stored.weekdayMask, 16);
    EXPECT_EQ(stored.folder, DataPath("backup"));
}

TEST_F(DoorAccessGuideTest, OnlyChineseHasItsOwnPictureAndFont)
{
    const struct
    {
        int language;
        const char* picture;
        const char* family;
    } cases[] = {{1, "door_bgCh.png", "微软雅黑"}, {0, "door_bgEn.png", "Arial"}, {11, "door_bgEn.png", "Arial"}};
    for (const auto& c : cases) {
        LoadClientLanguage(DataDir(), c.language);
        int scene = 0;
        CDoorAccessGuide guide(scene, nullptr);
        EXPECT_TRUE(Child<QLabel>(guide, "m_HomeIcon")->styleSheet().contains(c.picture)) << c.language;
        EXPECT_EQ(Child<QLabel>(guide, "m_HomeText")->font().family(), QString::fromUtf8(c.family)) << c.language;
        EXPECT_EQ(Child<QLabel>(guide, "m_HomeText")->font().pixelSize(), 24) << c.language;
    }
    CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
}

}  // namespace door_access_guide_test
}  // namespace corvane::test
