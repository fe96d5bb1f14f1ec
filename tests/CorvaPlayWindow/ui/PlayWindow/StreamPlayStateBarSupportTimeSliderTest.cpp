// The bottom bar of a video window: the height it asks for, the recorded
// segments and the played time on its slider, and a click that moves the
// playback.
#include "StreamPlayWindowFixture.h"

#include <QSignalSpy>
#include <QTest>

#include "CorvaGUIToolkit/MultiTimeSlider.h"
#include "CorvaPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBarSupportTimeSlider.h"

namespace stream_play_state_bar_time_slider_test {

using namespace stream_play_window_test;
using CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider;

class StreamPlayStateBarSupportTimeSliderTest : public StreamPlayWindowTest
{
protected:
    // A window that plays the Gate camera back from its host's times.
    CStreamPlayWindow& PlayingBack()
    {
        CStreamPlayWindow& window =
            MakeWindow({CLiveViewMenuMgr::ActionStopPreview, CLiveViewMenuMgr::ActionPlayback},
                       {PlaybackAction::SequencePlay, PlaybackAction::Pause, PlaybackAction::Preview}, true);
        Live();
        window.OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionPlayback, 30, 1);
        Settle(kConnectDelayMs);
        Settle(kConnectDelayMs);
        EXPECT_TRUE(window.IsInstantPlayback());
        return window;
    }
    CorvaPlayWindow::CInstantPlaybackController* Controller() const
    {
        return qobject_cast<CorvaPlayWindow::CInstantPlaybackController*>(PlaybackWindow()->GetDisplayController());
    }
    CorvaGUIToolkit::CMultiTimeSlider* Slider() const { return ToolBar()->GetTimeSlider(); }
};

TEST_F(StreamPlayStateBarSupportTimeSliderTest, TheHeightFollowsTheStateAndTheToolBarOption)
{
    struct Case
    {
        const char* what;
        bool toolBar;
        CStreamPlayToolBar::State state;
        int height;
    };
    const Case cases[] = {
        {"live view with tool bars", true, CStreamPlayToolBar::LiveView, 26},
        {"playback with tool bars", true, CStreamPlayToolBar::Playback, 50},
        {"live view without", false, CStreamPlayToolBar::LiveView, 0},
        {"playback without", false, CStreamPlayToolBar::Playback, 24},
    };
    MakeWindow({CLiveViewMenuMgr::ActionStopPreview});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_system.config.toolBar = c.toolBar;
        QSignalSpy changed(ToolBar(), &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
        ToolBar()->SetPlayState(c.state, false);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.front().at(0).toInt(), c.height);
        EXPECT_EQ(Slider()->isVisibleTo(ToolBar()), c.state == CStreamPlayToolBar::Playback);
    }
    ToolBar()->SetExitState();
    QSignalSpy changed(ToolBar(), &CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
    ToolBar()->SetPlayState(CStreamPlayToolBar::LiveView, true);
    EXPECT_TRUE(changed.isEmpty()) << "a closing window's bar changes nothing";
    EXPECT_EQ(ToolBar()->GetPlayState(), CStreamPlayToolBar::Playback);
}

TEST_F(StreamPlayStateBarSupportTimeSliderTest, TheFoundRecordingsBecomeColouredSegments)
{
    PlayingBack();
    const QList<CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam> segments = Slider()->GetTime(0);
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0].begin.secsTo(segments[0].end), 600);
    EXPECT_EQ(segments[1].begin.secsTo(segments[1].end), 600);
    EXPECT_EQ(segments[0].brush.color(), QColor(99, 125, 236)) << "a scheduled recording";
    EXPECT_EQ(segments[1].brush.color(), QColor(248, 71, 126)) << "a motion recording";
    EXPECT_EQ(segments[1].type, simsite::kMotionRecord);
    EXPECT_EQ(ToolBar()->GetPlayState(), CStreamPlayToolBar::Playback);
    EXPECT_TRUE(Slider()->isVisibleTo(ToolBar()));
}

TEST_F(StreamPlayStateBarSupportTimeSliderTest, ThePlayedTimeReCentresOnceUntilThePlaybackStops)
{
    PlayingBack();
    const std::time_t first = kT0 + 200;
    emit Controller()->SignalUpdateOSDTime(first);
    EXPECT_EQ(Slider()->GetPlayTime(0), first);
    EXPECT_EQ(Slider()->GetCurrentTime().toSecsSinceEpoch(), first) << "the first time centres the slider";
    Slider()->SetCurrentTime(QDateTime::fromSecsSinceEpoch(kT0 + 1200));
    emit Controller()->SignalUpdateOSDTime(first + 1);
    EXPECT_EQ(Slider()->GetPlayTime(0), first + 1);
    EXPECT_EQ(Slider()->GetCurrentTime().toSecsSinceEpoch(), kT0 + 1200) << "the second one does not";

    emit Controller()->SignalPlaybackStopped();
    EXPECT_EQ(ToolBar()->GetPlayState(), CStreamPlayToolBar::Playback) << "the window switches back to live view";
    emit Controller()->SignalUpdateOSDTime(first + 2);
    EXPECT_EQ(Slider()->GetCurrentTime().toSecsSinceEpoch(), first + 2) << "after a stop the next time centres again";
}

TEST_F(StreamPlayStateBarSupportTimeSliderTest, AClickOnTheSliderMovesThePlayback)
{
    PlayingBack();
    Slider()->SetCurrentTime(QDateTime::fromSecsSinceEpoch(kT0 + 900));
    const QDateTime target = QDateTime::fromSecsSinceEpoch(kT0 + 1000);
    QSignalSpy clicked(Slider(), &CorvaGUIToolkit::CMultiTimeSlider::SignalMouseClick);
    QSignalSpy moved(Controller(), &CorvaPlayWindow::CInstantPlaybackController::SignalPlayStateChanged);
    QTest::mouseClick(Slider(), Qt::LeftButton, Qt::NoModifier, QPoint(Slider()->PositionOf(target), 12));
    ASSERT_EQ(clicked.size(), 1);
    const std::time_t at = std::time_t(clicked.front().at(0).toLongLong());
    EXPECT_LE(std::abs(at - (kT0 + 1000)), 60 * 60 / std::max(Slider()->width(), 1) + 1);
    EXPECT_EQ(moved.size(), 1) << "the playback moved to the clicked time";
}

TEST_F(StreamPlayStateBarSupportTimeSliderTest, AWindowWithoutInstantPlaybackHasNoSegmentsAndIgnoresClicks)
{
    MakeWindow({CLiveViewMenuMgr::ActionStopPreview});
    Live();
    ToolBar()->SetPlayState(CStreamPlayToolBar::Playback, false);
    QSignalSpy clicked(Slider(), &CorvaGUIToolkit::CMultiTimeSlider::SignalMouseClick);
    QTest::mouseClick(Slider(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_TRUE(Slider()->GetTime(0).isEmpty());
    EXPECT_TRUE(VisibleNotices().isEmpty()) << "nothing to move, nothing told";
}

}  // namespace stream_play_state_bar_time_slider_test
