// The video window's tool bar: which buttons stand on it in each state and
// layout, in which order and on which side, and what they share with the menus.
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayToolBar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaGUIToolkit/Menu.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "support/MenuUnderButton.h"

namespace stream_play_tool_bar_test {

using Live = CLiveViewMenuMgr;
using PlaybackKind = CorvaPlayWindow::PlaybackMenuParam;

constexpr int kBarWidth = 640;

class StreamPlayToolBarTest : public ::testing::Test
{
protected:
    StreamPlayToolBarTest() : m_liveMenu(&m_host), m_playbackMenu(&m_host) {}

    void SetUp() override
    {
        QList<Live::LiveViewActionType> live;
        for (int kind = Live::ActionElecLocker; kind <= Live::ActionAdvancedConfig; ++kind)
            live << Live::LiveViewActionType(kind);
        m_liveMenu.CreateMenu(live);
        QList<PlaybackKind::PlaybackActionType> playback;
        for (int kind = PlaybackKind::ReversePlay; kind <= PlaybackKind::Preview; ++kind)
            playback << PlaybackKind::PlaybackActionType(kind);
        m_playbackMenu.CreateMenu(playback);
        m_host.resize(kBarWidth, 40);
        m_bar = new CStreamPlayToolBar(&m_liveMenu, &m_playbackMenu, &m_host);
        m_bar->setGeometry(0, 0, kBarWidth, 26);
        m_host.show();
    }

    QAction* LiveAction(int kind) const { return m_liveMenu.GetAction(Live::LiveViewActionType(kind)); }
    QAction* PlaybackAction(int kind) const
    {
        return m_playbackMenu.GetAction(PlaybackKind::PlaybackActionType(kind));
    }

    // The buttons standing on the bar, from left to right.
    QList<QToolButton*> Buttons() const
    {
        QList<QToolButton*> buttons;
        for (QToolButton* button : m_bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button->defaultAction() && button->isVisibleTo(m_bar))
                buttons << button;
        }
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        return buttons;
    }
    QList<QAction*> Row() const
    {
        QList<QAction*> actions;
        for (const QToolButton* button : Buttons())
            actions << button->defaultAction();
        return actions;
    }
    QToolButton* ButtonOf(QAction* action) const
    {
        for (QToolButton* button : Buttons()) {
            if (button->defaultAction() == action)
                return button;
        }
        return nullptr;
    }

    QWidget m_host;
    CLiveViewMenuMgr m_liveMenu;
    CorvaPlayWindow::CPlaybackMenuManager m_playbackMenu;
    CStreamPlayToolBar* m_bar = nullptr;
};

TEST_F(StreamPlayToolBarTest, EachStateShowsItsSetInOrder)
{
    struct Case
    {
        const char* what;
        CStreamPlayToolBar::State state;
        bool reverse;
        std::vector<int> left;   // live kinds, or playback kinds
        std::vector<int> right;  // the same
    };
    const Case cases[] = {
        {"live view with the default layout", CStreamPlayToolBar::LiveView, false, {}, {4, 9, 13}},
        {"playback without reverse", CStreamPlayToolBar::Playback, false, {2, 3, 4, 6, 5, 8}, {17, 22, 28}},
        {"playback with reverse", CStreamPlayToolBar::Playback, true, {1, 2, 3, 4, 6, 5, 8, 7}, {17, 22, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_bar->SetPlayState(c.state, c.reverse);
        const bool live = c.state == CStreamPlayToolBar::LiveView;
        QList<QAction*> expected;
        for (int kind : c.left)
            expected << (live ? LiveAction(kind) : PlaybackAction(kind));
        for (int kind : c.right)
            expected << (live ? LiveAction(kind) : PlaybackAction(kind));
        EXPECT_EQ(Row(), expected);
        for (QAction* action : expected)
            EXPECT_TRUE(action->isVisible()) << action->text().toStdString() << ": the menu entry shows too";
        if (!c.left.empty()) {
            const QToolButton* lastLeft = ButtonOf(expected[int(c.left.size()) - 1]);
            const QToolButton* firstRight = ButtonOf(expected[int(c.left.size())]);
            EXPECT_LT(lastLeft->geometry().right(), firstRight->x());
            EXPECT_EQ(ButtonOf(expected.front())->x(), 2) << "side 0 stands from the left edge";
        }
        EXPECT_EQ(ButtonOf(expected.back())->geometry().right(), kBarWidth - 3) << "side 1 from the right edge";
    }
}

TEST_F(StreamPlayToolBarTest, ALayoutChangeDeletesButtonsButNotTheirMenuEntries)
{
    corvane::ToolbarStruct layout;
    layout.bVisible[1] = false;  // snapshot
    layout.bVisible[4] = true;   // voice talk: the menu builds no such entry
    m_bar->SetToolbarConfig(layout);
    LiveAction(Live::ActionSnapshot)->setVisible(false);
    LiveAction(Live::ActionStopPreview)->setVisible(false);
    m_bar->SetPlayState(CStreamPlayToolBar::LiveView, false);

    EXPECT_EQ(Row(), QList<QAction*>({LiveAction(9), LiveAction(13)})) << "no snapshot button, none for kind 14";
    EXPECT_TRUE(LiveAction(Live::ActionSnapshot)->isVisible()) << "the entry taken with its button comes back";
    EXPECT_FALSE(LiveAction(Live::ActionStopPreview)->isVisible()) << "a position never shown takes nothing";
}

TEST_F(StreamPlayToolBarTest, TheRecordingButtonHidesAloneAndHideAllHidesTheEntries)
{
    m_bar->SetPlayState(CStreamPlayToolBar::LiveView, false);
    m_bar->SetMannelRecordBtnVisible(false);
    EXPECT_EQ(Row(), QList<QAction*>({LiveAction(4), LiveAction(13)}));
    EXPECT_TRUE(LiveAction(Live::ActionRecord)->isVisible()) << "the menu entry stays";

    m_bar->HideAllBtns();
    EXPECT_TRUE(Row().isEmpty());
    for (int kind : {4, 9, 13})
        EXPECT_FALSE(LiveAction(kind)->isVisible()) << kind;
    EXPECT_FALSE(PlaybackAction(PlaybackKind::Preview)->isVisible());
}

// The live-view menu builds no unlock, door or manual-thermometry entry, so
// no display flag puts such a button on the bar.
TEST_F(StreamPlayToolBarTest, NoFlagShowsAButtonTheMenuDoesNotBuild)
{
    m_bar->SetUnlockDoorBtnVisible(true);
    m_bar->SetUnlockDoor2BtnVisible(true);
    m_bar->SetDoorActionBtnVisible(true);
    m_bar->SetManualThermometryBtnVisible(true);
    m_bar->SetPlayState(CStreamPlayToolBar::LiveView, false);
    EXPECT_EQ(Row(), QList<QAction*>({LiveAction(4), LiveAction(9), LiveAction(13)}));
    for (int kind : {24, 26, 27, 30, 35, 36, 37, 38})
        EXPECT_EQ(LiveAction(kind), nullptr) << kind;
}

TEST_F(StreamPlayToolBarTest, TheInstantPlaybackButtonOffersTheRelayTimesUnderIt)
{
    m_bar->SetPlayState(CStreamPlayToolBar::LiveView, false);
    QToolButton* playback = ButtonOf(LiveAction(Live::ActionPlayback));
    ASSERT_NE(playback, nullptr);
    QSignalSpy chosen(&m_liveMenu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered);
    const QPoint shownAt = corvane::test::ChooseUnder(playback, "5min");
    EXPECT_EQ(shownAt, playback->mapToGlobal(QPoint(0, playback->height() + 1)));
    bool fiveMinutes = false;
    for (const QList<QVariant>& signal : chosen)
        fiveMinutes = fiveMinutes || (signal.at(0).toInt() == Live::ActionPlayback && signal.at(1).toInt() == 300);
    EXPECT_TRUE(fiveMinutes) << "5min starts instant playback 300 seconds back";
}

// An action shown again after the bar was laid out brings its button back to
// its place, clear of the others.
TEST_F(StreamPlayToolBarTest, ButtonsShownAfterTheLayoutTakeTheirPlaces)
{
    m_bar->SetPlayState(CStreamPlayToolBar::LiveView, false);
    LiveAction(Live::ActionRecord)->setVisible(false);
    EXPECT_EQ(Row(), QList<QAction*>({LiveAction(4), LiveAction(13)}));
    LiveAction(Live::ActionRecord)->setVisible(true);
    EXPECT_EQ(Row(), QList<QAction*>({LiveAction(4), LiveAction(9), LiveAction(13)}));
    const QList<QToolButton*> buttons = Buttons();
    for (int i = 1; i < buttons.size(); ++i)
        EXPECT_GE(buttons[i]->x(), buttons[i - 1]->geometry().right() + 1) << i;
    EXPECT_EQ(buttons.back()->geometry().right(), m_bar->width() - 3) << "the last stands at the right edge";
}

TEST_F(StreamPlayToolBarTest, ButtonsThatDoNotFitWaitBehindTheExtendButton)
{
    // Six transport buttons on the left; room on the right for two of the
    // three layout buttons beside the extend button, not for the third.
    m_bar->setFixedWidth(240);
    m_bar->SetPlayState(CStreamPlayToolBar::Playback, false);
    EXPECT_TRUE(m_bar->GetExtendButton()->isVisibleTo(m_bar));
    EXPECT_EQ(m_bar->GetExtendPanel()->findChildren<QToolButton*>().size(), 1) << "the first of side 1 waits";
    QTest::mouseClick(m_bar->GetExtendButton(), Qt::LeftButton);
    EXPECT_TRUE(m_bar->GetExtendPanel()->isVisible());

    m_bar->setFixedWidth(kBarWidth);
    m_bar->SetPlayState(CStreamPlayToolBar::LiveView, false);
    EXPECT_FALSE(m_bar->GetExtendPanel()->isVisible()) << "a change of state closes the bar's own panel";
    EXPECT_FALSE(m_bar->GetExtendButton()->isVisibleTo(m_bar));
}

TEST_F(StreamPlayToolBarTest, APressOnAnyButtonIsTold)
{
    m_bar->SetPlayState(CStreamPlayToolBar::Playback, false);
    QSignalSpy pressed(m_bar, &CStreamPlayToolBar::SignalToolButtonPressed);
    QTest::mousePress(ButtonOf(PlaybackAction(PlaybackKind::Stop)), Qt::LeftButton);
    EXPECT_EQ(pressed.size(), 1);
    EXPECT_EQ(ButtonOf(PlaybackAction(PlaybackKind::Stop))->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(ButtonOf(PlaybackAction(PlaybackKind::Stop))->size(), QSize(25, 25));
}

}  // namespace stream_play_tool_bar_test
