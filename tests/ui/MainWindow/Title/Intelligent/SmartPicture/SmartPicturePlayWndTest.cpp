// The clip player of the picture-search details over a recorder of the
// simulated site: loading a picture's clip, the play bar driving the camera
// playback controller and following its state, the time label, sound, and
// the maximise button that lives on the parent.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "CorvaGUIToolkit/VolumeButton.h"
#include "Rewindcore/PictureRecords.h"
#include "tests/CorvaPlayWindow/controller/Playback/PlaybackControllerSite.h"
#include "ui/MainWindow/ToolDialogs/PlayButton.h"
#include "ui/MainWindow/ToolDialogs/PlaySlider.h"
#include "ui/MainWindow/ToolDialogs/SliderFrame.h"

namespace smart_picture_play_wnd_test {

using CorvaPlayWindow::CBaseCameraPlaybackController;
using playback_controller_site::kT0;
using playback_controller_site::Pointers;
using playback_controller_site::RecordFiles;

constexpr char kZeroTime[] = "0000-00-00 00:00:00/0000-00-00 00:00:00";

QString LocalTime(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd hh:mm:ss");
}

class SmartPicturePlayWndTest : public playback_controller_site::CPlaybackControllerSiteTest
{
protected:
    void SetUp() override
    {
        CPlaybackControllerSiteTest::SetUp();
        m_page = std::make_unique<QWidget>();
        m_page->resize(600, 500);
        m_wnd = new CSmartPicturePlayWnd(m_page.get());
        m_wnd->setGeometry(100, 40, 370, 368);
        m_page->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        m_page.reset();
        CPlaybackControllerSiteTest::TearDown();
    }

    template <class Widget = QToolButton>
    Widget* Child(const char* name) const
    {
        auto* child = m_wnd->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, child) << name;
        return child;
    }

    CBaseCameraPlaybackController& Controller() const
    {
        return *m_wnd->findChild<CBaseCameraPlaybackController*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QTimer& RefreshTimer() const { return *m_wnd->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly); }
    QString Label() const { return Child<QLabel>("m_pLabelState")->text(); }
    CPlaySlider& SpeedSlider() const { return *Child<CPlayButton>("m_pBtnSpeed")->SliderFrame()->Slider(); }
    QPushButton* MaxButton() const { return m_page->findChild<QPushButton*>("m_pBtnMax"); }

    void Click(const char* button) { QTest::mouseClick(Child(button), Qt::LeftButton); }
    // The once-a-second look at the playback.
    void Tick() { ASSERT_TRUE(QMetaObject::invokeMethod(&RefreshTimer(), "timeout")); }

    // Loads the clip as the details do: the picture record's playback file.
    void LoadClip()
    {
        m_picture.pPlaybackFile = std::shared_ptr<Rewindcore::CPlaybackFile>(std::move(RecordFiles().front()));
        ASSERT_TRUE(m_wnd->SetPlaybackParams(&m_camera, {m_picture.pPlaybackFile.get()}));
    }

    void LoadAndPlay()
    {
        LoadClip();
        Click("m_pBtnPlay");
        Deliver(rewindcore_site::kConnectDelayMs);
        ASSERT_TRUE(Controller().IsPlayback());
    }

    // Which buttons show and which can be pressed, as the operator sees them.
    struct BarState
    {
        bool playShown, playEnabled, normalShown, pauseShown, stopEnabled, frameEnabled, speedEnabled, volumeEnabled;
    };
    void ExpectBar(const BarState& expected, const char* when) const
    {
        EXPECT_EQ(expected.playShown, Child("m_pBtnPlay")->isVisible()) << when;
        EXPECT_EQ(expected.playEnabled, Child("m_pBtnPlay")->isEnabled()) << when;
        EXPECT_TRUE(Child("m_pBtnStop")->isVisible()) << when;
        EXPECT_EQ(expected.normalShown, Child("m_pBtnNormal")->isVisible()) << when;
        EXPECT_EQ(expected.pauseShown, Child("m_pBtnPause")->isVisible()) << when;
        EXPECT_EQ(expected.stopEnabled, Child("m_pBtnStop")->isEnabled()) << when;
        EXPECT_EQ(expected.frameEnabled, Child("m_pBtnFrame")->isEnabled()) << when;
        EXPECT_EQ(expected.speedEnabled, Child("m_pBtnSpeed")->isEnabled()) << when;
        EXPECT_EQ(expected.volumeEnabled, Child("m_pBtnVolumnCtrl")->isEnabled()) << when;
    }

    static constexpr BarState kNoClip{true, false, false, false, false, false, false, false};
    static constexpr BarState kLoaded{true, true, false, false, false, false, false, false};
    static constexpr BarState kPlaying{false, true, false, true, true, true, true, true};

    std::unique_ptr<QWidget> m_page;
    CSmartPicturePlayWnd* m_wnd = nullptr;
    Rewindcore::PlainPictureInfo m_picture;
};

TEST_F(SmartPicturePlayWndTest, ANewWindowHasNoClipAndTheFormsLook)
{
    ExpectBar(kNoClip, "new");
    EXPECT_EQ(kZeroTime, Label());
    EXPECT_FALSE(RefreshTimer().isActive());
    EXPECT_EQ("PlayWnd", m_wnd->objectName());
    EXPECT_EQ(30, Child<QFrame>("pBottomFrame")->height());
    EXPECT_EQ(26, Child<QLabel>("m_pLabelState")->height());
    EXPECT_EQ("1x", Child("m_pBtnSpeed")->text());
    const struct
    {
        const char* button;
        const char* tip;
    } tips[] = {
        {"m_pBtnPlay", "Play"},   {"m_pBtnStop", "Stop"},   {"m_pBtnSpeed", "Speed"},          {"m_pBtnFrame", "Frame"},
        {"m_pBtnNormal", "Play"}, {"m_pBtnPause", "Pause"}, {"m_pBtnVolumnCtrl", "Open Sound"}};
    for (const auto& tip : tips) {
        EXPECT_EQ(tip.tip, Child(tip.button)->toolTip()) << tip.button;
        EXPECT_EQ(QSize(35, 24), Child(tip.button)->size()) << tip.button;
    }
}

TEST_F(SmartPicturePlayWndTest, NoCameraOrNoFilesLoadsNothing)
{
    const auto files = RecordFiles();
    EXPECT_FALSE(m_wnd->SetPlaybackParams(nullptr, Pointers(files)));
    EXPECT_FALSE(m_wnd->SetPlaybackParams(&m_camera, {}));
    ExpectBar(kNoClip, "refused");
    Click("m_pBtnPlay");
    Deliver(rewindcore_site::kConnectDelayMs);
    EXPECT_FALSE(Controller().IsPlayback());
    EXPECT_EQ(nullptr, Controller().GetICamera());
}

TEST_F(SmartPicturePlayWndTest, AClipTheControllerRefusesOffersNoPlay)
{
    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.SetParams", simsite::Outcome::Failure(41));
    const auto files = RecordFiles();
    EXPECT_FALSE(m_wnd->SetPlaybackParams(&m_camera, Pointers(files))) << "refused, not reported as loaded";
    ExpectBar(kNoClip, "refused by the controller");

    ASSERT_TRUE(m_wnd->SetPlaybackParams(&m_camera, Pointers(files)));
    ExpectBar(kLoaded, "loaded on the next try");
}

TEST_F(SmartPicturePlayWndTest, AFailedStartLeavesTheBarAsItWas)
{
    LoadClip();
    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.StartSequencePlayback", simsite::Outcome::Failure(41));
    Click("m_pBtnPlay");
    Deliver(rewindcore_site::kConnectDelayMs);
    EXPECT_FALSE(Controller().IsPlayback());
    EXPECT_TRUE(Told("Playback failed!")) << "the controller tells the operator";
    ExpectBar(kLoaded, "start failed");
    EXPECT_FALSE(RefreshTimer().isActive());
}

TEST_F(SmartPicturePlayWndTest, PlayStartsOnlyOnPlayAndTheLabelShowsTheTimeAgainstTheFirstFilesEnd)
{
    const auto files = RecordFiles();
    ASSERT_TRUE(m_wnd->SetPlaybackParams(&m_camera, Pointers(files)));
    ExpectBar(kLoaded, "loaded");
    Deliver(rewindcore_site::kConnectDelayMs);
    EXPECT_FALSE(Controller().IsPlayback()) << "loading plays nothing";

    Click("m_pBtnPlay");
    Deliver(rewindcore_site::kConnectDelayMs);
    ASSERT_TRUE(Controller().IsPlayback());
    ExpectBar(kPlaying, "playing");
    EXPECT_TRUE(RefreshTimer().isActive());
    EXPECT_EQ(1000, RefreshTimer().interval());

    Deliver(3000);
    Tick();
    EXPECT_EQ(LocalTime(Controller().GetOSDTime()) + "/" + LocalTime(kT0 + 600), Label())
        << "the end of the first of several files";
    EXPECT_GE(Controller().GetOSDTime(), kT0 + 3);
}

TEST_F(SmartPicturePlayWndTest, PauseNormalAndFrameDriveTheControllerAndTheBarFollows)
{
    LoadAndPlay();

    Click("m_pBtnPause");
    Deliver();
    EXPECT_TRUE(Controller().IsPause());
    ExpectBar({false, true, true, false, true, false, false, true}, "paused");

    Click("m_pBtnNormal");
    Deliver();
    EXPECT_FALSE(Controller().IsPause());
    ExpectBar(kPlaying, "resumed");

    Click("m_pBtnFrame");
    Deliver();
    EXPECT_TRUE(Controller().IsFrame());
    ExpectBar({false, true, true, false, true, true, false, true}, "stepping");
    const std::time_t stepped = Controller().GetOSDTime();
    Click("m_pBtnFrame");
    Deliver();
    EXPECT_TRUE(Controller().IsFrame()) << "Frame stays usable for one more step";
    EXPECT_GE(Controller().GetOSDTime(), stepped);

    Click("m_pBtnNormal");
    Deliver();
    EXPECT_FALSE(Controller().IsFrame());
    ExpectBar(kPlaying, "back to normal");
}

TEST_F(SmartPicturePlayWndTest, SpeedMovesTakeAsManyControllerStepsAsTheSliderMoved)
{
    LoadAndPlay();
    const struct
    {
        int rank;
        std::size_t slowSteps;
        std::size_t fastSteps;
        int speed;
    } moves[] = {{0, 3, 0, -3}, {0, 0, 0, -3}, {5, 0, 5, 2}, {3, 2, 0, 0}};
    simsite::CSite& site = *simsite::CSite::Instance();
    for (const auto& move : moves) {
        site.ClearJournal();
        SpeedSlider().setValue(move.rank);
        Deliver();
        EXPECT_EQ(move.slowSteps, site.GetCalls("Rewindcore.Slow").size()) << "rank " << move.rank;
        EXPECT_EQ(move.fastSteps, site.GetCalls("Rewindcore.Fast").size()) << "rank " << move.rank;
        EXPECT_EQ(move.speed, Controller().GetPlaybackSpeed()) << "rank " << move.rank;
    }

    SpeedSlider().setValue(6);
    Click("m_pBtnFrame");
    Deliver();
    EXPECT_EQ("1x", Child("m_pBtnSpeed")->text()) << "a frame step leaves the speed normal";
    EXPECT_FALSE(Child("m_pBtnSpeed")->isEnabled());
}

TEST_F(SmartPicturePlayWndTest, StopAndTheClipsEndGoBackToLoadedAndPlayReplays)
{
    LoadAndPlay();
    SpeedSlider().setValue(5);
    Click("m_pBtnStop");
    Deliver();
    EXPECT_FALSE(Controller().IsPlayback());
    ExpectBar(kLoaded, "stopped");
    EXPECT_EQ(kZeroTime, Label());
    EXPECT_FALSE(RefreshTimer().isActive());
    EXPECT_EQ("1x", Child("m_pBtnSpeed")->text());

    Click("m_pBtnPlay");
    Deliver(rewindcore_site::kConnectDelayMs);
    ASSERT_TRUE(Controller().IsPlayback()) << "the same clip plays again";
    EXPECT_EQ(kT0, Controller().GetOSDTime());

    // Past the end of the clip: the next tick finds nothing playing.
    Controller().StopPlayback();
    Deliver();
    Tick();
    ExpectBar(kLoaded, "ended");
    EXPECT_EQ(kZeroTime, Label());
    EXPECT_FALSE(RefreshTimer().isActive());
}

TEST_F(SmartPicturePlayWndTest, StartPlayWhilePlayingRestartsFromTheBeginning)
{
    LoadAndPlay();
    Deliver(5000);
    ASSERT_GE(Controller().GetOSDTime(), kT0 + 5);
    m_wnd->StartPlay();
    Deliver(rewindcore_site::kConnectDelayMs);
    EXPECT_TRUE(Controller().IsPlayback());
    EXPECT_EQ(kT0, Controller().GetOSDTime());
    ExpectBar(kPlaying, "restarted");
}

TEST_F(SmartPicturePlayWndTest, InitControlsStopsAndLeavesNoClip)
{
    simsite::CSite::Instance()->ClearJournal();
    m_wnd->InitControls();
    ExpectBar(kNoClip, "nothing playing");
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("Rewindcore.StopPlayback").empty());

    LoadAndPlay();
    Click("m_pBtnVolumnCtrl");
    m_wnd->InitControls();
    Deliver();
    EXPECT_FALSE(Controller().IsPlayback());
    ExpectBar(kNoClip, "reset while playing");
    EXPECT_EQ(kZeroTime, Label());
    EXPECT_FALSE(Child<CorvaGUIToolkit::CVolumeButton>("m_pBtnVolumnCtrl")->IsSoundOpen());
}

TEST_F(SmartPicturePlayWndTest, SoundLooksOnOnlyWhenTheControllerOpensIt)
{
    auto* volume = Child<CorvaGUIToolkit::CVolumeButton>("m_pBtnVolumnCtrl");
    emit volume->SignalSoundOpened(true);
    EXPECT_FALSE(volume->IsSoundOpen()) << "nothing plays: the controller refuses";
    EXPECT_EQ("Open Sound", volume->toolTip());

    LoadAndPlay();
    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.OpenSound", simsite::Outcome::Failure(41));
    Click("m_pBtnVolumnCtrl");
    EXPECT_FALSE(volume->IsSoundOpen()) << "the device refused";
    EXPECT_EQ("Open Sound", volume->toolTip());

    volume->HideSlider();
    Click("m_pBtnVolumnCtrl");
    EXPECT_TRUE(Controller().IsOpenSound());
    EXPECT_TRUE(volume->IsSoundOpen());
    EXPECT_EQ("Close Sound", volume->toolTip());

    emit volume->SignalVolumeValueChanged(37);
    EXPECT_EQ(37, Controller().GetVolume());
    EXPECT_EQ(37, volume->GetVolumeValue());

    volume->HideSlider();
    Click("m_pBtnVolumnCtrl");
    EXPECT_FALSE(Controller().IsOpenSound());
    EXPECT_FALSE(volume->IsSoundOpen());
    EXPECT_EQ("Open Sound", volume->toolTip());
}

TEST_F(SmartPicturePlayWndTest, TheMaximiseButtonSitsOnTheParentAtTheWindowsTopRight)
{
    QPushButton* button = MaxButton();
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(m_page.get(), button->parentWidget());
    EXPECT_EQ(QRect(600 - 24, 40, 24, 24), button->geometry());
    EXPECT_TRUE(button->isVisible());
    QSignalSpy clicked(m_wnd, &CSmartPicturePlayWnd::SignalMaxBtnClicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(1, clicked.count());

    const struct
    {
        bool maximized;
        const char* tip;
        const char* image;
    } looks[] = {{true, "Restore", "recoverynor.png"}, {false, "Enlarge", "expandnor.png"}};
    for (const auto& look : looks) {
        m_wnd->SetMaxBtnStyle(look.maximized);
        EXPECT_EQ(look.tip, button->toolTip());
        EXPECT_TRUE(button->styleSheet().contains(look.image));
        EXPECT_FALSE(QPixmap(QString(":/Corvane/Icon/Images/Public/Icon/") + look.image).isNull()) << look.image;
    }

    m_wnd->hide();
    EXPECT_FALSE(button->isVisible()) << "hidden with the window though it is the parent's";
    m_wnd->show();
    EXPECT_TRUE(button->isVisible());
}

TEST_F(SmartPicturePlayWndTest, ADoubleClickOnTheVideoIsPassedOn)
{
    QSignalSpy doubleClicked(m_wnd, &CSmartPicturePlayWnd::SignalDoubleClicked);
    QTest::mouseDClick(Child<QFrame>("m_pFramePlayWnd"), Qt::LeftButton);
    EXPECT_EQ(1, doubleClicked.count());
}

TEST_F(SmartPicturePlayWndTest, EveryPlayerButtonImageExists)
{
    for (const char* name : {"Play", "Pause", "Stop", "PlaySpeed", "Frame"}) {
        for (const char* state : {"", "Hover", "Dis"}) {
            const QString path = QString(":/Corvane/Player/Images/Public/Component/Player/%1%2.png").arg(name, state);
            EXPECT_FALSE(QPixmap(path).isNull()) << path.toStdString();
        }
    }
}

}  // namespace smart_picture_play_wnd_test
