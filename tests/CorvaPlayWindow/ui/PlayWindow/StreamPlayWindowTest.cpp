// The video window over the simulated site: its geometry and borders, live
// view started and stopped through it, the states it shows, the device
// controls behind the operator's rights, instant playback and its deletion
// while it plays.
#include <gtest/gtest.h>

#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include "CorvaGUIToolkit/MultiTimeSlider.h"
#include <algorithm>
#include <utility>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>

#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewToast.h"
#include "NuvexSDK/NuvexSDK.h"
#include "StreamPlayWindowFixture.h"

namespace stream_play_window_test {

using Scale = corvane::ISystemConfig::DisplayScale;
using State = Livecore::CPreviewObserver::State;
using live_view_test::ReportedStates;

// What the window of a camera that is offline or disabled says.
const QString kOffline = QStringLiteral("The camera is offline or disabled.");

QList<Action> EveryBuiltAction()
{
    return {CLiveViewMenuMgr::ActionSiren,      CLiveViewMenuMgr::ActionStopPreview, CLiveViewMenuMgr::ActionSnapshot,
            CLiveViewMenuMgr::ActionRecord,     CLiveViewMenuMgr::ActionPlayback,    CLiveViewMenuMgr::ActionSound,
            CLiveViewMenuMgr::ActionCameraState};
}

QList<PlaybackAction> PlaybackActions()
{
    return {PlaybackAction::SequencePlay, PlaybackAction::Pause, PlaybackAction::Snapshot, PlaybackAction::Preview};
}

// The actions of the tool buttons shown on the bar, from left to right.
QList<QAction*> ButtonActions(const CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider& bar)
{
    const CStreamPlayToolBar* row = bar.GetToolBar();
    QList<QToolButton*> buttons;
    for (QToolButton* button : row->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->defaultAction() && button->isVisibleTo(row))
            buttons << button;
    }
    std::sort(buttons.begin(), buttons.end(), [](const QToolButton* a, const QToolButton* b) { return a->x() < b->x(); });
    QList<QAction*> actions;
    for (const QToolButton* button : buttons)
        actions << button->defaultAction();
    return actions;
}

TEST_F(StreamPlayWindowTest, ThePictureKeepsTheScaleInsideTheBorder)
{
    struct Case
    {
        const char* name;
        Scale scale;
        QSize window;
        QRect picture;
    };
    const Case cases[] = {
        {"4:3 in a wide window", corvane::ISystemConfig::kDisplayScale4To3, {402, 202}, {68, 1, 266, 200}},
        {"16:9 in a tall window", corvane::ISystemConfig::kDisplayScale16To9, {202, 402}, {1, 145, 200, 112}},
        {"full window", corvane::ISystemConfig::kDisplayScaleFullScreen, {402, 202}, {1, 1, 400, 200}},
        {"original before any picture fills",
         corvane::ISystemConfig::kDisplayScaleOriginal,
         {402, 202},
         {1, 1, 400, 200}},
    };
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.resize(c.window);
        window.SetScaleType(c.scale);
        EXPECT_EQ(LiveSurface()->geometry(), c.picture);
        EXPECT_EQ(window.GetPictureRect(), c.picture);
    }

    // The original proportions come from the stream once it shows a
    // picture: 320 x 180 in 400 x 200.
    window.resize(402, 202);
    window.SetScaleType(corvane::ISystemConfig::kDisplayScaleOriginal);
    Live();
    EXPECT_EQ(LiveSurface()->geometry(), QRect(23, 1, 355, 200));
}

TEST_F(StreamPlayWindowTest, TheToolBarNeverCoversMoreThanTheWindowLessTwentyPixels)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction(), {}, false, QSize(200, 100));
    const struct
    {
        int asked;
        int height;
    } cases[] = {{26, 26}, {80, 80}, {81, 80}, {500, 80}};
    for (const auto& c : cases) {
        window.OnChangedToolBarHeight(c.asked);
        const QRect bar = ToolBar()->geometry();
        EXPECT_EQ(bar.height(), c.height) << c.asked;
        EXPECT_EQ(bar.bottom() + 1, 100 - 2) << "its bottom edge stays put";
        EXPECT_EQ(bar.width(), 198);
    }
}

TEST_F(StreamPlayWindowTest, TheBorderIsNamedByTheSelectionUnlessBordersAreOff)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction());
    struct Case
    {
        const char* name;
        std::function<void()> request;
        const char* shown;
        const char* withoutBorders;
    };
    const Case cases[] = {
        {"selected", [&] { window.SetBorderColor(CStreamPlayWindow::Selected); }, "m_pStreamPlayWindow_Selected",
         "m_pStreamPlayWindow_NotSelected"},
        {"selected without focus", [&] { window.SetBorderColor(CStreamPlayWindow::SelectedAndNoFocused); },
         "m_pStreamPlayWindow_SelectedAndNoFocused", "m_pStreamPlayWindow_NotSelected"},
        {"not selected", [&] { window.SetPlayWindowSelected(false); }, "m_pStreamPlayWindow_NotSelected",
         "m_pStreamPlayWindow_NotSelected"},
    };
    for (bool borders : {true, false}) {
        window.SetShowSelectBorder(borders);
        for (const Case& c : cases) {
            c.request();
            EXPECT_EQ(window.objectName().toStdString(), borders ? c.shown : c.withoutBorders) << c.name;
        }
    }

    window.SetShowSelectBorder(true);
    QSignalSpy selected(&window, &CStreamPlayWindow::SignalPlayWindowSelected);
    window.SetPlayWindowSelected(true);
    EXPECT_EQ(selected.size(), 1);
    EXPECT_TRUE(window.IsSelected());
    EXPECT_EQ(window.objectName(),
              window.hasFocus() ? "m_pStreamPlayWindow_Selected" : "m_pStreamPlayWindow_SelectedAndNoFocused");
}

TEST_F(StreamPlayWindowTest, LiveViewStartsAndStopsThroughTheWindowWithOneEntryEach)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction());
    QSignalSpy relayed(&window, &CStreamPlayWindow::SignalUpdateLiveViewState);
    Live();
    EXPECT_EQ(ReportedStates(relayed), std::vector<int>({State::kStarted, State::kPictureSize}))
        << "relayed to the host";
    EXPECT_EQ(m_log.Types(), std::vector<int>({200}));
    EXPECT_FALSE(Tip()->isVisible());
    const auto* menu = m_window->findChild<CLiveViewMenuMgr*>();
    EXPECT_EQ(ButtonActions(*ToolBar()), QList<QAction*>({menu->GetAction(CLiveViewMenuMgr::ActionSnapshot),
                                                          menu->GetAction(CLiveViewMenuMgr::ActionRecord),
                                                          menu->GetAction(CLiveViewMenuMgr::ActionPlayback)}))
        << "the default layout's live buttons, in order";

    QSignalSpy closed(&window, &CStreamPlayWindow::SignalPlayClosedByBtn);
    Part<QPushButton>("m_pCloseBtn")->click();
    Settle(0);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201}));
    EXPECT_EQ(ReportedStates(relayed).back(), State::kStopped);
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_FALSE(Part<QPushButton>("m_pCloseBtn")->isVisible());
    EXPECT_TRUE(StateBar()->IsAllHide());

    // Without the live-view right nothing starts and nothing is logged.
    m_users.granted.erase(Right::LiveView);
    EXPECT_FALSE(window.StartLiveView(kGateID, Livecore::CBasePreview::kMainStream));
    Settle(kConnectDelayMs);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201}));
}

TEST_F(StreamPlayWindowTest, AnOfflineChannelShowsTheTipAndItsReturnCleansTheWindow)
{
    MakeWindow(EveryBuiltAction());
    Live();
    simsite::CSite& site = *simsite::CSite::Instance();
    ASSERT_TRUE(site.SetElementOnline("CAM-1", false));
    Settle(40);
    EXPECT_TRUE(Tip()->isVisible());
    EXPECT_EQ(Tip()->toolTip(), kOffline) << "no reconnection helps an offline camera";
    const QStringList events = Dataloom::CInformationMgr().GetEventList();
    EXPECT_EQ(events.filter("Gate " + kOffline).size(), 1) << events.join('|').toStdString();

    ASSERT_TRUE(site.SetElementOnline("CAM-1", true));
    Settle(3000);
    Settle(3000);
    EXPECT_FALSE(Tip()->isVisible());
    EXPECT_TRUE(Tip()->toolTip().isEmpty());
    EXPECT_TRUE(StateBar()->IsAllHide());
}

// A live window on a page of the main window, as the Main View's tab holds
// it; hiding the page stands for another tab taking the screen.
class StreamPlayWindowOnAPageTest : public StreamPlayWindowTest
{
protected:
    CStreamPlayWindow& LiveOnThePage(QList<Action> actions)
    {
        m_page.resize(420, 220);
        CStreamPlayWindow& window = MakeWindow(std::move(actions));
        window.setParent(&m_page);
        window.show();
        m_page.show();
        Live();
        return window;
    }

    void TearDown() override
    {
        // The fixture owns the window: the page only borrows it.
        if (m_window)
            m_window->setParent(nullptr);
        StreamPlayWindowTest::TearDown();
    }

    QWidget m_page;
};

// An alarm of the camera while its page is hidden behind another tab leaves
// that tab clear, and the mark shows at the window's corner once the page is
// back.
TEST_F(StreamPlayWindowOnAPageTest, AnAlarmWhileThePageIsHiddenShowsItsMarkOnlyWithThePage)
{
    CStreamPlayWindow& window = LiveOnThePage({});
    window.setMainViewMultiShow(true);
    const corvane::Alarm::AlarmType motion = corvane::Alarm::AlarmType(3);

    m_page.hide();
    ASSERT_TRUE(window.SetAlarmState(motion, true, QStringLiteral("Motion Detection")));
    EXPECT_FALSE(StateBar()->isVisible()) << "nothing of the hidden page stays on screen";

    m_page.show();
    ASSERT_TRUE(StateBar()->isVisible()) << "the alarm that came meanwhile shows";
    EXPECT_TRUE(window.rect().contains(StateBar()->geometry())) << "at the window's corner";

    m_page.hide();
    EXPECT_FALSE(StateBar()->isVisible());
    ASSERT_TRUE(window.SetAlarmState(motion, false, QString()));
    m_page.show();
    EXPECT_FALSE(StateBar()->isVisible()) << "an alarm ended meanwhile shows no more";
}

// A hidden window's bars stay hidden whatever mouse events still reach it.
TEST_F(StreamPlayWindowOnAPageTest, AHiddenWindowShowsNoBarsForTheMouse)
{
    CStreamPlayWindow& window = LiveOnThePage(EveryBuiltAction());
    const auto* close = Part<QPushButton>("m_pCloseBtn");
    MouseEnters(window);
    ASSERT_TRUE(ToolBar()->isVisible() && close->isVisible()) << "the bars follow the mouse";
    QEvent enter(QEvent::Enter);

    m_page.hide();
    EXPECT_FALSE(ToolBar()->isVisible() || close->isVisible());
    QApplication::sendEvent(&window, &enter);
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    EXPECT_FALSE(ToolBar()->isVisible()) << "nothing of the hidden page stays on screen";
    EXPECT_FALSE(close->isVisible());
}

// The bars are drawn in their window, not as windows of their own over the
// desktop: they never lie over another window or a dialog, and they stay over
// their video window when the window holding the page moves or resizes.
TEST_F(StreamPlayWindowOnAPageTest, TheBarsBelongToTheirWindowAndStayOverItWhenThePageMoves)
{
    CStreamPlayWindow& window = LiveOnThePage(EveryBuiltAction());
    window.setMainViewMultiShow(true);
    ASSERT_TRUE(window.SetAlarmState(corvane::Alarm::AlarmType(3), true, QStringLiteral("Motion Detection")));
    MouseEnters(window);
    const QWidget* close = Part<QPushButton>("m_pCloseBtn");
    const struct
    {
        const char* name;
        const QWidget* bar;
    } bars[] = {{"the tool bar", ToolBar()}, {"the close button", close}, {"the state bar", StateBar()}};
    for (const auto& b : bars) {
        ASSERT_TRUE(b.bar->isVisible()) << b.name;
        EXPECT_EQ(b.bar->window(), &m_page) << b.name << " belongs to the page's window";
    }

    const QPoint toolBarAt = ToolBar()->mapTo(&window, QPoint(0, 0));
    const QPoint closeAt = close->mapTo(&window, QPoint(0, 0));
    for (const QPoint by : {QPoint(120, 80), QPoint(-60, 30)}) {
        m_page.move(m_page.pos() + by);
        QCoreApplication::processEvents();
        EXPECT_EQ(ToolBar()->mapToGlobal(QPoint(0, 0)), window.mapToGlobal(toolBarAt)) << "moved by " << by.x();
        EXPECT_EQ(close->mapToGlobal(QPoint(0, 0)), window.mapToGlobal(closeAt)) << "moved by " << by.x();
    }
    m_page.resize(640, 360);
    window.resize(600, 300);
    EXPECT_EQ(ToolBar()->geometry().bottom(), 300 - 3) << "along the grown window's bottom edge";
    EXPECT_EQ(close->geometry().right(), 600 - 3) << "at the grown window's top-right corner";
}

// A layout that resizes or moves a window under a resting cursor shows none
// of its bars: no leave would come to hide them. A mouse that entered does,
// until the layout takes the window from under it.
TEST_F(StreamPlayWindowOnAPageTest, AWindowLaidOutUnderARestingCursorShowsNoBars)
{
    CStreamPlayWindow& window = LiveOnThePage(EveryBuiltAction());
    QCursor::setPos(window.mapToGlobal(window.rect().center()));
    window.resize(300, 180);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_FALSE(Part<QPushButton>("m_pCloseBtn")->isVisible());

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&window, &enter);
    window.resize(320, 200);
    ASSERT_TRUE(ToolBar()->isVisible()) << "under the mouse that entered";

    // The layout takes the window from under the resting cursor.
    for (const auto change : {+[](QWidget& w) { w.move(w.pos() + QPoint(0, 400)); },
                              +[](QWidget& w) { w.resize(40, 30); }}) {
        QApplication::sendEvent(&window, &enter);
        ASSERT_TRUE(ToolBar()->isVisible());
        change(window);
        QCoreApplication::processEvents();
        EXPECT_FALSE(ToolBar()->isVisible());
        EXPECT_FALSE(Part<QPushButton>("m_pCloseBtn")->isVisible());
        window.setGeometry(0, 0, 320, 200);
    }
}

// A restart shows the windows under wherever the cursor rests, and the
// window system tells the window under it that the mouse entered: no bars
// show until the mouse moves.
TEST_F(StreamPlayWindowOnAPageTest, AWindowShownUnderARestingCursorShowsNoBarsUntilTheMouseMoves)
{
    CStreamPlayWindow& window = LiveOnThePage(EveryBuiltAction());
    const QPoint center = window.rect().center();
    const struct
    {
        const char* name;
        QPoint restingAt;  // in the window, as it lies before it is shown again
        QPoint layoutMove;  // what the layout moves the window by once shown
    } cases[] = {
        {"resting over the window", center, QPoint()},
        {"resting outside, the layout brings the window under it", center + QPoint(window.width(), 0),
         QPoint(window.width(), 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.move(0, 0);
        m_page.hide();
        QCursor::setPos(window.mapToGlobal(c.restingAt));
        m_page.show();
        window.move(window.pos() + c.layoutMove);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&window, &enter);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.rect().contains(window.mapFromGlobal(QCursor::pos())));
        EXPECT_FALSE(ToolBar()->isVisible());
        EXPECT_FALSE(Part<QPushButton>("m_pCloseBtn")->isVisible());

        const QPoint moved = QCursor::pos() + QPoint(2, 1);
        QCursor::setPos(moved);
        QMouseEvent move(QEvent::MouseMove, window.mapFromGlobal(moved), moved, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        EXPECT_TRUE(ToolBar()->isVisible()) << "the mouse moved over the window";
        EXPECT_TRUE(Part<QPushButton>("m_pCloseBtn")->isVisible());
    }
}

// The context menu holds the mouse while it is open: a window the menu was
// left over hears no leave, and its bars go as the menu closes.
TEST_F(StreamPlayWindowOnAPageTest, ClosingTheMenuAwayFromTheWindowHidesItsBars)
{
    CStreamPlayWindow& window = LiveOnThePage(EveryBuiltAction());
    QCursor::setPos(window.mapToGlobal(window.rect().center()));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(ToolBar()->isVisible());
    QMenu* menu = m_window->findChild<CLiveViewMenuMgr*>()->m_pMainMenu;
    ASSERT_NE(menu, nullptr);

    QCursor::setPos(window.mapToGlobal(QPoint(window.width() + 40, 10)));
    emit menu->aboutToHide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ToolBar()->isVisible());
    EXPECT_FALSE(Part<QPushButton>("m_pCloseBtn")->isVisible());
}

// A dialog that opened over the window under the cursor (Camera State) takes
// the mouse without a leave for the window; once it closes with the cursor
// elsewhere, the page's change of activation (or its unblocking, after a
// modal dialog) takes the bars away.
TEST_F(StreamPlayWindowOnAPageTest, ADialogClosedAwayFromTheWindowTakesItsBars)
{
    CStreamPlayWindow& window = LiveOnThePage(EveryBuiltAction());
    for (const QEvent::Type pageEvent : {QEvent::ActivationChange, QEvent::WindowUnblocked}) {
        SCOPED_TRACE(pageEvent);
        QCursor::setPos(window.mapToGlobal(window.rect().center()));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&window, &enter);
        ASSERT_TRUE(ToolBar()->isVisible());
        QEvent again(pageEvent);
        QApplication::sendEvent(&m_page, &again);
        EXPECT_TRUE(ToolBar()->isVisible()) << "the cursor is still over the window";

        QCursor::setPos(window.mapToGlobal(QPoint(window.width() + 40, 10)));
        QEvent back(pageEvent);
        QApplication::sendEvent(&m_page, &back);
        EXPECT_FALSE(ToolBar()->isVisible());
        EXPECT_FALSE(Part<QPushButton>("m_pCloseBtn")->isVisible());
    }
}

TEST_F(StreamPlayWindowTest, AChannelOfflineAtTheStartShowsWhyInTheTip)
{
    struct Case
    {
        const char* what;
        bool online;
        bool enabled;
        bool refuses;  // the device refuses the connection
        QString tip;
    };
    const Case cases[] = {
        {"offline", false, true, false, kOffline},
        {"disabled", true, false, false, kOffline},
        {"refusing", true, true, true, "connecting to device. Connecting to the device failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simsite::CSite& site = *simsite::CSite::Instance();
        ASSERT_TRUE(site.SetElementOnline("CAM-2", c.online));
        ASSERT_TRUE(site.SetElementEnabled("CAM-2", c.enabled));
        if (c.refuses)
            site.ScriptOutcome("Livecore.Connect", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
        MakeWindow(EveryBuiltAction(), {}, false, QSize(160, 120));
        Live(kDeskID);
        EXPECT_TRUE(Tip()->isVisible());
        EXPECT_EQ(Tip()->toolTip(), c.tip);
        // The state is fitted to the window, never clipped by it.
        EXPECT_TRUE(m_window->rect().contains(Tip()->geometry()));
        for (const QString& line : TipLines())
            EXPECT_LE(Tip()->fontMetrics().horizontalAdvance(line), Tip()->contentsRect().width());
        m_window.reset();
        Settle(0);
        ASSERT_TRUE(site.SetElementOnline("CAM-2", true));
        ASSERT_TRUE(site.SetElementEnabled("CAM-2", true));
    }
}

// A camera whose stream cannot be had, since the site has no channel of it:
// its window says why in full, in a quarter of the Main View at 1024x768 too.
TEST_F(StreamPlayWindowTest, AWindowWhoseStreamCannotBeHadSaysWhyInFull)
{
    constexpr unsigned int kLostID = 77;
    m_host.cameras[kLostID] =
        std::make_unique<live_view_test::CCamera>(live_view_test::CameraRecord(kLostID, "Lobby", "CAM-9", 9));
    MakeWindow(EveryBuiltAction(), {}, false, QSize(282, 266));
    Live(kLostID);
    Settle(3000);

    const QString why = QStringLiteral("connecting to device. The site has no channel of this camera.");
    EXPECT_TRUE(Tip()->isVisible());
    EXPECT_EQ(Tip()->toolTip(), why);
    EXPECT_EQ(TipLines().join(QLatin1Char(' ')), why) << "every word on the window";
    for (const QString& line : TipLines())
        EXPECT_LE(Tip()->fontMetrics().horizontalAdvance(line), Tip()->contentsRect().width());
}

// The live view's notices lie over their own window, clear of its bars and
// of everything outside it, carry the error's text and close by themselves.
TEST_F(StreamPlayWindowTest, AFailureNoticeLiesOverItsWindowAndClosesByItself)
{
    CLiveViewToast::SetCloseInterval(0);
    simsite::CSite::Instance()->SetElementOnline("CAM-2", false);
    MakeWindow(EveryBuiltAction());
    Live(kDeskID);

    const CLiveViewToast* toast = CLiveViewToast::Of(m_window.get());
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->GetText(), "Desk Get stream failed, begin reconnect. " + kOffline);
    EXPECT_TRUE(VisibleNotices().isEmpty()) << "nothing at the screen's corner";
    const QRect shown = toast->geometry();
    EXPECT_TRUE(m_window->rect().contains(shown));
    EXPECT_GE(shown.top(), StateBar()->geometry().bottom()) << "clear of the top bar";
    EXPECT_LE(shown.bottom(), m_window->height() - 28) << "clear of the tool bar";
    EXPECT_TRUE(toast->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks reach the video";

    QApplication::processEvents();
    EXPECT_FALSE(toast->isVisible()) << "closed after its interval";
    CLiveViewToast::SetCloseInterval(CLiveViewToast::kDefaultCloseIntervalMs);
}

TEST_F(StreamPlayWindowTest, RecordingAndSoundShowOnTheStateBar)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction());
    Live();
    window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionRecord, -1, 1);
    Settle(40);
    EXPECT_TRUE(StateShown("m_pLabRecordState"));
    window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionSound, -1, 1);
    Settle(0);
    EXPECT_TRUE(StateShown("m_pLabVoiceState"));

    window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionRecord, -1, 1);
    window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionSound, -1, 1);
    Settle(40);
    EXPECT_FALSE(StateShown("m_pLabRecordState"));
    EXPECT_FALSE(StateShown("m_pLabVoiceState"));
}

TEST_F(StreamPlayWindowTest, AfterUninitAStateChangeLeavesTheWindowUnchanged)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction());
    Live();
    QSignalSpy relayed(&window, &CStreamPlayWindow::SignalUpdateLiveViewState);
    window.Uninit();
    const int asked = m_host.asked;
    ASSERT_TRUE(simsite::CSite::Instance()->SetElementOnline("CAM-1", false));
    Settle(40);
    EXPECT_FALSE(Tip()->isVisible());
    EXPECT_TRUE(Tip()->toolTip().isEmpty());
    EXPECT_EQ(relayed.size(), 0) << "not passed on";
    EXPECT_EQ(m_host.asked, asked) << "neither the window nor its controller asks a host that may be gone";
}

// The device's siren and lock, its doors and the host's unlock each run only
// with the operator's right; refused, nothing is asked of the device or the
// host and nothing is logged.
TEST_F(StreamPlayWindowTest, LockSirenAndDoorsRunOnlyWithTheRight)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction());
    Camera(kGateID).Record().DoorID = 21;
    Live();
    QSignalSpy doors(Client(), &CPublicClientController::SignalAcsDoorControl);
    QSignalSpy unlocks(&window, &CStreamPlayWindow::SignalUnlockDoor);
    const auto switched = [](int kind) {
        int calls = 0;
        for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetCalls("NVX_AlarmHostAssistantControl"))
            calls += call.arguments.at(1) == std::to_string(kind);
        return calls;
    };
    struct Case
    {
        const char* name;
        Right right;
        std::function<void()> act;
        std::function<int()> done;
    };
    const Case cases[] = {
        {"siren from its menu entry", Right::AlarmHostControllerConfig,
         [&] { window.OnLiveViewActionToggled(CLiveViewMenuMgr::ActionSiren, true); }, [&] { return switched(4); }},
        {"electric lock", Right::AlarmHostControllerConfig, [&] { window.ElecControl(true); },
         [&] { return switched(1); }},
        {"door command", Right::AccessControllerConfig,
         [&] { window.OnDoorActionTriggered(CLiveViewMenuMgr::ActionDoorCommand1On); }, [&] { return doors.size(); }},
        {"unlock through the host", Right::AccessControllerConfig, [&] { window.UnlockDoor(1); },
         [&] { return unlocks.size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_users.granted.erase(c.right);
        Dataloom::CInformationMgr().CloseAllNotices();
        c.act();
        EXPECT_EQ(c.done(), 0) << "refused: nothing runs";
        EXPECT_TRUE(VisibleNotices().filter("no permission").size() == 1) << "the refusal is told";
        m_users.granted.insert(c.right);
        c.act();
        EXPECT_EQ(c.done(), 1) << "granted: it runs once";
    }
    EXPECT_EQ(m_log.Types(), std::vector<int>({200})) << "only the start was logged";
    ASSERT_EQ(doors.size(), 1);
    EXPECT_EQ(doors.front(), QList<QVariant>({21u, 1, true}));
    ASSERT_EQ(unlocks.size(), 1);
    EXPECT_EQ(unlocks.front().at(0).toUInt(), kGateID);
    EXPECT_EQ(m_window->findChild<CLiveViewMenuMgr*>()->GetAction(CLiveViewMenuMgr::ActionSiren)->text(),
              "Close Siren");
}

TEST_F(StreamPlayWindowTest, ADeviceThatRefusesTheSirenIsToldAndTheMenuStays)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction());
    Live();
    simsite::CSite::Instance()->ScriptOutcome("NVX_AlarmHostAssistantControl", simsite::Outcome::Failure(7));
    window.SirenControl(true);
    const QStringList events = Dataloom::CInformationMgr().GetEventList();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_TRUE(events.back().startsWith("Open siren failed! ")) << events.back().toStdString();
    EXPECT_EQ(m_window->findChild<CLiveViewMenuMgr*>()->GetAction(CLiveViewMenuMgr::ActionSiren)->text(), "Open Siren");
}

TEST_F(StreamPlayWindowTest, WithoutInstantPlaybackInTheListNoRequestDoesAnything)
{
    QList<Action> actions = EveryBuiltAction();
    actions.removeAll(CLiveViewMenuMgr::ActionPlayback);
    CStreamPlayWindow& window = MakeWindow(actions, PlaybackActions(), true);
    Live();
    EXPECT_EQ(PlaybackWindow(), nullptr);
    EXPECT_FALSE(window.StartPlayback());
    window.StartInstantPlayback(&Camera(kGateID), 30);
    window.EmapStartInstantPlayback(&Camera(kGateID), 30, QDateTime::fromSecsSinceEpoch(kT0 + 600));
    Settle(kConnectDelayMs);
    EXPECT_FALSE(window.IsInstantPlayback());
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("Rewindcore.SearchRecordFiles").empty());
    EXPECT_TRUE(LiveSurface()->isVisible());
}

TEST_F(StreamPlayWindowTest, TheHostsTimesSetTheSearchedRangeAndTheStart)
{
    // Thirty seconds back from the reference; the search starts at the
    // earlier of the host's begin and that start.
    struct Case
    {
        std::int64_t reference;
        std::int64_t begin;
        std::int64_t start;
    };
    const Case cases[] = {{kT0 + 500, kT0 + 100, kT0 + 470}, {kT0 + 120, kT0 + 90, kT0 + 90}};
    m_times.begin = kT0 + 100;
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction(), PlaybackActions(), true);
    Live();
    for (const Case& c : cases) {
        simsite::CSite::Instance()->ClearJournal();
        m_times.reference = c.reference;
        window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionPlayback, 30, 1);
        const std::vector<simsite::SdkCall> searches =
            simsite::CSite::Instance()->GetCalls("Rewindcore.SearchRecordFiles");
        ASSERT_EQ(searches.size(), 1u);
        EXPECT_EQ(searches[0].arguments[1], std::to_string(c.begin));
        EXPECT_EQ(searches[0].arguments[2], std::to_string(kT0 + 1800));
        Settle(kConnectDelayMs);
        const std::vector<simsite::SdkCall> starts =
            simsite::CSite::Instance()->GetCalls("Rewindcore.StartSequencePlayback");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].arguments[1], std::to_string(c.start));
        window.GotoLiveView(true);
        Settle(0);
    }
}

TEST_F(StreamPlayWindowTest, InstantPlaybackTakesThePictureAndTheMenuBringsLiveViewBack)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction(), PlaybackActions(), true);
    Live();
    QSignalSpy playType(&window, &CStreamPlayWindow::SignalPlayTypeChanged);
    window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionPlayback, 30, 1);
    Settle(kConnectDelayMs);
    Settle(kConnectDelayMs);
    ASSERT_TRUE(window.IsInstantPlayback());
    EXPECT_TRUE(PlaybackWindow()->isVisible());
    EXPECT_FALSE(LiveSurface()->isVisible());
    EXPECT_TRUE(StateShown("m_pLabPlaybackState"));
    EXPECT_EQ(ToolBar()->GetPlayState(), CStreamPlayToolBar::Playback);
    const auto* playbackMenu = m_window->findChild<CorvaPlayWindow::CPlaybackMenuManager*>();
    const QList<QAction*> buttons = ButtonActions(*ToolBar());
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_TRUE(buttons[0] == playbackMenu->GetAction(PlaybackAction::SequencePlay) ||
                buttons[0] == playbackMenu->GetAction(PlaybackAction::Pause))
        << "the transport button the playing state shows";
    EXPECT_EQ(buttons.mid(1), QList<QAction*>({playbackMenu->GetAction(PlaybackAction::Snapshot),
                                               playbackMenu->GetAction(PlaybackAction::Preview)}))
        << "then the layout's snapshot and back to live view";
    EXPECT_TRUE(ToolBar()->GetTimeSlider()->isVisibleTo(ToolBar()));
    ASSERT_EQ(playType.size(), 1);
    EXPECT_TRUE(playType.takeFirst().at(0).toBool());
    EXPECT_EQ(m_log.Types().front(), 200);

    // Another playback action keeps the playback; "Preview" ends it.
    CorvaPlayWindow::PlaybackMenuParam pause;
    pause.actionType = PlaybackAction::Pause;
    window.OnPlaybackMenu(pause);
    EXPECT_TRUE(window.IsInstantPlayback());
    CorvaPlayWindow::PlaybackMenuParam preview;
    preview.actionType = PlaybackAction::Preview;
    window.OnPlaybackMenu(preview);
    Settle(0);
    EXPECT_FALSE(window.IsInstantPlayback());
    EXPECT_TRUE(LiveSurface()->isVisible());
    EXPECT_FALSE(PlaybackWindow()->isVisible());
    EXPECT_FALSE(StateShown("m_pLabPlaybackState"));
    EXPECT_EQ(ToolBar()->GetPlayState(), CStreamPlayToolBar::LiveView);
    ASSERT_FALSE(playType.isEmpty());
    EXPECT_FALSE(playType.takeLast().at(0).toBool());
    EXPECT_TRUE(m_window->GetLiveViewController()->GetPreview()->IsPreview()) << "the live view kept running";
}

// The window tells its instant playback the size of the picture it lays it
// out at, and again at every resize: a thermal camera's recording then reads
// its temperature out where the operator clicks.
TEST_F(StreamPlayWindowTest, TheInstantPlaybackKnowsItsPictureSizeAndReadsTemperaturesOutThere)
{
    simsite::ThermalChannelInfo thermal;
    thermal.channel = {"REC-1", 1};
    thermal.baseTemperature = 20;
    simsite::CSite::Instance()->Thermal().SetChannel(thermal);
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction(), PlaybackActions(), true);
    Live();
    window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionPlayback, 30, 1);
    Settle(kConnectDelayMs);
    Settle(kConnectDelayMs);
    ASSERT_TRUE(window.IsInstantPlayback());
    const auto reportedSize = [this] {
        int width = 0;
        int height = 0;
        PlaybackWindow()->GetPlaybackDisplayWndSize(width, height);
        return QSize(width, height);
    };
    EXPECT_FALSE(PlaybackWindow()->size().isEmpty());
    EXPECT_EQ(reportedSize(), PlaybackWindow()->size());
    const QSize before = PlaybackWindow()->size();
    window.resize(602, 402);
    Settle(0);
    EXPECT_NE(PlaybackWindow()->size(), before);
    EXPECT_EQ(reportedSize(), PlaybackWindow()->size());

    auto* controller =
        qobject_cast<CorvaPlayWindow::CBaseCameraPlaybackController*>(PlaybackWindow()->GetDisplayController());
    ASSERT_NE(controller, nullptr);
    controller->SetEnableShowTherData(true);
    QToolTip::hideText();
    const QPoint centre(PlaybackWindow()->width() / 2, PlaybackWindow()->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(PlaybackWindow(), &press);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Current Temperature:27.5"))) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

TEST_F(StreamPlayWindowTest, AHostsCameraPlaysBackWithoutLiveViewAndReturnsToLiveView)
{
    CStreamPlayWindow& window = MakeWindow(EveryBuiltAction(), PlaybackActions(), true);
    window.StartInstantPlayback(&Camera(kDeskID), 30);
    Settle(kConnectDelayMs);
    Settle(kConnectDelayMs);
    ASSERT_TRUE(window.IsInstantPlayback());
    EXPECT_TRUE(m_log.Types().empty() || m_log.Types().front() != 200) << "no live view yet";

    window.GotoLiveView(true);
    Settle(kConnectDelayMs);
    EXPECT_FALSE(window.IsInstantPlayback());
    const Livecore::CPreviewICamera* preview = window.GetLiveViewController()->GetPreview();
    ASSERT_TRUE(preview->IsPreview()) << "the host's camera is now live";
    EXPECT_EQ(preview->GetPreviewCamera(), &Camera(kDeskID));
}

TEST_F(StreamPlayWindowTest, AWindowDeletedWhileItPlaysLeavesNothingRunning)
{
    for (bool playback : {false, true}) {
        SCOPED_TRACE(playback ? "instant playback" : "live view");
        CStreamPlayWindow& window = MakeWindow(EveryBuiltAction(), PlaybackActions(), true);
        Live();
        if (playback) {
            window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionPlayback, 30, 1);
            Settle(kConnectDelayMs);
            Settle(kConnectDelayMs);
            ASSERT_TRUE(window.IsInstantPlayback());
        }
        Settle(40);
        m_window.reset();
        const std::size_t calls = simsite::CSite::Instance()->GetJournal().size();
        Settle(1000);
        EXPECT_EQ(simsite::CSite::Instance()->GetJournal().size(), calls) << "nothing runs after the deletion";
    }
}

}  // namespace stream_play_window_test
