#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>

#include <thread>

#include "CorvaPlayWindow/controller/Playback/AbstractCameraPlaybackDelegate.h"
#include "CorvaPlayWindow/controller/Playback/EventPlaybackDelegate.h"
#include "PlaybackControllerSite.h"
#include "Rewindcore/PlaybackCamera.h"
#include "SiteFrames/FrameFile.h"

namespace camera_playback_controller_test {

using CorvaPlayWindow::CBaseCameraPlaybackController;
using CorvaPlayWindow::CPlaybackRemoteEvent;
using CorvaPlayWindow::PlaybackMenuParam;
using playback_controller_site::CPlaybackControllerSiteTest;
using playback_controller_site::kT0;
using playback_controller_site::Right;
using Controller = CBaseCameraPlaybackController;

// Keeps the records the delegate is handed, with the thread they came on.
class CRecordingDelegate : public CorvaPlayWindow::CAbstractCameraPlaybackDelegate
{
public:
    explicit CRecordingDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}

    // The library's notices; the controller's own sound announcements are left out.
    void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) override
    {
        if (event.GetObservableState() != CPlaybackRemoteEvent::SoundEnableChanged)
            states.push_back(event.GetObservableState());
        onGuiThread = onGuiThread && std::this_thread::get_id() == guiThread;
    }

    std::vector<int> states;
    bool onGuiThread = true;
    const std::thread::id guiThread = std::this_thread::get_id();
};

class CameraPlaybackControllerTest : public CPlaybackControllerSiteTest
{
protected:
    bool MenuEnabled(PlaybackMenuParam::PlaybackActionType type) const { return m_menu.GetActionEnable(type); }
    bool MenuVisible(PlaybackMenuParam::PlaybackActionType type) const { return m_menu.GetActionVisiable(type); }
};

TEST_F(CameraPlaybackControllerTest, AForwardPlaybackStartsAndStopsWithOneLogEach)
{
    QSignalSpy started(m_controller.get(), &Controller::SignalPlaybackStarted);
    QSignalSpy stopped(m_controller.get(), &Controller::SignalPlaybackStopped);
    EXPECT_TRUE(Mapped(Controller::SequencePlayEnable)) << "ready to play";
    EXPECT_TRUE(MenuEnabled(PlaybackMenuParam::SequencePlay)) << "the menu follows the mapped values";

    StartAt(kT0 + 100);
    EXPECT_TRUE(m_controller->IsPlayback());
    EXPECT_TRUE(m_controller->IsSequencePlayback());
    EXPECT_EQ(kT0 + 100, m_controller->GetOSDTime());
    EXPECT_EQ(1, started.count());
    EXPECT_TRUE(MenuEnabled(PlaybackMenuParam::Stop));
    EXPECT_TRUE(MenuEnabled(PlaybackMenuParam::Pause));
    EXPECT_FALSE(MenuEnabled(PlaybackMenuParam::SequencePlay)) << "already playing forward";
    EXPECT_FALSE(m_controller->StartSequencePlayback(kT0)) << "a second forward start goes nowhere";
    EXPECT_EQ(std::vector<int>({kStartPlayback}), m_log.Types());
    EXPECT_EQ("Gate", m_log.operations[0].ElementName);

    m_controller->StopPlayback();
    Deliver();
    EXPECT_FALSE(m_controller->IsPlayback());
    EXPECT_EQ(1, stopped.count());
    EXPECT_EQ(std::vector<int>({kStartPlayback, kStopPlayback}), m_log.Types());
    EXPECT_FALSE(MenuEnabled(PlaybackMenuParam::Stop));
    EXPECT_TRUE(MenuEnabled(PlaybackMenuParam::SequencePlay)) << "the files are still set";
}

TEST_F(CameraPlaybackControllerTest, ARefusedRightStartsNothingAndLogsNothing)
{
    m_operator.granted.clear();
    simsite::CSite::Instance()->ClearJournal();

    EXPECT_FALSE(m_controller->StartSequencePlayback(kT0));
    EXPECT_FALSE(m_controller->StartReversePlayback(kT0 + 600, false));
    EXPECT_FALSE(m_controller->StartConvertPlayback(1, 2, 3, kT0));
    Deliver(rewindcore_site::kConnectDelayMs);

    EXPECT_FALSE(m_controller->IsPlayback());
    EXPECT_TRUE(m_log.operations.empty());
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("Rewindcore.StartSequencePlayback").empty());
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("Rewindcore.StartReversePlayback").empty());
    EXPECT_TRUE(Told("You have no permission for this operation")) << "the refusal is told to the operator";
}

TEST_F(CameraPlaybackControllerTest, RefusedCaptureRightsTakeNoPictureAndRecordNoClip)
{
    StartAt(kT0 + 100);
    m_operator.granted = {Right::RemotePlayback};

    EXPECT_FALSE(m_controller->Snapshot());
    EXPECT_FALSE(m_controller->StartClips());
    Deliver(1000);

    EXPECT_FALSE(m_controller->IsClips());
    EXPECT_TRUE(m_controller->GetLastSnapshotPath().empty());
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("Rewindcore.Snapshot").empty());
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("Rewindcore.StartClips").empty());
    EXPECT_EQ(std::vector<int>({kStartPlayback}), m_log.Types());
}

TEST_F(CameraPlaybackControllerTest, AFailedStartShowsPlaybackFailedWithTheCameraName)
{
    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.StartSequencePlayback",
                                              simsite::Outcome::Failure(Rewindcore::kErrorChannelOffline));

    EXPECT_FALSE(m_controller->StartSequencePlayback(kT0));
    Deliver(rewindcore_site::kConnectDelayMs);

    EXPECT_TRUE(Told("Gate Playback failed!"));
    EXPECT_FALSE(m_controller->IsPlayback());
    EXPECT_TRUE(m_log.operations.empty());
}

TEST_F(CameraPlaybackControllerTest, OnlyOneReversePlaybackRunsInTheClient)
{
    CorvaPlayWindow::CPlaybackMenuManager otherMenu(nullptr);
    otherMenu.CreateMenu(playback_controller_site::EveryAction());
    auto other = NewController(&otherMenu);

    StartAt(kT0 + 600, true);
    EXPECT_TRUE(m_controller->IsReversePlayback());
    EXPECT_TRUE(CorvaPlayWindow::CPlaybackAbilityManager::Instance()->IsMaxReversePlayback());

    EXPECT_FALSE(other->StartReversePlayback(kT0 + 600, false));
    EXPECT_TRUE(Told("No more reverse play allowed."));
    EXPECT_FALSE(other->IsPlayback());

    m_controller->StopPlayback();
    Deliver();
    EXPECT_FALSE(CorvaPlayWindow::CPlaybackAbilityManager::Instance()->IsMaxReversePlayback()) << "the slot is free";
    EXPECT_TRUE(other->StartReversePlayback(kT0 + 600, false));
    Deliver(rewindcore_site::kConnectDelayMs);
    EXPECT_TRUE(other->IsReversePlayback());

    other.reset();
    EXPECT_FALSE(CorvaPlayWindow::CPlaybackAbilityManager::Instance()->IsMaxReversePlayback())
        << "a deleted controller frees its slot";
}

TEST_F(CameraPlaybackControllerTest, SpeedStepsFromMinusFourToFourAndStopsAtTheLimits)
{
    StartAt(kT0 + 100);
    QSignalSpy speeds(m_controller.get(), &Controller::SignalPlaySpeedChanged);
    const struct
    {
        bool faster;
        int speed;
        bool fastEnabled;
        bool slowEnabled;
    } steps[] = {
        {true, 1, true, true},   {true, 2, true, true},   {true, 3, true, true},   {true, 4, false, true},
        {false, 3, true, true},  {false, 2, true, true},  {false, 1, true, true},  {false, 0, true, true},
        {false, -1, true, true}, {false, -2, true, true}, {false, -3, true, true}, {false, -4, true, false},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(step.faster ? m_controller->Fast() : m_controller->Slow()) << step.speed;
        Deliver();
        EXPECT_EQ(step.speed, m_controller->GetPlaybackSpeed());
        EXPECT_EQ(step.speed, speeds.takeLast().at(0).toInt());
        EXPECT_EQ(step.fastEnabled, Mapped(Controller::FastEnable)) << step.speed;
        EXPECT_EQ(step.slowEnabled, Mapped(Controller::SlowEnable)) << step.speed;
        EXPECT_EQ(step.fastEnabled, MenuEnabled(PlaybackMenuParam::Fast)) << step.speed;
    }
    EXPECT_TRUE(m_controller->SetSpeedTo(4));
    Deliver();
    EXPECT_EQ(4, m_controller->GetPlaybackSpeed());
    EXPECT_FALSE(Mapped(Controller::FastEnable));
    EXPECT_TRUE(Mapped(Controller::SlowEnable));
}

TEST_F(CameraPlaybackControllerTest, PauseAndResumeFollowTheLibrary)
{
    StartAt(kT0 + 100);
    QSignalSpy cancelled(m_controller.get(), &Controller::SignalCancelPause);

    ASSERT_TRUE(m_controller->Pause(true));
    Deliver(1000);
    EXPECT_TRUE(m_controller->IsPause());
    EXPECT_EQ(kT0 + 100, m_controller->GetOSDTime()) << "the picture stands still";
    EXPECT_FALSE(Mapped(Controller::PauseEnable));
    EXPECT_TRUE(Mapped(Controller::SequencePlayEnable)) << "play goes on from the menu";
    EXPECT_FALSE(Mapped(Controller::SpeedChangeable));
    EXPECT_FALSE(m_controller->Fast()) << "no speed step while paused";
    EXPECT_FALSE(m_controller->Frame()) << "no frame step while paused";

    ASSERT_TRUE(m_controller->Pause(false));
    Deliver(1000);
    EXPECT_FALSE(m_controller->IsPause());
    EXPECT_EQ(kT0 + 101, m_controller->GetOSDTime());
    EXPECT_TRUE(Mapped(Controller::PauseEnable));
    EXPECT_EQ(1, cancelled.count());
}

TEST_F(CameraPlaybackControllerTest, FrameStepsOnePictureAndRefusesAPause)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_controller->Frame());
    Deliver();
    EXPECT_TRUE(m_controller->IsFrame());
    EXPECT_TRUE(Mapped(Controller::PlaySingleFrameEnable)) << "forward play steps forward";
    EXPECT_FALSE(Mapped(Controller::ReverseSingleFrameEnable));
    EXPECT_FALSE(Mapped(Controller::FastEnable));
    EXPECT_FALSE(m_controller->Pause(true)) << "refused while stepping frames";
    EXPECT_FALSE(m_controller->IsPause());

    ASSERT_TRUE(m_controller->Normal());
    Deliver(1000);
    EXPECT_FALSE(m_controller->IsFrame());
    EXPECT_TRUE(Mapped(Controller::FastEnable));

    m_controller->StopPlayback();
    StartAt(kT0 + 600, true);
    ASSERT_TRUE(m_controller->Frame());
    Deliver();
    EXPECT_FALSE(Mapped(Controller::PlaySingleFrameEnable));
    EXPECT_TRUE(Mapped(Controller::ReverseSingleFrameEnable)) << "reverse play steps backward";
}

TEST_F(CameraPlaybackControllerTest, SynchronisedPlaybackShowsOnlyStopAmongThePlayControls)
{
    QSignalSpy changed(m_controller.get(), &Controller::SignalPlayStateChanged);
    m_controller->Synchronize(true);
    m_controller->Synchronize(true);
    EXPECT_EQ(1, changed.count()) << "the same mode again changes nothing";
    EXPECT_TRUE(MenuVisible(PlaybackMenuParam::SequencePlay));
    EXPECT_FALSE(MenuVisible(PlaybackMenuParam::ReversePlay));

    StartAt(kT0 + 100);
    for (auto type : {PlaybackMenuParam::ReversePlay, PlaybackMenuParam::SequencePlay, PlaybackMenuParam::Pause,
                      PlaybackMenuParam::PlaySingleFrame, PlaybackMenuParam::ReverseSingleFrame,
                      PlaybackMenuParam::Fast, PlaybackMenuParam::Slow, PlaybackMenuParam::ConvertPlay})
        EXPECT_FALSE(MenuVisible(type)) << type;
    EXPECT_TRUE(MenuVisible(PlaybackMenuParam::Stop));
    EXPECT_TRUE(MenuEnabled(PlaybackMenuParam::Stop));

    m_controller->Synchronize(false);
    EXPECT_TRUE(MenuVisible(PlaybackMenuParam::Pause));
    EXPECT_TRUE(MenuVisible(PlaybackMenuParam::PlaySingleFrame));
    EXPECT_TRUE(MenuVisible(PlaybackMenuParam::Fast));
}

TEST_F(CameraPlaybackControllerTest, AClipIsWrittenToARealFileAndLoggedWithItsTimes)
{
    StartAt(kT0 + 100);
    QSignalSpy recording(m_controller.get(), &Controller::SignalRecordChanged);

    ASSERT_TRUE(m_controller->StartClips());
    EXPECT_FALSE(m_controller->StartClips()) << "one clip at a time";
    Deliver(1000);
    EXPECT_EQ(QVariantList({true}), recording.takeFirst());
    EXPECT_EQ("Stop Recording", m_menu.GetAction(PlaybackMenuParam::Record)->text());

    m_controller->StopClips();
    Deliver();
    EXPECT_EQ(QVariantList({false}), recording.takeFirst());
    EXPECT_EQ("Start Recording", m_menu.GetAction(PlaybackMenuParam::Record)->text());

    ASSERT_EQ(std::vector<int>({kStartPlayback, kStartClip, kStopClip}), m_log.Types());
    ASSERT_EQ(1u, m_fileRecords.videos.size()) << "the clip browser shows the clip once";
    const corvane::VideoFileStruct& clip = m_fileRecords.videos[0];
    EXPECT_EQ(m_log.operations[1].OccurTime, clip.OccurTime) << "stamped when the recording started";
    EXPECT_EQ(kT0 + 100, clip.BeginTime);
    EXPECT_EQ(kT0 + 101, clip.EndTime);
    EXPECT_EQ(QFileInfo(QString::fromStdString(clip.FilePath)).size(), qint64(clip.FileSize));
    EXPECT_EQ(m_log.operations[1].VideoFileID, std::int32_t(clip.ID));
    EXPECT_EQ(m_log.operations[2].VideoFileID, std::int32_t(clip.ID));
    EXPECT_EQ(0u, clip.FilePath.rfind(Folder("clips"), 0)) << clip.FilePath;
    simsite::CFrameFileReader reader;
    ASSERT_TRUE(reader.Open(clip.FilePath));
    EXPECT_EQ(26u, reader.Frames().size());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(clip.PicturePath)));
    EXPECT_TRUE(Told(QString::fromStdString(clip.FilePath))) << "the operator is shown where it went";
}

TEST_F(CameraPlaybackControllerTest, AClipIsStoppedWhenTheRecordDiskRunsFull)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_controller->StartClips());
    Deliver(500);
    CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance()->SetMinFreeSpace(~std::uint64_t(0));

    // The on-screen time's tick, as the 300 ms timer runs it.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_controller.get(), "OnTimerout"));
    Deliver();

    EXPECT_FALSE(m_controller->IsClips());
    EXPECT_TRUE(Told("Insufficient HDD space."));
    EXPECT_EQ(std::vector<int>({kStartPlayback, kStartClip, kStopClip}), m_log.Types()) << "what was recorded is kept";
    EXPECT_FALSE(m_controller->StartClips()) << "no new clip on a full disk";
}

TEST_F(CameraPlaybackControllerTest, ASnapshotIsAPictureFileLoggedOnce)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_controller->Snapshot());
    Deliver();

    const std::string path = m_controller->GetLastSnapshotPath();
    EXPECT_EQ(0u, path.rfind(Folder("snapshots"), 0)) << path;
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(QSize(1920, 1080), reader.read().size());
    // Logged when taken; the library's notice of the same picture adds none.
    EXPECT_EQ(std::vector<int>({kStartPlayback, kSnapshotLog}), m_log.Types());
    ASSERT_EQ(1u, m_fileRecords.pictures.size());
    EXPECT_EQ(path, m_fileRecords.pictures[0].FilePath);
}

TEST_F(CameraPlaybackControllerTest, ASnapshotWithTheDiskFullTakesNoPicture)
{
    StartAt(kT0 + 100);
    CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance()->SetMinFreeSpace(~std::uint64_t(0));

    EXPECT_FALSE(m_controller->Snapshot());
    Deliver();

    EXPECT_TRUE(Told("Insufficient HDD space."));
    EXPECT_TRUE(m_controller->GetLastSnapshotPath().empty());
    EXPECT_EQ(std::vector<int>({kStartPlayback}), m_log.Types());
}

TEST_F(CameraPlaybackControllerTest, NoticesReachTheDelegateOnTheGuiThreadInOrder)
{
    auto* delegate = new CRecordingDelegate(m_controller.get());
    m_controller->SetCameraPlaybackDelegate(delegate);

    ASSERT_TRUE(m_controller->StartSequencePlayback(kT0 + 1799));
    ASSERT_TRUE(Advance(rewindcore_site::kConnectDelayMs));
    EXPECT_TRUE(delegate->states.empty()) << "queued until the GUI thread runs";
    Deliver(2000);

    EXPECT_TRUE(delegate->onGuiThread);
    ASSERT_GE(delegate->states.size(), 4u);
    EXPECT_EQ(CPlaybackRemoteEvent::PlaybackAboutToStart, delegate->states.front());
    EXPECT_EQ(CPlaybackRemoteEvent::PlaybackFinished, delegate->states.back());
    EXPECT_EQ(std::vector<int>({kStartPlayback, kStopPlayback}), m_log.Types());
}

TEST_F(CameraPlaybackControllerTest, TheDefaultDelegateTellsTheEndOfPlaybackAndTheEventDelegateDoesNot)
{
    StartAt(kT0 + 1799);
    Deliver(2000);
    EXPECT_TRUE(Told("Gate Playback complete."));

    Information().ClearEventList();
    Information().CloseAllNotices();
    m_controller->SetCameraPlaybackDelegate(new CorvaPlayWindow::CEventPlaybackDelegate(m_controller.get()));
    StartAt(kT0 + 1799);
    Deliver(2000);
    EXPECT_FALSE(Told("Playback complete."));
}

TEST_F(CameraPlaybackControllerTest, SoundIsOfferedForwardOnlyAndItsChangeIsAnnounced)
{
    // The records are taken on the GUI thread: the library's own notices are
    // emitted on its thread, where a spy would fill its list as the test reads it.
    std::vector<bool> values;
    QObject receiver;
    QObject::connect(m_controller.get(), &Controller::SignalPlaybackEvent, &receiver,
                     [&values](const CPlaybackRemoteEvent& event) {
                         if (event.GetObservableState() == CPlaybackRemoteEvent::SoundEnableChanged)
                             values.push_back(event.IsVolumeEnable());
                     });
    StartAt(kT0 + 100);
    EXPECT_TRUE(m_controller->IsSoundEnable());
    EXPECT_TRUE(MenuEnabled(PlaybackMenuParam::Sound));
    const auto announced = [&values] { return values; };
    // The start makes the sound usable, the starting notice takes it back
    // silently and the started notice gives it again.
    EXPECT_EQ(std::vector<bool>({true, true}), announced());

    ASSERT_TRUE(m_controller->OpenSound());
    ASSERT_TRUE(m_controller->SetVolume(40));
    Deliver();
    EXPECT_EQ("Close Sound", m_menu.GetAction(PlaybackMenuParam::Sound)->text());

    m_controller->StopPlayback();
    Deliver();
    EXPECT_FALSE(m_controller->IsSoundEnable());
    EXPECT_EQ(std::vector<bool>({true, true, false}), announced());
}

TEST_F(CameraPlaybackControllerTest, TurningToReverseAsksNoSoundOfIt)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_controller->OpenSound());
    ASSERT_TRUE(m_controller->SetVolume(40));
    Deliver();

    StartAt(kT0 + 100, true);
    EXPECT_FALSE(m_controller->IsOpenSound()) << "reverse playback has no sound";
    EXPECT_FALSE(Told("open sound failed.")) << "no sound is asked of reverse playback";
    EXPECT_FALSE(m_controller->IsSoundEnable());
}

TEST_F(CameraPlaybackControllerTest, ClearingForgetsTheCameraAndNamesItFirst)
{
    StartAt(kT0 + 100);
    QSignalSpy aboutToClear(m_controller.get(), &Controller::SignalAboutToClear);

    m_controller->Clear();
    Deliver();

    ASSERT_EQ(1, aboutToClear.count());
    EXPECT_EQ(11u, aboutToClear.at(0).at(0).toUInt());
    EXPECT_FALSE(m_controller->IsPlayback());
    EXPECT_EQ(nullptr, m_controller->GetICamera());
    EXPECT_FALSE(m_controller->StartSequencePlayback(kT0)) << "no files any more";
    EXPECT_EQ(std::vector<int>({kStartPlayback, kStopPlayback}), m_log.Types());
}

TEST_F(CameraPlaybackControllerTest, ParametersNeedALiveWindow)
{
    CBaseCameraPlaybackController controller(nullptr);
    const auto files = playback_controller_site::Pointers(m_files);
    EXPECT_FALSE(controller.SetPlaybackParams(&m_camera, files, false)) << "no window set";
    {
        QWidget gone;
        controller.SetPlaybackWnd(&gone);
    }
    EXPECT_FALSE(controller.SetPlaybackParams(&m_camera, files, false)) << "the window was destroyed";
    EXPECT_FALSE(controller.StartSequencePlayback(kT0)) << "nothing set";
    EXPECT_FALSE(controller.SetPlaybackTime(-1));
}

TEST_F(CameraPlaybackControllerTest, DeletingAPlayingControllerStopsItAndLogsWhatEnded)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_controller->StartClips());
    Deliver(1000);
    m_controller.reset();
    Deliver(2000);
    QCoreApplication::processEvents();

    EXPECT_FALSE(CorvaPlayWindow::CPlaybackAbilityManager::Instance()->IsMaxReversePlayback());
    // The stop and the clip it closed are logged once each, nothing after.
    EXPECT_EQ(std::vector<int>({kStartPlayback, kStartClip, kStopClip, kStopPlayback}), m_log.Types());
    ASSERT_FALSE(m_fileRecords.videos.empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_fileRecords.videos[0].FilePath))) << "the clip is kept";
}

}  // namespace camera_playback_controller_test
