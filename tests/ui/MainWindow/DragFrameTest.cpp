#include "DragFrameFixture.h"

#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "support/LogCapture.h"
#include "ui/MainWindow/HelpMenu.h"
#include "ui/MainWindow/WindowTitle.h"

namespace corvane::test {
namespace drag_frame_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CCustomEvent;

int Count(const QStringList& journal, const QString& entry)
{
    return journal.count(entry);
}

TEST_F(DragFrameTest, OpeningAPageAddsOneTabAndASecondRequestOnlySelectsIt)
{
    Open(m_pFrame, {"ControlPanel", "ResourceManagement", "LocalLog"});
    EXPECT_EQ(Tabs(*m_pFrame), (QStringList{"ControlPanel", "LocalLog", "ResourceManagement"}))
        << "the page opened last stands first among the pages outside the tab order";
    EXPECT_EQ(Recorded(m_pFrame), Tabs(*m_pFrame));
    EXPECT_EQ(CurrentTab(*m_pFrame), "LocalLog");
    EXPECT_EQ(Restore().GetCurrentValue(m_pFrame), 1);

    Open(m_pFrame, "ResourceManagement");
    EXPECT_EQ(Tabs(*m_pFrame).size(), 3);
    EXPECT_EQ(CurrentTab(*m_pFrame), "ResourceManagement");
    EXPECT_EQ(Restore().GetCurrentValue(m_pFrame), 2);
    EXPECT_EQ(Count(m_journal, "ResourceManagement:ShowView"), 1) << "the page is not shown twice";
    EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{View("ResourceManagement")}) << "one page view at a time";
    EXPECT_TRUE(View("ResourceManagement")->isVisible());
    EXPECT_EQ(Controller()->GetCurrentFrameID(), "ResourceManagement");
    EXPECT_EQ(m_pFrame->GetTabScene()->TabToolTip(2), "ResourceManagement");
    EXPECT_TRUE(m_pFrame->GetTabScene()->IsTabFixed(0)) << "the control panel";
}

TEST_F(DragFrameTest, APageThatCannotBeATabOpensNothing)
{
    static_cast<CTestPage*>(Page("LocalLog"))->SetAcceptTab(false);
    const struct
    {
        const char* page;
        QStringList journal;
    } cases[] = {
        {"Unknown", {}},
        {"Map", {}},  // the plug-in's page has a plug-in ID
        {"NoView", {}},
        {"LocalLog", {"LocalLog:ShowView"}},
        {"MixedTargetDetectionAlarm", {"MixedTargetDetectionAlarm:ShowView"}},
    };
    for (const auto& test : cases) {
        m_journal.clear();
        Open(m_pFrame, test.page);
        EXPECT_TRUE(Tabs(*m_pFrame).isEmpty()) << test.page;
        EXPECT_TRUE(Recorded(m_pFrame).isEmpty()) << test.page;
        EXPECT_EQ(m_journal, test.journal) << test.page;
    }
    EXPECT_EQ(m_pFrame->GetTabIndex(QString(), QString()), -1);
}

TEST_F(DragFrameTest, FixedTabsKeepTheTabOrderAndTheOthersFollowThem)
{
    const struct
    {
        const char* what;
        QStringList opened;
        QStringList tabs;
    } cases[] = {
        {"a fixed page after the control panel",
         {"ControlPanel", "Wall@WallPlugin"},
         {"ControlPanel", "Wall@WallPlugin"}},
        {"the control panel before a fixed page",
         {"Wall@WallPlugin", "ControlPanel"},
         {"ControlPanel", "Wall@WallPlugin"}},
        {"a page outside the order after the fixed ones",
         {"ControlPanel", "ResourceManagement", "Wall@WallPlugin"},
         {"ControlPanel", "Wall@WallPlugin", "ResourceManagement"}},
        {"a movable page of the order before the pages outside it",
         {"ResourceManagement", "Map@MapPlugin"},
         {"Map@MapPlugin", "ResourceManagement"}},
        {"a movable page never before a fixed one",
         {"Wall@WallPlugin", "Map@MapPlugin"},
         {"Wall@WallPlugin", "Map@MapPlugin"}},
        {"the newest page outside the order first among them",
         {"ControlPanel", "Map@MapPlugin", "ResourceManagement", "LocalLog"},
         {"ControlPanel", "Map@MapPlugin", "LocalLog", "ResourceManagement"}},
    };
    for (const auto& test : cases) {
        m_pFrame->CloseTabByFrameID("ControlPanel", "");
        while (!Tabs(*m_pFrame).isEmpty()) {
            const QString tab = Tabs(*m_pFrame).first();
            m_pFrame->CloseTabByFrameID(tab.section('@', 0, 0), tab.section('@', 1));
        }
        Open(m_pFrame, test.opened);
        EXPECT_EQ(Tabs(*m_pFrame), test.tabs) << test.what;
        EXPECT_EQ(Recorded(m_pFrame), test.tabs) << test.what;
    }
}

// Fifteen pages open in the main window: their tabs keep readable titles and
// scroll along the bar; every tab but the control panel's has a close button,
// the fixed plug-in page's too, and closing one through it closes its page.
TEST_F(DragFrameTest, FifteenTabsScrollWithReadableTitlesAndCloseButtons)
{
    QStringList pages{"ControlPanel", "Map@MapPlugin", "Wall@WallPlugin", "ResourceManagement", "LocalLog"};
    for (int i = 0; i < 10; ++i) {
        const QString frameID = QString("Search%1").arg(i);
        auto* page = new CTestPage(frameID, m_journal);
        page->SetName(QString("Face Picture Search %1").arg(i));
        page->GiveView();
        Registry().Register(Corvane::CViewStoregeManager::ManagerList, page);
        pages << frameID;
    }
    Open(m_pFrame, pages);
    QApplication::processEvents();
    const CorvaGUIToolkit::CTabScene& bar = *m_pFrame->GetTabScene();
    ASSERT_EQ(bar.Count(), 15);

    EXPECT_TRUE(bar.HasScrollButtons());
    EXPECT_LE(bar.ScrollButtonRect(1).right(), bar.sceneRect().right());
    for (int i = 0; i < bar.Count(); ++i) {
        const QString tab = Tabs(*m_pFrame).at(i);
        EXPECT_GE(bar.TabRect(i).width(), bar.ReadableTabLength(i)) << tab.toStdString();
        EXPECT_GE(bar.TabShownText(i).size(), qMin(bar.TabText(i).size(), 8)) << tab.toStdString();
        EXPECT_EQ(bar.HasCloseButton(i), tab != "ControlPanel") << tab.toStdString();
    }
    const int current = bar.CurrentIndex();
    EXPECT_EQ(Tabs(*m_pFrame).at(current), "Search9") << "the page opened last";
    EXPECT_LE(bar.TabRect(current).right(), bar.ScrollButtonRect(-1).left()) << "and in view";

    const int wall = Tabs(*m_pFrame).indexOf("Wall@WallPlugin");
    m_pFrame->GetTabScene()->RequestCloseTab(wall);
    EXPECT_FALSE(Tabs(*m_pFrame).contains("Wall@WallPlugin"));
    EXPECT_EQ(Count(m_journal, "Wall:HideView"), 1);
}

TEST_F(DragFrameTest, PostedEventsSelectATabAndRestoreThePluginsWorkState)
{
    Open(m_pFrame, {"ControlPanel", "ResourceManagement"});
    auto* select = new CCustomEvent(CCustomEvent::SelectTab);
    select->InsertPairData(CCustomEvent::TabIndex, 0);
    QCoreApplication::postEvent(m_pFrame, select);
    QCoreApplication::postEvent(m_pFrame, new CCustomEvent(CCustomEvent::RestoreWorkState));
    m_journal.clear();
    QCoreApplication::sendPostedEvents(m_pFrame);

    EXPECT_EQ(CurrentTab(*m_pFrame), "ControlPanel");
    EXPECT_EQ(m_journal, (QStringList{"MapPlugin:Restore", "WallPlugin:Restore"}));
}

TEST_F(DragFrameTest, TheCurrentTabShowsItsPageAndIsReported)
{
    Open(m_pFrame, {"ControlPanel", "ResourceManagement"});
    m_pFrame->GetTabScene()->SetCurrentIndex(0);
    EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{View("ControlPanel")});
    EXPECT_FALSE(View("ResourceManagement")->isVisible());
    EXPECT_EQ(m_pFrame->GetCurrentFrameID(), "ControlPanel");

    Controller()->SetCurrentFrame("Elsewhere", "");
    m_pFrame->OnTabChanged(-1);
    m_pFrame->OnTabDuplicateSelected(-1);
    EXPECT_EQ(Controller()->GetCurrentFrameID(), "Elsewhere");
    EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{View("ControlPanel")});

    m_pFrame->GetTabScene()->SelectTab(0);
    EXPECT_EQ(Controller()->GetCurrentFrameID(), "ControlPanel") << "the current tab chosen again";

    Controller()->SetCurrentFrame("Elsewhere", "");
    emit m_pFrame->GetTitle()->SignalClicked();
    EXPECT_EQ(Controller()->GetCurrentFrameID(), "ControlPanel") << "a click on the title";
}

// The layouts pass a change of size hints up one widget per round.
void SettleLayouts()
{
    for (int round = 0; round < 8; ++round)
        QApplication::processEvents();
}

// A page whose least width grows past the window's, as a header does with a
// long name: the window keeps its size and the page scrolls in its place.
TEST_F(DragFrameTest, APageNeedingMoreRoomScrollsInsteadOfWideningTheWindow)
{
    QWidget* view = View("LocalLog");
    auto* layout = new QHBoxLayout(view);
    auto* header = new QLabel("Gate Event Configuration");
    layout->addWidget(header);
    Open(m_pFrame, {"ControlPanel", "LocalLog"});
    SettleLayouts();
    const QSize window = m_pMainWindow->size();
    const int least = m_pMainWindow->minimumSizeHint().width();
    EXPECT_FALSE(m_pFrame->GetPageArea()->horizontalScrollBar()->isVisible());

    header->setText(QString(400, 'W'));
    SettleLayouts();

    EXPECT_EQ(m_pMainWindow->size(), window);
    EXPECT_EQ(m_pMainWindow->minimumSizeHint().width(), least);
    EXPECT_GE(view->width(), view->minimumSizeHint().width()) << "the page keeps the room it needs";
    EXPECT_TRUE(m_pFrame->GetPageArea()->horizontalScrollBar()->isVisible());

    header->setText("Gate Event Configuration");
    SettleLayouts();
    EXPECT_EQ(m_pMainWindow->size(), window);
    EXPECT_FALSE(m_pFrame->GetPageArea()->horizontalScrollBar()->isVisible()) << "and fits again";
    EXPECT_EQ(view->width(), m_pFrame->GetPageArea()->viewport()->width());
}

TEST_F(DragFrameTest, ClosingATabAsksBeforeStoppingTheWorkOfItsPage)
{
    const struct
    {
        const char* what;
        bool working;
        int answer;
        QStringList tabs;
        QStringList journal;
    } cases[] = {
        {"an idle page", false, -1, {"ControlPanel"}, {"ResourceManagement:HideView"}},
        {"declined", true, 0, {"ControlPanel", "ResourceManagement"}, {}},
        {"accepted", true, 1, {"ControlPanel"}, {"ResourceManagement:Stop", "ResourceManagement:HideView"}},
    };
    for (const auto& test : cases) {
        Open(m_pFrame, {"ControlPanel", "ResourceManagement"});
        auto* page = static_cast<CTestPage*>(Page("ResourceManagement"));
        page->SetWork(test.working ? QStringLiteral("Recording runs. ") : QString());
        if (test.answer >= 0)
            CDialogScript::Push(test.answer, "CorvaGUIToolkit::CWarningDlg");
        m_journal.clear();

        emit m_pFrame->GetTabScene()->SignalTabAboutToClose(1);

        EXPECT_EQ(Tabs(*m_pFrame), test.tabs) << test.what;
        EXPECT_EQ(Recorded(m_pFrame), test.tabs) << test.what;
        EXPECT_EQ(m_journal, test.journal) << test.what;
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << test.what;
        EXPECT_EQ(CDialogScript::Journal().size(), test.working ? 1u : 0u) << test.what;
        if (test.working) {
            EXPECT_EQ(CDialogScript::Journal().back().Title, "Information") << test.what;
        }
        CDialogScript::Clear();
    }
    EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{View("ControlPanel")});
}

TEST_F(DragFrameTest, TheLastTabOfTheMainWindowAsksTheMainWindowToCloseAndStays)
{
    Open(m_pFrame, "ResourceManagement");
    emit m_pFrame->GetTabScene()->SignalTabAboutToClose(0);
    m_pFrame->Close();
    EXPECT_EQ(m_pMainWindow->m_nCloseRequests, 2);
    EXPECT_EQ(Tabs(*m_pFrame), QStringList{"ResourceManagement"});
    EXPECT_FALSE(m_journal.contains("ResourceManagement:HideView"));

    // The alarm page's tab at start-up goes without question, even the last one.
    m_pFrame->CloseTabByFrameID("ResourceManagement", "");
    m_pFrame->CloseTabByFrameID("Unknown", "");
    EXPECT_TRUE(Tabs(*m_pFrame).isEmpty());
    EXPECT_TRUE(Recorded(m_pFrame).isEmpty());
    EXPECT_TRUE(Stack(*m_pFrame).isEmpty()) << "no view stays without its tab";
    DeleteClosedFrames();
    EXPECT_EQ(Restore().GetWndByIndex(0), m_pFrame) << "the frame stays";
}

TEST_F(DragFrameTest, AWindowClosesOnlyWhenEveryTabAgrees)
{
    Corvane::CAuxiliaryDragFrame* frame = NewAuxiliaryFrame({"Map@MapPlugin", "LocalLog", "ResourceManagement"});
    ASSERT_EQ(Tabs(*frame), (QStringList{"Map@MapPlugin", "ResourceManagement", "LocalLog"}));
    static_cast<CTestPage*>(Page("ResourceManagement"))->SetWork("Exporting. ");
    QPointer<QWidget> window(frame);
    CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");

    EXPECT_FALSE(frame->close());
    DeleteClosedFrames();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Tabs(*frame), (QStringList{"ResourceManagement", "LocalLog"}));
    EXPECT_EQ(Recorded(frame), Tabs(*frame));
    EXPECT_EQ(m_mapPage.GetOperatorView()->parent(), nullptr) << "the page keeps its view";

    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    EXPECT_TRUE(frame->close());
    DeleteClosedFrames();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Restore().GetWndCount(), 1);
    EXPECT_NE(View("LocalLog"), nullptr) << "the views outlive the window";
    EXPECT_EQ(View("LocalLog")->parent(), nullptr);
}

TEST_F(DragFrameTest, TheMainWindowsOnlyTabCannotBeDraggedAway)
{
    CorvaGUIToolkit::CTabScene* scene = m_pFrame->GetTabScene();
    Open(m_pFrame, "ControlPanel");
    Open(m_pFrame, "ResourceManagement");
    EXPECT_TRUE(scene->IsTabDragEnable());
    m_pFrame->CloseTabByFrameID("ControlPanel", "");
    EXPECT_FALSE(scene->IsTabDragEnable());
    EXPECT_EQ(scene->TakeTabForDrag(0), nullptr);
    EXPECT_EQ(Tabs(*m_pFrame), QStringList{"ResourceManagement"});

    Corvane::CAuxiliaryDragFrame* frame = NewAuxiliaryFrame({"LocalLog"});
    EXPECT_TRUE(frame->GetTabScene()->IsTabDragEnable()) << "a window of its own may lose its only tab";
}

TEST_F(DragFrameTest, ATabDraggedFromAWindowIntoAnotherTakesItsPageAlong)
{
    Open(m_pFrame, {"ControlPanel", "ResourceManagement"});
    Corvane::CAuxiliaryDragFrame* frame = NewAuxiliaryFrame({"Map@MapPlugin"});
    QPointer<QWidget> window(frame);
    ASSERT_EQ(Restore().GetWndByIndex(1), frame);

    std::unique_ptr<QMimeData> dragged(frame->GetTabScene()->TakeTabForDrag(0));
    ASSERT_NE(dragged, nullptr);
    EXPECT_FALSE(frame->GetTabScene()->GetDragPixmap().isNull()) << "the page's picture follows the cursor";
    EXPECT_LE(frame->GetTabScene()->GetDragPixmap().width(), 600);
    EXPECT_LE(frame->GetTabScene()->GetDragPixmap().height(), 400);
    EXPECT_FALSE(frame->isVisible()) << "the emptied window closes";

    EXPECT_EQ(m_pFrame->GetTabScene()->DropTab(dragged.get(), 1), 1);
    frame->GetTabScene()->FinishDrag(true);
    DeleteClosedFrames();

    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Restore().GetWndCount(), 1);
    EXPECT_EQ(Tabs(*m_pFrame), (QStringList{"ControlPanel", "Map@MapPlugin", "ResourceManagement"}));
    EXPECT_EQ(Recorded(m_pFrame), Tabs(*m_pFrame));
    EXPECT_EQ(Restore().GetCurrentValue(m_pFrame), 1);
    EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{m_mapPage.GetOperatorView()});
    EXPECT_TRUE(m_mapPage.GetOperatorView()->isVisible());
    EXPECT_TRUE(m_pFrame->GetTabScene()->IsTabDragEnable());
    EXPECT_FALSE(m_journal.contains("Map:HideView")) << "the page moved; it was not closed";
}

TEST_F(DragFrameTest, ATabDroppedOnFreeSpaceOpensAWindowNearTheCursor)
{
    QCursor::setPos(QPoint(300, 200));
    Open(m_pFrame, {"ControlPanel", "ResourceManagement", "LocalLog"});
    CorvaGUIToolkit::CTabScene* scene = m_pFrame->GetTabScene();

    std::unique_ptr<QMimeData> dragged(scene->TakeTabForDrag(2));
    ASSERT_NE(dragged, nullptr);
    scene->FinishDrag(false);

    EXPECT_EQ(Tabs(*m_pFrame), (QStringList{"ControlPanel", "LocalLog"}));
    EXPECT_EQ(Recorded(m_pFrame), Tabs(*m_pFrame));
    ASSERT_EQ(Restore().GetWndCount(), 2);
    auto* window = dynamic_cast<Corvane::CAuxiliaryDragFrame*>(Restore().GetWndByIndex(1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Tabs(*window), QStringList{"ResourceManagement"});
    EXPECT_EQ(Recorded(window), Tabs(*window));
    // Placed by its corner near the cursor at 1024 x 768, then kept whole on the screen.
    EXPECT_EQ(window->geometry(), CorvaGUIToolkit::FitOnArea(QRect(QPoint(299, 199), QSize(1024, 768)),
                                                             window->screen()->availableGeometry()));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Stack(*window), QList<QWidget*>{View("ResourceManagement")});
}

TEST_F(DragFrameTest, AWizardBorrowsOnlyTheCurrentPageAndGivesItBack)
{
    Open(m_pFrame, {"ControlPanel", "ResourceManagement"});
    {
        LogCapture log;
        m_pFrame->CaptureFillPage("ControlPanel", "");
        EXPECT_TRUE(log.Contains("[Begin Capture.]"));
        EXPECT_TRUE(log.Contains("[End Capture.]"));
        EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{View("ResourceManagement")}) << "not the current page";
    }

    m_pFrame->CaptureFillPage("ResourceManagement", "");
    const QList<QWidget*> stack = Stack(*m_pFrame);
    ASSERT_EQ(stack.size(), 2);
    EXPECT_NE(qobject_cast<QLabel*>(stack.at(1)), nullptr);
    EXPECT_EQ(m_pFrame->GetPageStack()->currentWidget(), stack.at(1));
    EXPECT_FALSE(View("ResourceManagement")->isVisible());

    // The wizard shows the view in its own dialog and hands it back.
    QWidget wizard;
    View("ResourceManagement")->setParent(&wizard);
    EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{stack.at(1)});
    View("ResourceManagement")->setParent(nullptr);
    m_pFrame->RemoveCaptureFillPage();
    EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{View("ResourceManagement")});
    EXPECT_TRUE(View("ResourceManagement")->isVisible());
}

// Runs look when a widget of that object name is shown, while it exists.
class CWhenShown : public QObject
{
public:
    CWhenShown(QString objectName, std::function<void()> look)
        : m_strObjectName(std::move(objectName)), m_look(std::move(look))
    {
        qApp->installEventFilter(this);
    }
    ~CWhenShown() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_strObjectName)
            m_look();
        return false;
    }

private:
    const QString m_strObjectName;
    const std::function<void()> m_look;
};

// The video-wall guide from the Help menu: while it runs, the window holding
// the video-wall page shows a still of it, and the page is back afterwards.
TEST_F(DragFrameTest, TheVideoWallGuideFreezesTheVideoWallPageWhileItRuns)
{
    CTestPage wall(QStringLiteral("MosaiqPlugin"), m_journal);
    wall.GiveView();
    CTestAppPlugin wallPlugin("MosaiqPlugin", &wall, m_journal);
    Registry().Register(Corvane::CViewStoregeManager::OperationList, &wall, "MosaiqPlugin");
    m_plugins.Load({{&m_mapPlugin, true}, {&wallPlugin, true}});
    Open(m_pFrame, {"ControlPanel", "MosaiqPlugin@MosaiqPlugin"});
    ASSERT_EQ(m_pFrame->GetPageStack()->currentWidget(), View("MosaiqPlugin", "MosaiqPlugin"));
    ASSERT_TRUE(Login("super"));
    auto* menu = new Corvane::CHelpMenu(m_pFrame);

    // The guide is the video-wall client's: what the frame shows is looked at
    // when the notice that none is connected comes up.
    QStringList seen;
    CWhenShown notice(QStringLiteral("InformationNotice"), [&] {
        QWidget* shown = m_pFrame->GetPageStack()->currentWidget();
        seen << (qobject_cast<QLabel*>(shown) ? "still" : "page")
             << (View("MosaiqPlugin", "MosaiqPlugin")->isVisible() ? "visible" : "hidden");
    });
    for (QAction* entry : menu->actions()) {
        if (entry->text() == "Open Video Wall Guide")
            entry->trigger();
    }
    EXPECT_EQ(seen, (QStringList{"still", "hidden"}));
    EXPECT_EQ(Stack(*m_pFrame), QList<QWidget*>{View("MosaiqPlugin", "MosaiqPlugin")}) << "the still is gone again";
    EXPECT_TRUE(View("MosaiqPlugin", "MosaiqPlugin")->isVisible());
    delete menu;
}

TEST_F(DragFrameTest, SwitchingToTheAccessControlClientHidesThePagesAndTheOtherWindows)
{
    Open(m_pFrame, "ControlPanel");
    Corvane::CAuxiliaryDragFrame* other = NewAuxiliaryFrame({"LocalLog"});
    Controller()->SetPortalisLibLoaded(true);
    ASSERT_TRUE(Controller()->InitPortalisSystem(0, "GreyRedSkin"));
    Controller()->CreatePortalisSystemWindow(m_pMainWindow);
    QWidget* portalis = Controller()->GetPortalisSystemWindow();
    ASSERT_NE(portalis, nullptr);
    QList<int> reported;
    QObject::connect(m_pFrame, &Corvane::CBaseDragFrame::SignalChangeSystem, [&](int type) { reported.append(type); });

    emit m_pFrame->GetTitle()->SignalChangeSystem(1);
    EXPECT_FALSE(m_pFrame->GetPageStack()->isVisible());
    EXPECT_FALSE(m_pFrame->GetTabBarFrame()->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(portalis->isVisible());
    EXPECT_TRUE(m_pFrame->GetTitle()->isVisible());

    emit m_pFrame->GetTitle()->SignalChangeSystem(0);
    EXPECT_TRUE(m_pFrame->GetPageStack()->isVisible());
    EXPECT_TRUE(m_pFrame->GetTabBarFrame()->isVisible());
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(portalis->isVisible());
    EXPECT_EQ(reported, (QList<int>{1, 0}));
}

}  // namespace drag_frame_test
}  // namespace corvane::test
