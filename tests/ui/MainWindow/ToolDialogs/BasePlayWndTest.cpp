// The local video player over clips of the simulated site, on the
// multimedia library's driven clock.
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "Avlink/PlayClock.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/VolumeButton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/CameraGroupsSite.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "support/VideoClip.h"
#include "ui/MainWindow/ToolDialogs/PlayButton.h"
#include "ui/MainWindow/ToolDialogs/PlayWndFrame.h"

namespace corvane::test {
namespace base_play_wnd_test {

// A player that can open files, and a clip of 20 pictures 500 ms apart (10 s)
// recorded at 2020-03-04 05:06:07.
class BasePlayWndTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        Avlink::PlayClock::SetDriven(true);
        ASSERT_TRUE(WriteVideoClip(Clip("cam1.mp4"), 20, 500));
        CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
        monitor->SetSnapshotPath(m_dir.path().toStdString());
        monitor->SetMinFreeSpace(0);
        m_player = std::make_unique<CBasePlayWnd>(nullptr, true);
        m_player->show();
    }

    void TearDown() override
    {
        m_player.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ReleaseInstance();
        Avlink::PlayClock::SetDriven(false);
        DataDirTest::TearDown();
    }

    std::string Clip(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // Moves the library's time on and hands what it told to the dialog.
    static void Deliver(std::int64_t milliseconds = 0)
    {
        ASSERT_TRUE(Avlink::PlayClock::Advance(milliseconds));
        QCoreApplication::processEvents();
        // A state handled may have told the library something in turn.
        ASSERT_TRUE(Avlink::PlayClock::Advance(0));
        QCoreApplication::processEvents();
    }

    void Play(const char* name = "cam1.mp4")
    {
        m_player->SetPlayFileName(Clip(name));
        ASSERT_EQ(m_player->OnStartPlay(), 0);
        Deliver();
    }

    // The refresh timer's tick, as its second would bring it.
    void Tick() { ASSERT_TRUE(QMetaObject::invokeMethod(m_player.get(), "OnTimer")); }

    template <typename T = QToolButton>
    T* Child(const char* name) const
    {
        T* child = m_player->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    bool Shown(const char* name) const { return Child<QWidget>(name)->isVisibleTo(m_player.get()); }
    bool Enabled(const char* name) const { return Child<QWidget>(name)->isEnabled(); }
    QString Text(const char* name) const { return Child<QLabel>(name)->text(); }

    QTemporaryDir m_dir;
    std::unique_ptr<CBasePlayWnd> m_player;
};

TEST_F(BasePlayWndTest, APathIsTakenUpTo255BytesAndNoneGivesMinusOne)
{
    EXPECT_TRUE(m_player->CanOpenFile());
    EXPECT_FALSE(CBasePlayWnd(nullptr, false).findChild<QWidget*>("m_pBtnPath")->isVisibleTo(nullptr))
        << "an opener without files hides Open file";
    const struct
    {
        const char* shows;
        std::string path;
        bool taken;
    } paths[] = {
        {"an empty path", "", false},
        {"256 bytes", "/" + std::string(255, 'a'), false},
        {"a thousand bytes", "/" + std::string(999, 'a'), false},
        {"255 bytes", "/" + std::string(254, 'b'), true},
    };
    for (const auto& path : paths) {
        CBasePlayWnd player(nullptr, true);
        player.SetPlayFileName(path.path);
        EXPECT_EQ(player.GetPlayFileName().empty(), !path.taken) << path.shows;
        if (!path.taken) {
            EXPECT_EQ(player.OnStartPlay(), -1) << path.shows;
        }
    }
    m_player->SetPlayFileName(Clip("cam1.mp4"));
    m_player->SetPlayFileName("/" + std::string(300, 'c'));
    EXPECT_EQ(m_player->GetPlayFileName(), Clip("cam1.mp4")) << "a long path leaves the earlier one";
}

TEST_F(BasePlayWndTest, AClipPlaysToItsEndAndTheControlsFollowTheStates)
{
    const char* const playingOnly[] = {"m_pBtnStop", "m_pBtnSpeed",      "m_pBtnFrame", "m_pBtnSnapshot",
                                       "m_pBtnZoom", "m_pBtnVolumnCtrl", "m_pSlider"};
    EXPECT_EQ(Text("m_pLabelState"), "00:00:00/00:00:00");
    EXPECT_TRUE(Shown("m_pBtnPlay"));
    for (const char* disabled : playingOnly)
        EXPECT_FALSE(Enabled(disabled)) << disabled;

    Play();
    EXPECT_FALSE(Shown("m_pBtnPlay"));
    EXPECT_TRUE(Shown("m_pBtnPause"));
    for (const char* enabled : playingOnly)
        EXPECT_TRUE(Enabled(enabled)) << enabled;
    EXPECT_EQ(Text("m_pLabelState"), "00:00:00/00:00:10");
    EXPECT_EQ(Text("m_pLabelSpeed"), "1x");
    EXPECT_FALSE(Child<CPlayWndFrame>("m_pFramePlayWnd")->updatesEnabled()) << "the library paints the frame";

    Deliver(1000);
    Tick();
    EXPECT_EQ(Text("m_pLabelState"), "00:00:01/00:00:10");
    Screenshot(QStringLiteral("local-player"), m_player.get());
    EXPECT_EQ(Child<CorvaGUIToolkit::CSlider>("m_pSlider")->value(), 10);

    emit Child<CorvaGUIToolkit::CSlider>("m_pSlider")->SignalValueChangedReleased(50);
    EXPECT_EQ(Text("m_pLabelState"), "00:00:05/00:00:10") << "a seek shows its time at once";

    Deliver(5000);
    EXPECT_TRUE(Shown("m_pBtnPlay")) << "the end stops the clip";
    EXPECT_FALSE(Shown("m_pBtnPause"));
    for (const char* disabled : playingOnly)
        EXPECT_FALSE(Enabled(disabled)) << disabled;
    EXPECT_EQ(Text("m_pLabelState"), "00:00:00/00:00:00");
    EXPECT_EQ(Child<CorvaGUIToolkit::CSlider>("m_pSlider")->value(), 0);
    EXPECT_TRUE(Child<CPlayWndFrame>("m_pFramePlayWnd")->updatesEnabled());
}

TEST_F(BasePlayWndTest, TheSpeedLabelReadsTheLibrarysSpeed)
{
    const struct
    {
        int steps;  // faster when positive
        const char* label;
    } speeds[] = {{-3, "1/8x"}, {-1, "1/2x"}, {2, "4x"}, {3, "8x"}};
    for (const auto& speed : speeds) {
        Play();
        CPlayButton* button = Child<CPlayButton>("m_pBtnSpeed");
        if (speed.steps > 0)
            emit button->SignalFast(speed.steps);
        else
            emit button->SignalSlow(-speed.steps);
        Deliver();
        EXPECT_EQ(Text("m_pLabelSpeed"), speed.label) << speed.steps;
    }
    Play();
    emit Child<CPlayButton>("m_pBtnSpeed")->SignalFast(1);
    emit Child<CPlayButton>("m_pBtnSpeed")->SignalSlow(1);
    Deliver();
    EXPECT_EQ(Text("m_pLabelSpeed"), "1x") << "back to normal by steps";
}

TEST_F(BasePlayWndTest, PauseResumeAndSinglePicturesSwapThePlayButtons)
{
    Play();
    Child("m_pBtnPause")->click();
    Deliver();
    EXPECT_TRUE(Shown("m_pBtnNormal"));
    EXPECT_FALSE(Shown("m_pBtnPause"));
    EXPECT_FALSE(Enabled("m_pBtnSpeed"));
    EXPECT_FALSE(Enabled("m_pBtnFrame"));

    Child("m_pBtnNormal")->click();
    Deliver();
    EXPECT_TRUE(Shown("m_pBtnPause"));
    EXPECT_TRUE(Enabled("m_pBtnFrame"));

    emit Child<CPlayButton>("m_pBtnSpeed")->SignalFast(2);
    Child("m_pBtnFrame")->click();
    Deliver();
    EXPECT_TRUE(Shown("m_pBtnNormal"));
    EXPECT_FALSE(Enabled("m_pBtnSpeed"));
    EXPECT_EQ(Text("m_pLabelSpeed"), "1x");
    EXPECT_EQ(Child<CPlayButton>("m_pBtnSpeed")->text(), "1x");

    Child("m_pBtnNormal")->click();
    Deliver();
    EXPECT_TRUE(Shown("m_pBtnPause")) << "single pictures end in normal play";
    EXPECT_TRUE(Enabled("m_pBtnSpeed"));
}

TEST_F(BasePlayWndTest, ASnapshotLiesBesideTheClipNamedByThePictureTimeAndClock)
{
    const std::time_t picture = QDateTime(QDate(2020, 3, 4), QTime(5, 6, 7)).toSecsSinceEpoch();
    const struct
    {
        const char* shows;
        std::string clip;
        bool bmp;
        std::string snapshot;
    } names[] = {
        {"a clip", "/clips/cam1.mp4", false, "/clips/cam1_20200304050607_987.jpg"},
        {"a bitmap", "/clips/cam1.mp4", true, "/clips/cam1_20200304050607_987.bmp"},
        {"a path without a dot stays whole", "/clips/cam1", false, "/clips/cam1_20200304050607_987.jpg"},
        {"only the last dot counts", "/clips/v1.2/cam1.x.mp4", false, "/clips/v1.2/cam1.x_20200304050607_987.jpg"},
    };
    for (const auto& name : names)
        EXPECT_EQ(CBasePlayWnd::SnapshotPath(name.clip, picture, 987, name.bmp), name.snapshot) << name.shows;

    Child("m_pBtnSnapshot")->click();
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.jpg"}).size(), 0) << "nothing plays";
    Play();
    Child("m_pBtnSnapshot")->click();
    const QStringList written = QDir(m_dir.path()).entryList({"*.jpg"});
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(QRegularExpression("^cam1_20200304050607_\\d+\\.jpg$").match(written.front()).hasMatch())
        << written.front().toStdString();

    CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance()->SetMinFreeSpace(~0ULL);
    Child("m_pBtnSnapshot")->click();
    EXPECT_TRUE(ShownNotices().contains("Space is not enough."));
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.jpg"}).size(), 1);
}

// Without a status monitor the space cannot be known: the snapshot is taken,
// not refused as if the disk were full.
TEST_F(BasePlayWndTest, ASnapshotWithoutAStatusMonitorIsTaken)
{
    CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ReleaseInstance();
    Play();
    Child("m_pBtnSnapshot")->click();
    EXPECT_FALSE(ShownNotices().contains("Space is not enough."));
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.jpg"}).size(), 1);
    EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance(), nullptr)
        << "none was made for it";
}

TEST_F(BasePlayWndTest, ADragZoomsWhileZoomIsOnAndStopTurnsZoomOff)
{
    CPlayWndFrame* frame = Child<CPlayWndFrame>("m_pFramePlayWnd");
    const auto drag = [frame](QPoint from, QPoint to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &press);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &release);
    };
    QSignalSpy regions(frame, &CPlayWndFrame::SignalEZoomCtrl);

    // Nothing plays: the library refuses the region and then the whole
    // picture too; the restore ends after one round.
    m_player->OnEnableZoom();
    ASSERT_TRUE(m_player->IsDigitalZoomOn());
    drag({10, 10}, {100, 100});
    EXPECT_EQ(regions.size(), 2) << "the drag and one restore";
    EXPECT_TRUE(regions.contains(QList<QVariant>{1.0f, 1.0f, 0.0f, 0.0f})) << "the restore is the whole picture";
    m_player->OnEnableZoom();

    Play();
    regions.clear();
    drag({10, 10}, {100, 100});
    EXPECT_EQ(regions.size(), 1) << "zoom off: the frame tells, the picture stays whole";
    Child("m_pBtnZoom")->click();
    ASSERT_TRUE(m_player->IsDigitalZoomOn());
    regions.clear();
    drag({88, 72}, {264, 216});
    EXPECT_EQ(regions.size(), 1) << "the region is taken: no restore";
    EXPECT_EQ(frame->GetCurrentRegion(), QRect(QPoint(88, 72), QPoint(263, 215)))
        << "a drag while zoom was off does not nest the first zoom";
    Deliver(1000);
    Screenshot(QStringLiteral("local-player-zoom"), m_player.get());

    Child("m_pBtnStop")->click();
    Deliver();
    EXPECT_FALSE(m_player->IsDigitalZoomOn());
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BasePlayWndTest, ClosingStopsForgetsTheFileAndComesBackAtCifSize)
{
    Play();
    m_player->On4CifBtnClicked();
    EXPECT_EQ(m_player->GetPictureSize(), QSize(704, 576));
    m_player->OnEnableZoom();
    m_player->close();
    Deliver();
    EXPECT_FALSE(m_player->isVisible());
    EXPECT_FALSE(m_player->IsDigitalZoomOn());
    EXPECT_TRUE(m_player->GetPlayFileName().empty());
    EXPECT_EQ(m_player->GetSizeLevel(), CBasePlayWnd::kSizeCif);
    EXPECT_TRUE(Shown("m_pBtnPlay"));
    m_player->show();
    EXPECT_EQ(m_player->size(), QSize(360, 408));
}

TEST_F(BasePlayWndTest, TheTitleButtonsFollowTheSize)
{
    const struct
    {
        QSize size;
        bool maxed;
    } sizes[] = {{{713, 697}, true}, {{712, 696}, false}, {{900, 697}, true}, {{713, 600}, false}};
    for (const auto& size : sizes) {
        m_player->resize(size.size);
        EXPECT_EQ(Shown("m_pNormalBtn"), size.maxed) << size.size.width() << "x" << size.size.height();
        EXPECT_EQ(Shown("m_pMaxBtn"), !size.maxed) << size.size.width() << "x" << size.size.height();
    }
    m_player->On4CifBtnClicked();
    EXPECT_EQ(m_player->size(), QSize(712, 696));
    EXPECT_FALSE(Enabled("m_pBtn4CIF"));
    EXPECT_TRUE(Enabled("m_pBtnCIF"));
    m_player->OnCifBtnClicked();
    EXPECT_EQ(m_player->size(), QSize(360, 408));
}

TEST_F(BasePlayWndTest, OnlyOneLocalMp4FileIsTakenByADrop)
{
    const auto data = [](const QList<QUrl>& urls) {
        auto* mime = new QMimeData;
        mime->setUrls(urls);
        return mime;
    };
    const QUrl clip = QUrl::fromLocalFile(QString::fromStdString(Clip("cam1.mp4")));
    const struct
    {
        const char* shows;
        QList<QUrl> urls;
        bool accepted;
    } drags[] = {
        {"two files", {clip, clip}, false},
        {"an upper-case suffix", {QUrl::fromLocalFile("/clips/CAM1.MP4")}, false},
        {"no local file", {QUrl("http://example.invalid/cam1.mp4")}, false},
        {"one clip", {clip}, true},
    };
    for (const auto& drag : drags) {
        std::unique_ptr<QMimeData> mime(data(drag.urls));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(m_player.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), drag.accepted) << drag.shows;
    }
    // A drop reaches the window whose drag enter was taken.
    const auto dropOn = [this, &data](const QUrl& url) {
        std::unique_ptr<QMimeData> mime(data({url}));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_player.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_player.get(), &drop);
        Deliver();
    };
    dropOn(clip);
    EXPECT_EQ(m_player->GetPlayFileName(), Clip("cam1.mp4"));
    EXPECT_TRUE(Shown("m_pBtnPause")) << "the dropped clip plays";

    LogCapture log;
    dropOn(QUrl::fromLocalFile(QString("/" + QString(60, 'a')).repeated(5) + "/cam1.mp4"));
    EXPECT_TRUE(log.Contains("at most 255 bytes"));
    EXPECT_EQ(m_player->GetPlayFileName(), Clip("cam1.mp4"));
    EXPECT_TRUE(Shown("m_pBtnPause")) << "a path too long leaves the clip playing";
}

TEST_F(BasePlayWndTest, SoundOpensOnlyForAClipWithSound)
{
    Play();
    auto* volume = Child<CorvaGUIToolkit::CVolumeButton>("m_pBtnVolumnCtrl");
    emit volume->SignalSoundOpened(true);
    EXPECT_TRUE(ShownNotices().contains("The video file does not support voice."));
    EXPECT_FALSE(volume->IsSoundOpen());

    QFile sound(m_dir.filePath("cam1.wav"));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    Play();
    emit volume->SignalSoundOpened(true);
    EXPECT_TRUE(volume->IsSoundOpen());
    EXPECT_EQ(volume->toolTip(), "Close Sound");
    emit volume->SignalSoundOpened(false);
    EXPECT_FALSE(volume->IsSoundOpen());
    EXPECT_EQ(volume->toolTip(), "Open Sound");
}

TEST_F(BasePlayWndTest, ADamagedClipIsToldAndChangesNoControl)
{
    QFile damaged(m_dir.filePath("damaged.mp4"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("CVFRAME1 but nothing after it that holds");
    damaged.close();
    LogCapture log;
    m_player->SetPlayFileName(Clip("damaged.mp4"));
    EXPECT_EQ(m_player->OnStartPlay(), 0);
    Deliver();
    EXPECT_TRUE(ShownNotices().contains("Start playback failed!"));
    EXPECT_TRUE(log.Contains("cannot be played"));
    EXPECT_TRUE(Shown("m_pBtnPlay"));
    EXPECT_FALSE(Enabled("m_pBtnStop"));
}

// A clip whose pictures all carry one time has no length of its own: the
// timer's position is counted in the one second it plays for, as a picture's.
TEST_F(BasePlayWndTest, AClipOfOneTimePlaysForASecondAndItsPositionIsShown)
{
    ASSERT_TRUE(WriteVideoClip(Clip("still.mp4"), 3, 0));
    m_player->SetPlayFileName(Clip("still.mp4"));
    ASSERT_EQ(m_player->OnStartPlay(), 0);
    Tick();
    Deliver();
    EXPECT_TRUE(Shown("m_pBtnPause"));
    EXPECT_EQ(Text("m_pLabelState"), "00:00:00/00:00:01");
    Deliver(500);
    Tick();
    EXPECT_EQ(Child<CorvaGUIToolkit::CSlider>("m_pSlider")->value(), 50);
}

// The player over "Camera 1" of the entity model, with the client
// controller writing its operation log.
class BasePlayWndLogTest : public BasePlayWndTest
{
protected:
    static constexpr int kStartPlayback = 802;
    static constexpr int kStopPlayback = 803;

    void SetUp() override
    {
        BasePlayWndTest::SetUp();
        m_cameras = std::make_unique<CCameraGroupsSite>(1, 1);
        Controller()->InitController(&m_system, &m_records, nullptr, m_cameras->Groups());
    }

    void TearDown() override
    {
        m_player.reset();
        Controller()->UninitController();
        m_cameras.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        BasePlayWndTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    std::unique_ptr<CCameraGroupsSite> m_cameras;
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_records{&m_log};
    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
};

TEST_F(BasePlayWndLogTest, StartAndStopAreLoggedForTheClipsCameraOnly)
{
    m_player->m_iCameraID = 1;
    Play();
    Child("m_pBtnStop")->click();
    Deliver();
    EXPECT_EQ(m_log.Types(), (std::vector<int>{kStartPlayback, kStopPlayback}));
    ASSERT_EQ(m_log.operations.size(), 2u);
    EXPECT_EQ(m_log.operations[0].ElementName, "Camera 1");

    m_log.operations.clear();
    for (int camera : {-1, 99}) {
        m_player->m_iCameraID = camera;
        Play();
        m_player->OnStopPlay();
        Deliver();
        EXPECT_TRUE(m_log.operations.empty()) << "no such camera: " << camera;
    }
}

}  // namespace base_play_wnd_test
}  // namespace corvane::test
