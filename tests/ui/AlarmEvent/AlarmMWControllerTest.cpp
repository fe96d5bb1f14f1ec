#include "ui/AlarmEvent/AlarmMWController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerFixture.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Rewindcore/LibraryClock.h"
#include "logical/Entity/ViewStruct.h"
#include "support/DataDirTest.h"
#include "support/SignalLog.h"

namespace alarm_mw_controller_test {

using CorvaGUIToolkit::CLayoutElementConfig;
using CorvaGUIToolkit::CWidgetLayoutMgr;
using Corvane::CAlarmMWController;
using Edit = CorvaGUIToolkit::CCustomLayoutEdit;
using Split = CorvaGUIToolkit::struSplitTypeData;
using Names = corvane::test::SignalLog::Names;
using live_view_test::kConnectDelayMs;
using live_view_test::kDeskID;
using live_view_test::kGateID;

const QString kNotEnough = QStringLiteral("Play window count is not enough for this custom window division.");
constexpr Split::SplitType kCustom1 = Split::SplitType(401);
constexpr Split::SplitType kCustom2 = Split::SplitType(402);

// The controller over windows of the simulated recorder in a host widget of
// the dialog; window i carries the play-window index 10 + i, so that signals
// are seen to name windows by index, not by position.
class AlarmMWControllerTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ASSERT_TRUE(live_view_test::ResetToRecorder());
        simsite::CSite::Instance()->Media().SetDefault(live_view_test::RecorderMedia());
        Livecore::RenderClock::SetDriven(true);
        Rewindcore::LibraryClock::SetDriven(true);
        Client()->InitController(&m_system, &m_localData, nullptr, nullptr);
        Dataloom::CInformationMgr().CloseAllNotices();
        using live_view_test::CameraRecord;
        m_host.cameras[kGateID] = std::make_unique<live_view_test::CCamera>(CameraRecord(kGateID, "Gate", "CAM-1", 1));
        m_host.cameras[kDeskID] = std::make_unique<live_view_test::CCamera>(CameraRecord(kDeskID, "Desk", "CAM-2", 2));
        m_dialog.resize(800, 600);
        m_dialog.show();
    }

    void TearDown() override
    {
        m_controller.reset();
        m_windows.clear();
        Settle(0);
        Livecore::RenderClock::SetDriven(false);
        Rewindcore::LibraryClock::SetDriven(false);
        Client()->UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Dataloom::CInformationMgr().CloseAllNotices();
        simsite::CSite::Instance()->Reset();
        DataDirTest::TearDown();
    }

    static CPublicClientController* Client()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    static void Settle(int milliseconds)
    {
        ASSERT_TRUE(Livecore::RenderClock::Advance(milliseconds));
        ASSERT_TRUE(Rewindcore::LibraryClock::Advance(milliseconds));
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents();
    }

    // A window with no menu entries of its own.
    std::unique_ptr<CStreamPlayWindow> NewWindow()
    {
        QList<CLiveViewMenuMgr::LiveViewActionType> live;
        QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
        return std::make_unique<CStreamPlayWindow>(live, playback, &m_host, nullptr);
    }

    // A new controller over count new windows (not installed yet), watched.
    void Make(int count, QVector<Split::SplitType> supported = {Split::Split1, Split::Split4, Split::Split2})
    {
        m_controller.reset();
        m_windows.clear();
        for (int i = 0; i < count; ++i) {
            m_windows.push_back(NewWindow());
            m_windows.back()->SetWindowIndex(10 + i);
        }
        m_controller = std::make_unique<CAlarmMWController>(&m_dialog, &m_hostWidget, &m_mgr, supported);
        m_log = std::make_unique<corvane::test::SignalLog>();
        Watch();
    }

    void Watch()
    {
        CAlarmMWController& c = *m_controller;
        corvane::test::SignalLog& log = *m_log;
        log.Watch(c, &CAlarmMWController::SignalUpdateSoundState, "sound");
        log.Watch(c, &CAlarmMWController::SignalUpdateAlarmInfo, "alarmInfo");
        log.Watch(c, &CAlarmMWController::SignalUpdateGroupSelectState,
                  [](ID id) { return "group:" + std::to_string(id); });
        log.Watch(c, &CAlarmMWController::SignalUpdatePlayWindowStreamType,
                  [](int index) { return "streamType:" + std::to_string(index); });
        log.Watch(c, &CAlarmMWController::SignalUpdateHideWnd,
                  [](int index) { return "hideWnd:" + std::to_string(index); });
        log.Watch(c, &CAlarmMWController::SignalUpdateLiveViewState,
                  [](CLiveViewEvent event) { return "liveView:" + std::to_string(event.m_uiCameraID); });
    }

    QVector<CStreamPlayWindow*> List() const
    {
        QVector<CStreamPlayWindow*> list;
        for (const auto& window : m_windows)
            list.append(window.get());
        return list;
    }

    // Make and install.
    void Install(int count, QVector<Split::SplitType> supported = {Split::Split1, Split::Split4, Split::Split2})
    {
        Make(count, supported);
        m_controller->SetPlayWindows(List());
        m_log->Take();
    }

    CStreamPlayWindow* Window(int i) const { return m_windows.at(i).get(); }

    // Which windows are not hidden, by position.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const auto& window : m_windows)
            shown.push_back(!window->isHidden());
        return shown;
    }

    void Live(int window, unsigned int cameraID)
    {
        ASSERT_TRUE(Window(window)->StartLiveView(cameraID, Livecore::CBasePreview::kMainStream));
        Settle(kConnectDelayMs);
    }

    QString CustomFile() const { return DataDir() + CWidgetLayoutMgr::kCustomLayoutFile; }

    // The custom layout file holding the layouts, as the editor leaves it.
    void WriteCustomLayouts(const std::vector<CLayoutElementConfig>& layouts)
    {
        QFile::remove(CustomFile());
        CWidgetLayoutMgr writer;
        for (const CLayoutElementConfig& layout : layouts)
            ASSERT_TRUE(writer.SaveCustomLayout(layout, CustomFile()));
    }

    static Names StreamTypes(std::initializer_list<int> indexes)
    {
        Names names;
        for (int index : indexes)
            names.push_back("streamType:" + std::to_string(index));
        return names;
    }

    live_view_test::CLogStore m_logStore;
    live_view_test::CUsers m_users{m_logStore.operations};
    live_view_test::CSystem m_system{m_users};
    live_view_test::CLocalData m_localData{&m_logStore};
    live_view_test::CHost m_host;
    QWidget m_dialog;
    QWidget m_hostWidget{&m_dialog};
    CWidgetLayoutMgr m_mgr;
    std::vector<std::unique_ptr<CStreamPlayWindow>> m_windows;
    std::unique_ptr<CAlarmMWController> m_controller;
    std::unique_ptr<corvane::test::SignalLog> m_log;
};

TEST_F(AlarmMWControllerTest, InstallingNoWindowsSelectsNothingAndLeavesTheManagerWithoutLayout)
{
    Make(0);
    m_controller->SetPlayWindows({});
    EXPECT_EQ(m_controller->GetSelectedPlayWindow(), nullptr);
    EXPECT_EQ(m_controller->GetCurrentSplitType(), Split::SplitNone);
    EXPECT_TRUE(m_log->Take().empty());
}

TEST_F(AlarmMWControllerTest, TheFirstLayoutFollowsTheManagersLayoutAndTheWindowCountHint)
{
    const struct
    {
        const char* what;
        int windows;
        int hint;
        Split::SplitType before;
        Split::SplitType initial;
    } cases[] = {
        {"two windows, hint 2, no layout yet", 2, 2, Split::SplitNone, Split::Split2},
        {"two windows, no hint, no layout yet", 2, 0, Split::SplitNone, Split::Split4},
        {"a layout needing more windows than installed", 4, 0, Split::Split9, Split::Split4},
        {"a layout that fits stays", 4, 2, Split::Split1, Split::Split1},
        {"two side by side stay", 4, 0, Split::Split2, Split::Split2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_mgr.Init({}, &m_hostWidget, {}, c.before);
        Make(c.windows);
        m_controller->SetPlayWndCount(c.hint);
        m_controller->SetPlayWindows(List());
        EXPECT_EQ(m_controller->GetCurrentSplitType(), c.initial);
        EXPECT_EQ(m_controller->GetSelectedPlayWindow(), Window(0));
        EXPECT_TRUE(Window(0)->IsSelected());
        EXPECT_EQ(m_log->Take(), (Names{"sound", "alarmInfo"}));
    }
}

TEST_F(AlarmMWControllerTest, ARefusedLayoutChangesNothing)
{
    const struct
    {
        const char* what;
        Split::SplitType type;
    } cases[] = {
        {"no layout", Split::SplitNone},
        {"a standard layout the host does not support", Split::Split9},
        {"an unknown standard type", Split::SplitType(999)},
        {"a custom layout that does not exist", kCustom1},
    };
    Install(4);
    m_controller->SelectPlayWindow(Window(2));
    m_log->Take();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(m_controller->LayoutPlayWindow(c.type));
        EXPECT_EQ(m_controller->GetCurrentSplitType(), Split::Split4);
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(m_controller->GetSelectedPlayWindow(), Window(2));
        EXPECT_TRUE(m_log->Take().empty());
    }
}

TEST_F(AlarmMWControllerTest, LayingOutTwoOfFourWindowsKeepsTheSelectionAmongTheShownOnes)
{
    const struct
    {
        int selected;
        int afterwards;
    } cases[] = {{3, 0}, {2, 0}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        Install(4);
        m_controller->SelectPlayWindow(Window(c.selected));
        m_log->Take();
        EXPECT_TRUE(m_controller->LayoutPlayWindow(Split::Split2));
        EXPECT_EQ(m_controller->GetCurrentSplitType(), Split::Split2);
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(m_controller->GetSelectedPlayWindow(), Window(c.afterwards));
        Names expected = StreamTypes({10, 11, 12, 13});
        if (c.afterwards != c.selected)
            expected.insert(expected.end(), {"sound", "alarmInfo"});
        EXPECT_EQ(m_log->Take(), expected);
    }
}

TEST_F(AlarmMWControllerTest, TheHiddenWindowsStreamsAreAnnouncedOnlyWhenTheClientDisconnectsThem)
{
    for (bool disconnect : {false, true}) {
        SCOPED_TRACE(disconnect);
        m_system.config.disconnectMultiStreams = disconnect;
        Install(4);
        m_controller->SelectPlayWindow(Window(1));
        m_log->Take();
        ASSERT_TRUE(m_controller->LayoutPlayWindow(Split::Split2));
        Names expected = StreamTypes({10, 11, 12, 13});
        if (disconnect)
            expected.push_back("hideWnd:11");
        EXPECT_EQ(m_log->Take(), expected);
    }
}

TEST_F(AlarmMWControllerTest, ASelectionIsAnnouncedOnceAndAgainWithoutTellingTheWindowTwice)
{
    Install(3);
    QSignalSpy told(Window(1), &CStreamPlayWindow::SignalPlayWindowSelected);
    m_controller->SelectPlayWindow(Window(1));
    EXPECT_EQ(m_log->Take(), (Names{"sound", "alarmInfo"}));
    EXPECT_EQ(told.count(), 1);
    EXPECT_TRUE(Window(1)->IsSelected());
    EXPECT_FALSE(Window(0)->IsSelected());

    m_controller->SelectPlayWindow(Window(1));
    EXPECT_EQ(m_log->Take(), (Names{"sound", "alarmInfo"}));
    EXPECT_EQ(told.count(), 1) << "the selected window is not told again";

    QTest::mouseClick(Window(2), Qt::LeftButton);
    EXPECT_EQ(m_controller->GetSelectedPlayWindow(), Window(2));
    EXPECT_FALSE(Window(1)->IsSelected());
    EXPECT_EQ(m_log->Take(), (Names{"sound", "alarmInfo"}));

    const std::unique_ptr<CStreamPlayWindow> stranger = NewWindow();
    m_controller->SelectPlayWindow(stranger.get());
    m_controller->SelectPlayWindow(nullptr);
    EXPECT_EQ(m_controller->GetSelectedPlayWindow(), Window(2));
    EXPECT_TRUE(m_log->Take().empty());
}

TEST_F(AlarmMWControllerTest, ASelectedWindowShowingACameraNamesIt)
{
    Install(3);
    Live(1, kGateID);
    EXPECT_EQ(m_log->Take(), (Names{"liveView:9", "liveView:9"})) << "the window's live-view states are relayed";
    m_controller->SelectPlayWindow(Window(1));
    EXPECT_EQ(m_log->Take(), (Names{"sound", "group:" + std::to_string(kGateID), "alarmInfo"}));
    m_controller->SelectPlayWindow(Window(2));
    EXPECT_EQ(m_log->Take(), (Names{"sound", "alarmInfo"}));
}

TEST_F(AlarmMWControllerTest, ADoubleClickMaximisesAndRestoresOnlyInALayoutOfSeveralWindows)
{
    for (Split::SplitType type : {Split::Split1, Split::Split4}) {
        SCOPED_TRACE(int(type));
        Install(4);
        ASSERT_TRUE(m_controller->LayoutPlayWindow(type));
        m_log->Take();
        emit Window(0)->SignalLiveViewPlayWindowDoubleClick(5, 5, false);
        const bool several = type == Split::Split4;
        EXPECT_EQ(m_mgr.Maximized(Window(0)), several);
        EXPECT_EQ(m_log->Take(), several ? StreamTypes({10}) : Names());
        emit Window(0)->SignalLiveViewPlayWindowDoubleClick(5, 5, false);
        EXPECT_FALSE(m_mgr.Maximized(Window(0)));
        EXPECT_EQ(m_log->Take(), several ? StreamTypes({10}) : Names());
    }
}

TEST_F(AlarmMWControllerTest, AWindowIsMaximisedAndRestoredOnRequest)
{
    Install(4);
    m_controller->SetPlayWindowNormal(Window(2));
    EXPECT_TRUE(m_log->Take().empty()) << "not maximised";
    m_controller->SetPlayWindowMaximize(Window(2));
    EXPECT_TRUE(m_mgr.Maximized(Window(2)));
    m_controller->SetPlayWindowMaximize(Window(2));
    EXPECT_EQ(m_log->Take(), StreamTypes({12}));
    m_controller->SetPlayWindowNormal(Window(2));
    EXPECT_FALSE(m_mgr.Maximized(Window(2)));
    EXPECT_EQ(m_log->Take(), StreamTypes({12}));

    m_controller->SelectPlayWindow(Window(1));
    m_controller->SetPlayWindowMaximize(Window(1));
    m_log->Take();
    ASSERT_TRUE(m_controller->LayoutPlayWindow(Split::Split4));
    EXPECT_FALSE(m_mgr.Maximized(Window(1)));
    EXPECT_EQ(m_log->Take(), StreamTypes({11, 10, 11, 12, 13})) << "the maximised selection is restored first";
}

TEST_F(AlarmMWControllerTest, AnEditedCustomLayoutIsFollowedWhenItIsTheCurrentOne)
{
    const struct
    {
        const char* what;
        int kind;
        Split::SplitType type;
        bool apply;
        int rows;  // of kCustom1 in the edited file
        int expectedShown;
        bool notice;
    } cases[] = {
        {"another layout edited: reloaded only", 1, kCustom2, true, 2, 2, false},
        {"not to be applied: reloaded only", 1, kCustom1, false, 2, 2, false},
        {"the current one, enough windows", 1, kCustom1, true, 2, 4, false},
        {"the current one, too few windows", 1, kCustom1, true, 3, 2, true},
        {"an unknown kind", 3, kCustom1, true, 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dataloom::CInformationMgr().CloseAllNotices();
        WriteCustomLayouts({CLayoutElementConfig(kCustom1, 1, 2), CLayoutElementConfig(kCustom2, 1, 3)});
        Install(4);
        m_controller->SetCaption(QStringLiteral("Alarm"));
        ASSERT_TRUE(m_controller->LayoutPlayWindow(kCustom1));
        WriteCustomLayouts({CLayoutElementConfig(kCustom1, c.rows, 2), CLayoutElementConfig(kCustom2, 1, 3)});

        m_controller->OnCustomLayoutConfigChanged(Edit::ConfigChangedType(c.kind), c.type, c.apply);
        EXPECT_EQ(m_controller->GetCurrentSplitType(), kCustom1);
        EXPECT_EQ(m_controller->GetWndCountByType(kCustom1), c.kind == 3 ? 2 : c.rows * 2);
        int shown = 0;
        for (bool visible : Shown())
            shown += visible;
        EXPECT_EQ(shown, c.expectedShown);
        EXPECT_EQ(live_view_test::VisibleNotices(),
                  c.notice ? QStringList{QStringLiteral("Alarm : ") + kNotEnough} : QStringList());
    }
}

TEST_F(AlarmMWControllerTest, AnAddedCustomLayoutBecomesSupported)
{
    Install(4);
    EXPECT_EQ(m_controller->GetSuitableSplitType(3), Split::Split4);
    WriteCustomLayouts({CLayoutElementConfig(kCustom1, 1, 3)});
    m_controller->OnCustomLayoutConfigChanged(Edit::ConfigAdded, kCustom1, true);
    EXPECT_EQ(m_controller->GetSuitableSplitType(3), kCustom1);
    EXPECT_EQ(m_controller->GetCurrentSplitType(), Split::Split4);

    WriteCustomLayouts({});
    m_controller->OnCustomLayoutConfigChanged(Edit::ConfigDeleted, kCustom1, true);
    EXPECT_EQ(m_controller->GetSuitableSplitType(3), Split::Split4) << "a deleted one is no longer supported";
}

TEST_F(AlarmMWControllerTest, DeletingTheCurrentCustomLayoutShowsOneForThePlayingWindows)
{
    const struct
    {
        const char* what;
        std::optional<int> playing;
        Split::SplitType afterwards;
    } cases[] = {
        {"no window plays: four windows", std::nullopt, Split::Split4},
        {"window 3 plays: still four", 2, Split::Split4},
        {"window 8 plays: nine", 7, Split::Split9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteCustomLayouts({CLayoutElementConfig(kCustom1, 1, 2)});
        Install(9, {Split::Split1, Split::Split4, Split::Split9, Split::Split2});
        ASSERT_TRUE(m_controller->LayoutPlayWindow(kCustom1));
        if (c.playing)
            Live(*c.playing, kGateID);
        EXPECT_EQ(m_controller->GetMaxPlayingWindowNumber(), c.playing ? *c.playing + 1 : 0);
        WriteCustomLayouts({});
        m_controller->OnCustomLayoutConfigChanged(Edit::ConfigDeleted, kCustom1, true);
        EXPECT_EQ(m_controller->GetCurrentSplitType(), c.afterwards);
    }
}

TEST_F(AlarmMWControllerTest, AViewsOwnGridIsShownAndSavedAsTheCustomLayout)
{
    corvane::CustomSplitStruct split;
    split.GridNum = 3;
    split.GridPositions = {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
    const struct
    {
        const char* what;
        std::vector<corvane::GridPosition> cells;
        CLayoutElementConfig shown;
    } cases[] = {
        {"its cells", split.GridPositions,
         CLayoutElementConfig(Split::SplitCustom, 2, 2, {{0, 0, 2, 1}, {0, 1}, {1, 1}})},
        {"no cells: an even grid", {}, CLayoutElementConfig(Split::SplitCustom, 2, 2, {{0, 0}, {0, 1}, {1, 0}})},
        {"overlapping cells: an even grid",
         {{0, 0, 2, 2}, {1, 1, 1, 1}},
         CLayoutElementConfig(Split::SplitCustom, 2, 2, {{0, 0}, {0, 1}, {1, 0}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Install(4);
        m_controller->SelectPlayWindow(Window(3));
        m_log->Take();
        split.GridPositions = c.cells;
        m_controller->LayoutPlayWindow(split);
        EXPECT_EQ(m_controller->GetCurrentSplitType(), Split::SplitCustom);
        EXPECT_TRUE(*m_mgr.GetLayoutConfig(Split::SplitCustom) == c.shown);
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
        EXPECT_EQ(m_controller->GetSelectedPlayWindow(), Window(0));
        CWidgetLayoutMgr reader;
        ASSERT_TRUE(reader.ReLoadCustomLayout(CustomFile()));
        ASSERT_NE(reader.GetLayoutConfig(Split::SplitCustom), nullptr);
        EXPECT_TRUE(*reader.GetLayoutConfig(Split::SplitCustom) == c.shown);
    }
}

TEST_F(AlarmMWControllerTest, WindowsForATypeAreTheFirstOnesWhenThereAreEnough)
{
    const struct
    {
        Split::SplitType type;
        bool enough;
        int count;
    } cases[] = {
        {Split::Split6, false, 0},
        {Split::Split2, true, 2},
        {Split::Split4, true, 4},
        {Split::SplitType(999), true, 0},
    };
    Install(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        QVector<CStreamPlayWindow*> windows = {Window(3)};
        EXPECT_EQ(m_controller->GetPlayWindowsByType(windows, c.type), c.enough);
        EXPECT_EQ(windows, List().mid(0, c.count));
    }
}

TEST_F(AlarmMWControllerTest, TheWindowsSignalsAreRelayedWhileTheyAreInstalled)
{
    Install(4);
    m_controller->SelectPlayWindow(Window(1));
    m_log->Take();
    emit Window(2)->SignalUpdatePlaybackSoundState();
    emit Window(2)->SignalPlayTypeChanged(true);
    emit Window(1)->SignalPlayTypeChanged(true);
    emit Window(3)->SignalUpdateLiveViewState(CLiveViewEvent(Livecore::CPreviewObserver::kStopped, 7, "", 0, 0));
    EXPECT_EQ(m_log->Take(), (Names{"sound", "sound", "liveView:7"}));

    m_controller->SetPlayWindows({Window(0), Window(1), Window(2)});
    m_log->Take();
    emit Window(3)->SignalUpdatePlaybackSoundState();
    emit Window(3)->SignalLiveViewPlayWindowDoubleClick(1, 1, false);
    EXPECT_TRUE(m_log->Take().empty()) << "a window left out is no longer heard";
    emit Window(2)->SignalUpdatePlaybackSoundState();
    EXPECT_EQ(m_log->Take(), (Names{"sound"})) << "a window kept is heard once";
}

TEST_F(AlarmMWControllerTest, WindowsAreFoundByIndexAndPosition)
{
    Install(4);
    const std::unique_ptr<CStreamPlayWindow> stranger = NewWindow();
    EXPECT_EQ(m_controller->GetPlayWindowByIndex(12), Window(2));
    EXPECT_EQ(m_controller->GetPlayWindowByIndex(2), nullptr);
    EXPECT_EQ(m_controller->GetPlayWindowLocationIndex(Window(3)), 3);
    EXPECT_EQ(m_controller->GetPlayWindowLocationIndex(stranger.get()), -1);
    EXPECT_EQ(m_controller->GetPlayWindowLocationIndex(nullptr), -1);
    EXPECT_TRUE(m_controller->IsContainPlayWindow(Window(0)));
    EXPECT_FALSE(m_controller->IsContainPlayWindow(stranger.get()));
    QVector<CStreamPlayWindow*> windows;
    m_controller->GetPlayWindows(windows);
    EXPECT_EQ(windows, List());
    EXPECT_EQ(m_controller->GetWidgetLayoutMgr(), &m_mgr);

    EXPECT_EQ(m_controller->GetMaxPlayingWindowNumber(), 0);
    Live(0, kGateID);
    Live(2, kDeskID);
    EXPECT_EQ(m_controller->GetMaxPlayingWindowNumber(), 3);
}

}  // namespace alarm_mw_controller_test
