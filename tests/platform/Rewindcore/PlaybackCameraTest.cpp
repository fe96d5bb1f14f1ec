#include "Rewindcore/PlaybackCamera.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "Rewindcore/LibraryThread.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/PlaybackParam.h"
#include "Rewindcore/Rewindcore.h"
#include "RewindcoreSite.h"
#include "SiteFrames/FrameFile.h"
#include "support/LogCapture.h"

namespace playback_camera_test {

using namespace rewindcore_site;
using Rewindcore::CPlaybackFile;
using State = Rewindcore::CPlaybackObserver::StateType;

// The channel's record files as a search hands them over.
std::vector<std::unique_ptr<CPlaybackFile>> RecordFiles()
{
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    for (const simsite::RecordSpan& span : Recordings())
        files.push_back(Rewindcore::MakeRecordFile(span.fileKind, span.fileName, span.begin, span.end, 0,
                                                   span.recordType, span.card));
    return files;
}

std::vector<CPlaybackFile*> Pointers(const std::vector<std::unique_ptr<CPlaybackFile>>& files)
{
    std::vector<CPlaybackFile*> pointers;
    for (const auto& file : files)
        pointers.push_back(file.get());
    return pointers;
}

Rewindcore::PlaybackParam From(std::time_t start)
{
    Rewindcore::PlaybackParam param;
    param.tmStart = start;
    return param;
}

std::size_t Count(const std::vector<int>& states, State state)
{
    return static_cast<std::size_t>(std::count(states.begin(), states.end(), state));
}

// Counts the pictures the draw function is called for.
struct DrawLog
{
    std::atomic<int> calls{0};
    std::atomic<bool> onLibraryThread{true};
    std::atomic<int> port{-2};
    std::atomic<int> width{0};

    static void Draw(int port, void* painter, void* user)
    {
        auto* log = static_cast<DrawLog*>(user);
        ++log->calls;
        log->port = port;
        log->width = static_cast<QPainter*>(painter)->device()->width();
        log->onLibraryThread = log->onLibraryThread && Rewindcore::CLibraryThread::Instance().IsCurrentThread();
    }
};

class PlaybackCameraTest : public CRewindcoreSiteTest
{
protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        Rewindcore::SetSaveFolders(Rewindcore::SaveFolders{Folder("snapshots"), Folder("clips"), false});
        ASSERT_TRUE(m_playback.RegisterObserver(&m_log));
        ASSERT_TRUE(m_playback.SetParams(nullptr, &m_camera, Pointers(m_files)));
    }

    void TearDown() override
    {
        CRewindcoreSiteTest::TearDown();
        Rewindcore::SetSaveFolders(std::nullopt);
    }

    std::string Folder(const char* name) const { return m_dir.filePath(name).toStdString(); }
    QStringList FilesIn(const char* name) const { return QDir(m_dir.filePath(name)).entryList(QDir::Files); }

    // Starts and lets the stream connect.
    void StartAt(std::time_t start, bool reverse = false)
    {
        ASSERT_TRUE(reverse ? m_playback.StartReversePlayback(From(start))
                            : m_playback.StartSequencePlayback(From(start)));
        ASSERT_TRUE(Advance(kConnectDelayMs));
        ASSERT_EQ(State::kStatePictureSizeChanged, m_log.States().back());
    }

    std::time_t Osd() const { return m_playback.GetOSDTime(); }

    QTemporaryDir m_dir;
    const std::vector<std::unique_ptr<CPlaybackFile>> m_files = RecordFiles();
    CPlaybackLog m_log;
    Rewindcore::CPlaybackCamera m_playback;
};

TEST_F(PlaybackCameraTest, StartsAtTheTimeOnceTheStreamHasConnected)
{
    ASSERT_TRUE(m_playback.StartSequencePlayback(From(kT0 + 100)));
    EXPECT_TRUE(m_playback.IsPlaybacking());
    EXPECT_TRUE(m_playback.IsSequencePlaybacking());
    EXPECT_TRUE(m_playback.IsAbortToPlayback()) << "the stream is still connecting";
    EXPECT_EQ(-1, Osd()) << "no picture yet";
    EXPECT_GT(m_playback.GetPort(), 0);
    EXPECT_GT(m_playback.GetStreamHandle(), 0);

    ASSERT_TRUE(Advance(kConnectDelayMs - 1));
    ASSERT_EQ(std::vector<int>({State::kStateStarting}), m_log.States());
    EXPECT_FALSE(m_log.Params()[0].bReverse);
    ASSERT_TRUE(Advance(1));
    ASSERT_EQ(std::vector<int>({State::kStateStarting, State::kStateStarted, State::kStatePictureSizeChanged}),
              m_log.States());
    EXPECT_FALSE(m_playback.IsAbortToPlayback());
    EXPECT_EQ(kT0 + 100, Osd());
    EXPECT_TRUE(m_log.AllOnLibraryThread());

    const Rewindcore::CPlaybackObserver::Param started = m_log.Params()[1];
    EXPECT_EQ("Gate", started.struCamera.CameraName);
    EXPECT_EQ(0, started.iCurFileIndex);
    EXPECT_EQ(-1, started.iCurVCAFileIndex);
    EXPECT_EQ("a", started.struCurFile.strVideoFilePath);
    EXPECT_EQ(kT0, started.struCurFile.tmVideoBegin);
    EXPECT_EQ(kT0 + 600, started.struCurFile.tmVideoEnd);
    EXPECT_EQ(Rewindcore::PlaybackFileKind::DVRContinuous, started.struCurFile.iFileKind);
    EXPECT_EQ(Rewindcore::RecordFileType::Schedule, started.struCurFile.iRecordType);
    ASSERT_NE(nullptr, m_playback.GetCurPlayFile());
    EXPECT_EQ("a", m_playback.GetCurPlayFile()->GetFileName());
    EXPECT_EQ(1u, simsite::CSite::Instance()->GetCalls("Rewindcore.StartSequencePlayback").size());
}

TEST_F(PlaybackCameraTest, TheSpeedLevelScalesHowFastTheOnScreenTimeMoves)
{
    struct Case
    {
        int level;
        int advanceMs;
        std::time_t seconds;
    };
    // Advances are whole frame intervals (40 ms at 25 frames a second).
    const Case cases[] = {{0, 3000, 3},  {1, 1520, 3},  {2, 760, 3},   {4, 1000, 16},
                          {-1, 4000, 2}, {-2, 8000, 2}, {-4, 16000, 1}};
    for (const Case& c : cases) {
        StartAt(kT0 + 100);
        ASSERT_EQ(1, m_playback.SetPlaySpeed(c.level)) << c.level;
        EXPECT_EQ(c.level, m_playback.GetPlaybackSpeed());
        ASSERT_TRUE(Advance(c.advanceMs));
        EXPECT_EQ(kT0 + 100 + c.seconds, Osd()) << "level " << c.level;
        EXPECT_EQ(c.level == 0 ? 0u : 1u, Count(m_log.States(), State::kStateSpeedChanged)) << c.level;
        ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
        m_log.Clear();
    }
    EXPECT_EQ(0, m_playback.SetPlaySpeed(5));
    EXPECT_EQ(Rewindcore::kErrorNotPlaying, LastError());
}

TEST_F(PlaybackCameraTest, FastAndSlowMoveOneLevelAndStopAtTheLimits)
{
    StartAt(kT0 + 100);
    for (int level = 1; level <= 4; ++level)
        ASSERT_TRUE(m_playback.Fast());
    EXPECT_FALSE(m_playback.Fast());
    EXPECT_EQ(Rewindcore::kErrorSpeedLimit, LastError());
    EXPECT_EQ(4, m_playback.GetPlaybackSpeed());
    for (int level = 3; level >= -4; --level)
        ASSERT_TRUE(m_playback.Slow());
    EXPECT_FALSE(m_playback.Slow());
    EXPECT_EQ(-4, m_playback.GetPlaybackSpeed());
    ASSERT_TRUE(Advance(0));
    EXPECT_EQ(12u, Count(m_log.States(), State::kStateSpeedChanged));
    EXPECT_TRUE(m_playback.Normal());
    EXPECT_EQ(0, m_playback.GetPlaybackSpeed());
}

TEST_F(PlaybackCameraTest, APauseHoldsThePictureUntilPlayResumes)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(Advance(1000));
    ASSERT_TRUE(m_playback.Pause(true));
    EXPECT_TRUE(m_playback.IsPause());
    EXPECT_TRUE(m_playback.Pause(true)) << "paused already";
    ASSERT_TRUE(Advance(5000));
    EXPECT_EQ(kT0 + 101, Osd());
    ASSERT_TRUE(m_playback.Pause(false));
    ASSERT_TRUE(Advance(1000));
    EXPECT_EQ(kT0 + 102, Osd());
    EXPECT_EQ(std::vector<int>({State::kStateStarting, State::kStateStarted, State::kStatePictureSizeChanged,
                                State::kStatePaused, State::kStateResumed}),
              m_log.States());
}

TEST_F(PlaybackCameraTest, FramesStepOnePictureAtATimeInTheDirectionOfPlayUntilNormal)
{
    StartAt(kT0 + 100);
    for (int frame = 0; frame < 25; ++frame)
        ASSERT_TRUE(m_playback.Frame());
    EXPECT_TRUE(m_playback.IsFrame());
    ASSERT_TRUE(Advance(2000));
    EXPECT_EQ(kT0 + 101, Osd()) << "25 pictures of 40 ms, and no more while stepping";
    EXPECT_EQ(25u, Count(m_log.States(), State::kStateFrame));
    ASSERT_TRUE(m_playback.Normal());
    EXPECT_FALSE(m_playback.IsFrame());
    ASSERT_TRUE(Advance(1000));
    EXPECT_EQ(kT0 + 102, Osd());
    ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));

    StartAt(kT0 + 100, true);
    ASSERT_TRUE(m_playback.Frame());
    EXPECT_EQ(kT0 + 99, Osd()) << "a reverse frame goes back";
}

TEST_F(PlaybackCameraTest, ReversePlayGoesBackAndSkipsTheGapsToTheEarlierFile)
{
    StartAt(kT0 + 901, true);
    EXPECT_TRUE(m_log.Params()[0].bReverse);
    EXPECT_TRUE(m_playback.IsReversePlaybacking());
    EXPECT_FALSE(m_playback.IsSequencePlaybacking());
    ASSERT_TRUE(Advance(1000));
    EXPECT_EQ(kT0 + 900, Osd());
    ASSERT_TRUE(Advance(40));
    EXPECT_EQ(kT0 + 599, Osd()) << "the last moment of the file before the gap";
    const Rewindcore::CPlaybackObserver::Param switched = m_log.Params().back();
    EXPECT_EQ(State::kStateFileSwitched, switched.state);
    EXPECT_EQ(0, switched.iCurFileIndex);
    EXPECT_TRUE(switched.bReverse);

    struct Case
    {
        const char* name;
        std::time_t start;
        std::time_t osd;
    };
    const Case starts[] = {{"from the end", -1, kT0 + 1799}, {"from a gap", kT0 + 700, kT0 + 599}};
    for (const Case& c : starts) {
        ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
        StartAt(c.start, true);
        EXPECT_EQ(c.osd, Osd()) << c.name;
    }
}

TEST_F(PlaybackCameraTest, ForwardPlaySkipsTheGapAndGoesOnIntoTheNextFile)
{
    StartAt(kT0 + 598);
    ASSERT_TRUE(Advance(2000));
    EXPECT_EQ(kT0 + 900, Osd());
    Rewindcore::CPlaybackObserver::Param switched = m_log.Params().back();
    EXPECT_EQ(State::kStateFileSwitched, switched.state);
    EXPECT_EQ(1, switched.iCurFileIndex);
    EXPECT_EQ("b", switched.struCurFile.strVideoFilePath);

    ASSERT_TRUE(m_playback.SetPlaybackTime(kT0 + 1499, false, false));
    ASSERT_TRUE(Advance(1000));
    EXPECT_EQ(kT0 + 1500, Osd()) << "files that touch play on without a jump";
    EXPECT_EQ(2, m_log.Params().back().iCurFileIndex);
}

TEST_F(PlaybackCameraTest, SeekingPlaysFromTheTimeOrTheNextRecordingAndRefusesTimesWithoutOne)
{
    struct Case
    {
        const char* name;
        std::time_t time;
        bool exact;
        bool done;
        std::time_t osd;
        int file;
    };
    const Case cases[] = {
        {"inside a file", kT0 + 1000, false, true, kT0 + 1000, 1},
        {"in the gap: the next file", kT0 + 700, false, true, kT0 + 900, 1},
        {"in the gap, exactly", kT0 + 700, true, false, 0, 0},
        {"after the recordings", kT0 + 5000, false, false, 0, 0},
        {"back into the first file", kT0 + 10, true, true, kT0 + 10, 0},
    };
    StartAt(kT0 + 300);
    for (const Case& c : cases) {
        m_log.Clear();
        const std::time_t before = Osd();
        ASSERT_EQ(c.done, m_playback.SetPlaybackTime(c.time, c.exact, false)) << c.name;
        ASSERT_TRUE(Advance(0));
        if (!c.done) {
            EXPECT_EQ(Rewindcore::kErrorNoRecording, LastError()) << c.name;
            EXPECT_EQ(before, Osd()) << c.name;
            EXPECT_TRUE(m_log.States().empty()) << c.name;
            continue;
        }
        EXPECT_EQ(c.osd, Osd()) << c.name;
        ASSERT_FALSE(m_log.Params().empty()) << c.name;
        EXPECT_EQ(State::kStatePositionChanged, m_log.Params().back().state) << c.name;
        EXPECT_EQ(c.file, m_log.Params().back().iCurFileIndex) << c.name;
    }

    EXPECT_TRUE(m_playback.SetPlaybackByFile(2, false));
    EXPECT_EQ(kT0 + 1500, Osd());
    EXPECT_TRUE(m_playback.SetPlaybackByFile(1, true));
    EXPECT_EQ(kT0 + 1499, Osd());
    EXPECT_FALSE(m_playback.SetPlaybackByFile(9, false));
    EXPECT_EQ(Rewindcore::kErrorBadArgument, LastError());

    ASSERT_TRUE(m_playback.Pause(true));
    ASSERT_TRUE(m_playback.SetPlaybackTime(kT0 + 20, false, true));
    EXPECT_FALSE(m_playback.IsPause()) << "a seek that resumes ends the pause";
}

TEST_F(PlaybackCameraTest, TheEndOfTheRecordingsFinishesThePlayback)
{
    struct Case
    {
        const char* name;
        std::time_t start;
        bool reverse;
    };
    const Case cases[] = {{"forward past the last file", kT0 + 1798, false},
                          {"backward past the first file", kT0 + 1, true}};
    for (const Case& c : cases) {
        m_log.Clear();
        StartAt(c.start, c.reverse);
        ASSERT_TRUE(Advance(2000));
        EXPECT_EQ(State::kStateFinished, m_log.States().back()) << c.name;
        EXPECT_EQ(c.reverse ? 0 : 2, m_log.Params().back().iCurFileIndex) << c.name;
        EXPECT_FALSE(m_playback.IsPlaybacking()) << c.name;
        EXPECT_EQ(-1, Osd()) << c.name;
        EXPECT_EQ(-1, m_playback.GetPort()) << c.name;
        EXPECT_EQ(0, m_playback.GetStreamHandle()) << c.name;
        const std::size_t told = m_log.Params().size();
        ASSERT_TRUE(Advance(2000));
        EXPECT_EQ(told, m_log.Params().size()) << c.name << ": nothing after the end";
    }
}

TEST_F(PlaybackCameraTest, AStreamThatCannotConnectFailsThePlaybackWithItsError)
{
    struct Case
    {
        const char* name;
        std::function<void()> breakStream;
        std::vector<int> states;
        std::int32_t code;
    };
    const auto encrypt = [] {
        simsite::DeviceInfo recorder = Recorder();
        recorder.encrypted = true;
        recorder.streamKey = "secret";
        simsite::CSite::Instance()->RemoveDevice(kLoginID);
        simsite::CSite::Instance()->AddDevice(kLoginID, recorder);
    };
    const Case cases[] = {
        {"channel offline",
         [] { simsite::CSite::Instance()->SetElementOnline(kChannelGUID, false); },
         {State::kStateStarting, State::kStateFailed},
         Rewindcore::kErrorChannelOffline},
        {"device logged out",
         [] { simsite::CSite::Instance()->LogOut(kLoginID); },
         {State::kStateStarting, State::kStateFailed},
         Rewindcore::kErrorChannelOffline},
        {"stream key wrong",
         encrypt,
         {State::kStateStarting, State::kStateStreamEncrypted, State::kStateFailed},
         Rewindcore::kErrorStreamKey},
    };
    for (const Case& c : cases) {
        CRewindcoreSiteTest::SetUp();  // a whole site again for every case
        m_log.Clear();
        c.breakStream();
        ASSERT_TRUE(m_playback.StartSequencePlayback(From(kT0 + 100))) << c.name;
        ASSERT_TRUE(Advance(kConnectDelayMs));
        EXPECT_EQ(c.states, m_log.States()) << c.name;
        EXPECT_EQ(Rewindcore::kErrorModuleSDK, m_log.Params().back().iErrorModule) << c.name;
        EXPECT_EQ(static_cast<std::int32_t>(c.code), m_log.Params().back().iErrorCode) << c.name;
        EXPECT_FALSE(m_playback.IsPlaybacking()) << c.name;
    }

    m_camera.Record().StreamKey = "secret";
    ASSERT_TRUE(m_playback.SetParams(nullptr, &m_camera, Pointers(m_files)));
    StartAt(kT0 + 100);
}

TEST_F(PlaybackCameraTest, ACommandThatCannotRunLeavesItsReasonInTheLastError)
{
    Rewindcore::CPlaybackCamera unset;
    EXPECT_FALSE(unset.StartSequencePlayback(From(kT0)));
    EXPECT_EQ(Rewindcore::kErrorNotEnabled, LastError());
    EXPECT_FALSE(unset.IsEnable());
    EXPECT_TRUE(m_playback.IsEnable());

    EXPECT_FALSE(m_playback.StartSequencePlayback(From(kT0 + 1800)));
    EXPECT_EQ(Rewindcore::kErrorNoRecording, LastError());
    EXPECT_FALSE(m_playback.StartReversePlayback(From(kT0 - 1)));
    EXPECT_EQ(Rewindcore::kErrorNoRecording, LastError());
    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.StartSequencePlayback", simsite::Outcome::Failure(41));
    EXPECT_FALSE(m_playback.StartSequencePlayback(From(kT0)));
    EXPECT_EQ(41, LastError());

    const std::pair<const char*, std::function<bool()>> needPlay[] = {
        {"Pause", [this] { return m_playback.Pause(true); }},
        {"Frame", [this] { return m_playback.Frame(); }},
        {"Normal", [this] { return m_playback.Normal(); }},
        {"Fast", [this] { return m_playback.Fast(); }},
        {"Snapshot", [this] { return m_playback.Snapshot(); }},
        {"StartClips", [this] { return m_playback.StartClips(); }},
        {"OpenSound", [this] { return m_playback.OpenSound(); }},
        {"SetPlaybackTime", [this] { return m_playback.SetPlaybackTime(kT0, false, false); }},
        {"StopPlayback", [this] { return m_playback.StopPlayback(false, 0, 0); }},
    };
    for (const auto& command : needPlay) {
        EXPECT_FALSE(command.second()) << command.first;
        EXPECT_EQ(Rewindcore::kErrorNotPlaying, LastError()) << command.first;
    }

    ASSERT_TRUE(m_playback.StartSequencePlayback(From(kT0)));
    EXPECT_FALSE(m_playback.StartSequencePlayback(From(kT0))) << "a start is under way";
    EXPECT_EQ(Rewindcore::kErrorBusy, LastError());
    EXPECT_FALSE(m_playback.Frame()) << "no picture to step from yet";
    EXPECT_EQ(Rewindcore::kErrorBusy, LastError());
}

TEST_F(PlaybackCameraTest, StopTellsTheObserversBeforeItReturnsAndNothingAfterwards)
{
    DrawLog drawn;
    m_playback.RegisterDrawFun(&DrawLog::Draw, &drawn, 0);
    StartAt(kT0 + 100);
    ASSERT_TRUE(Advance(1000));
    ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
    EXPECT_EQ(State::kStateStopped, m_log.States().back()) << "told before the stop returned";
    EXPECT_FALSE(m_playback.IsPlaybacking());
    const std::size_t told = m_log.Params().size();
    const int pictures = drawn.calls;
    ASSERT_TRUE(Advance(5000));
    EXPECT_EQ(told, m_log.Params().size());
    EXPECT_EQ(pictures, drawn.calls.load());

    m_log.Clear();
    ASSERT_TRUE(m_playback.StartSequencePlayback(From(kT0 + 100)));
    ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0)) << "stopped while connecting";
    ASSERT_TRUE(Advance(kConnectDelayMs * 2));
    EXPECT_EQ(std::vector<int>({State::kStateStarting, State::kStateStopped}), m_log.States());
}

// Blocks inside the notice of the stream's start until released.
class CBlockingObserver : public Rewindcore::CPlaybackObserver
{
public:
    void UpdatePlaybackState(const Param& param) override
    {
        if (param.state != kStateStarted)
            return;
        entered.set_value();
        release.get_future().wait();
        finished = true;
    }

    std::promise<void> entered;
    std::promise<void> release;
    std::atomic<bool> finished{false};
};

TEST_F(PlaybackCameraTest, StopWaitsForANoticeInProgress)
{
    CBlockingObserver blocking;
    ASSERT_TRUE(m_playback.RegisterObserver(&blocking));
    ASSERT_TRUE(m_playback.StartSequencePlayback(From(kT0 + 100)));
    std::thread driver([] { Advance(kConnectDelayMs); });
    blocking.entered.get_future().wait();

    bool finishedWhenStopReturned = false;
    std::thread stopper([&] {
        m_playback.StopPlayback(false, 10000, 0);
        finishedWhenStopReturned = blocking.finished;
    });
    blocking.release.set_value();
    stopper.join();
    driver.join();
    EXPECT_TRUE(finishedWhenStopReturned);
    EXPECT_TRUE(m_playback.SyncUnregisterObserver(&blocking));
}

TEST_F(PlaybackCameraTest, ASnapshotIsThePictureShownWrittenToANewFileEachTime)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_playback.Pause(true));
    ASSERT_TRUE(m_playback.Snapshot());
    const std::string first = m_playback.GetLastSnapshotPath();
    ASSERT_TRUE(m_playback.Snapshot()) << "the same picture again";
    const std::string second = m_playback.GetLastSnapshotPath();
    EXPECT_NE(first, second) << "no file is written over";
    EXPECT_EQ(2, FilesIn("snapshots").size());

    for (const std::string& path : {first, second}) {
        EXPECT_EQ(0u, path.rfind(Folder("snapshots"), 0)) << path;
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ("jpeg", reader.format().toStdString()) << path;
        EXPECT_EQ(QSize(1920, 1080), reader.read().size()) << path;
    }
    ASSERT_TRUE(Advance(0));
    const Rewindcore::CPlaybackObserver::Param taken = m_log.Params().back();
    EXPECT_EQ(State::kStateSnapshotTaken, taken.state);
    EXPECT_EQ(second, taken.struCurFile.strVideoFilePath);
    EXPECT_EQ(kT0 + 100, taken.struCurFile.tmVideoBegin);
}

TEST_F(PlaybackCameraTest, SnapshotsFollowTheConfiguredFormatAndNeedAFolder)
{
    StartAt(kT0 + 100);
    Rewindcore::SetSaveFolders(Rewindcore::SaveFolders{Folder("bitmaps"), Folder("clips"), true});
    ASSERT_TRUE(m_playback.Snapshot());
    QImageReader reader(QString::fromStdString(m_playback.GetLastSnapshotPath()));
    EXPECT_EQ("bmp", reader.format().toStdString());

    Rewindcore::SetSaveFolders(std::nullopt);
    corvane::test::LogCapture log;
    EXPECT_FALSE(m_playback.Snapshot()) << "the library is not started: no configuration names a folder";
    EXPECT_EQ(Rewindcore::kErrorFileWrite, LastError());
    EXPECT_FALSE(m_playback.StartClips());
    EXPECT_EQ(Rewindcore::kErrorFileWrite, LastError());
    EXPECT_TRUE(log.Contains("ERROR Rewindcore No snapshot folder is configured; nothing is saved."));
}

TEST_F(PlaybackCameraTest, AClipRecordsThePicturesPlayedIntoAReadableVideoWithACover)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_playback.StartClips());
    EXPECT_TRUE(m_playback.IsClips());
    EXPECT_FALSE(m_playback.StartClips());
    EXPECT_EQ(Rewindcore::kErrorBusy, LastError());
    ASSERT_TRUE(Advance(1000));
    ASSERT_TRUE(m_playback.StopClips());
    EXPECT_FALSE(m_playback.IsClips());
    EXPECT_FALSE(m_playback.StopClips());
    EXPECT_EQ(Rewindcore::kErrorNoClip, LastError());
    ASSERT_TRUE(Advance(0));

    const std::vector<int> states = m_log.States();
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(std::vector<int>({State::kStateClipStarted, State::kStateClipStopped, State::kStateClipSaved}),
              std::vector<int>(states.end() - 3, states.end()));
    const Rewindcore::CPlaybackObserver::FileInfo clip = m_log.Params().back().struCurFile;
    EXPECT_EQ(0u, clip.strVideoFilePath.rfind(Folder("clips"), 0));
    EXPECT_EQ(kT0 + 100, clip.tmVideoBegin);
    EXPECT_EQ(kT0 + 101, clip.tmVideoEnd);
    EXPECT_EQ(26u, clip.uClipFrames) << "the picture shown at the start and 25 played";

    simsite::CFrameFileReader reader;
    ASSERT_TRUE(reader.Open(clip.strVideoFilePath));
    ASSERT_EQ(26u, reader.Frames().size());
    EXPECT_EQ((kT0 + 100) * 1000, reader.BeginMs());
    EXPECT_EQ((kT0 + 101) * 1000, reader.EndMs());
    EXPECT_EQ(QSize(1920, 1080), reader.ReadFrame(25).size());
    EXPECT_EQ(QSize(1920, 1080), QImage(QString::fromStdString(clip.strPictureFilePath)).size());
}

TEST_F(PlaybackCameraTest, AClipStillRecordingWhenPlayEndsIsSavedBeforeTheEndIsTold)
{
    StartAt(kT0 + 1799);
    ASSERT_TRUE(m_playback.StartClips());
    ASSERT_TRUE(Advance(2000));
    const std::vector<int> states = m_log.States();
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(std::vector<int>({State::kStateClipStopped, State::kStateClipSavedAtEnd, State::kStateFinished}),
              std::vector<int>(states.end() - 3, states.end()));
    const Rewindcore::CPlaybackObserver::FileInfo clip = m_log.Params()[states.size() - 2].struCurFile;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(clip.strVideoFilePath)));
    EXPECT_FALSE(m_playback.IsClips());
}

TEST_F(PlaybackCameraTest, ThePictureFillsTheWindowAndFurtherWindowsWhilePlayRuns)
{
    QWidget window;
    window.resize(320, 180);
    QWidget other;
    const auto surfacesOf = [](const QWidget& widget) {
        return widget.findChildren<QWidget*>(QStringLiteral("AvlinkVideoSurface"));
    };
    DrawLog drawn;
    m_playback.RegisterDrawFun(&DrawLog::Draw, &drawn, 0);
    ASSERT_TRUE(m_playback.SetParams(reinterpret_cast<void*>(window.winId()), &m_camera, Pointers(m_files)));
    EXPECT_TRUE(surfacesOf(window).isEmpty()) << "nothing covers the window before play";

    StartAt(kT0 + 100);
    ASSERT_EQ(1, surfacesOf(window).size());
    EXPECT_EQ(window.rect(), surfacesOf(window).front()->geometry());
    ASSERT_TRUE(Advance(40));
    EXPECT_EQ(320, drawn.width.load()) << "painted at the window's size";

    ASSERT_TRUE(m_playback.DisplayOnAnotherWindow(1, reinterpret_cast<void*>(other.winId()), true));
    EXPECT_EQ(1, surfacesOf(other).size());
    EXPECT_FALSE(m_playback.DisplayOnAnotherWindow(1, reinterpret_cast<void*>(other.winId()), true));
    ASSERT_TRUE(m_playback.DisplayOnAnotherWindow(1, nullptr, false));
    EXPECT_TRUE(surfacesOf(other).isEmpty());
    ASSERT_TRUE(m_playback.DisplayOnAnotherWindow(2, reinterpret_cast<void*>(other.winId()), true));

    ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
    EXPECT_TRUE(surfacesOf(window).isEmpty());
    EXPECT_TRUE(surfacesOf(other).isEmpty()) << "the further windows end with the play";
    m_playback.RegisterDrawFun(nullptr, nullptr, 0);
}

TEST_F(PlaybackCameraTest, TheDrawFunctionPaintsOverEveryNewPictureOnTheLibraryThread)
{
    DrawLog drawn;
    m_playback.RegisterDrawFun(&DrawLog::Draw, &drawn, 0);
    StartAt(kT0 + 100);
    ASSERT_TRUE(Advance(400));
    EXPECT_EQ(11, drawn.calls.load()) << "the first picture and ten more";
    EXPECT_TRUE(drawn.onLibraryThread);
    EXPECT_EQ(m_playback.GetPort(), drawn.port.load());
    EXPECT_EQ(1920, drawn.width.load());

    ASSERT_TRUE(m_playback.Pause(true));
    ASSERT_TRUE(Advance(400));
    EXPECT_EQ(12, drawn.calls.load()) << "the paused picture once, then nothing new";
    ASSERT_TRUE(m_playback.Pause(false));
    m_playback.RegisterDrawFun(nullptr, nullptr, 0);
    ASSERT_TRUE(Advance(400));
    EXPECT_EQ(12, drawn.calls.load());
}

TEST_F(PlaybackCameraTest, SoundPlaysForwardOnlyAndTellsEveryChange)
{
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_playback.OpenSound());
    EXPECT_TRUE(m_playback.IsOpenSound());
    ASSERT_TRUE(m_playback.SetVolume(300));
    EXPECT_EQ(300, m_playback.GetVolume());
    ASSERT_TRUE(m_playback.CloseSound());
    EXPECT_FALSE(m_playback.CloseSound());
    ASSERT_TRUE(Advance(0));
    const std::vector<int> states = m_log.States();
    EXPECT_EQ(std::vector<int>({State::kStateSoundOpened, State::kStateVolumeChanged, State::kStateSoundClosed}),
              std::vector<int>(states.end() - 3, states.end()));

    ASSERT_TRUE(m_playback.OpenSound());
    StartAt(kT0 + 100, true);
    EXPECT_FALSE(m_playback.IsOpenSound()) << "turning round closes the sound";
    EXPECT_FALSE(m_playback.OpenSound());
    EXPECT_EQ(Rewindcore::kErrorNoSound, LastError());
}

TEST_F(PlaybackCameraTest, ThePictureSizeIsThePlaybackStreamsTurnedAsAsked)
{
    unsigned int width = 0;
    unsigned int height = 0;
    EXPECT_FALSE(m_playback.GetPictureSize(width, height));
    StartAt(kT0 + 100);
    ASSERT_TRUE(m_playback.GetPictureSize(width, height));
    EXPECT_EQ(1920u, width);
    EXPECT_EQ(1080u, height);

    ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
    m_camera.Record().PlaybackStreamType = corvane::Stream::StreamType(1);
    ASSERT_TRUE(m_playback.SetParams(nullptr, &m_camera, Pointers(m_files)));
    StartAt(kT0 + 100);
    ASSERT_EQ(1, m_playback.Rotate(0));
    ASSERT_TRUE(m_playback.GetPictureSize(width, height));
    EXPECT_EQ(360u, width) << "the sub stream, a quarter turn";
    EXPECT_EQ(640u, height);
    EXPECT_EQ(0, m_playback.Rotate(3));
}

TEST_F(PlaybackCameraTest, ParametersNeedACameraAndRecordingsAndNewOnesStopThePlayback)
{
    EXPECT_FALSE(m_playback.SetParams(nullptr, nullptr, Pointers(m_files)));
    EXPECT_EQ(Rewindcore::kErrorBadArgument, LastError());
    EXPECT_FALSE(m_playback.SetParams(nullptr, &m_camera, {}));
    EXPECT_EQ(Rewindcore::kErrorBadArgument, LastError());
    EXPECT_TRUE(m_playback.IsEnable()) << "refused parameters keep the ones before";

    StartAt(kT0 + 100);
    const std::vector<CPlaybackFile*> onlyC{m_files[2].get()};
    ASSERT_TRUE(m_playback.SetParams(nullptr, &m_camera, onlyC));
    EXPECT_EQ(State::kStateStopped, m_log.States().back());
    StartAt(-1);
    EXPECT_EQ(kT0 + 1500, Osd());
    EXPECT_EQ(0, m_log.Params().back().iCurFileIndex) << "indexes into the new list";

    m_playback.DisableParams();
    EXPECT_EQ(State::kStateStopped, m_log.States().back());
    EXPECT_FALSE(m_playback.IsEnable());
    EXPECT_EQ(nullptr, m_playback.GetCurPlayFile());
}

TEST_F(PlaybackCameraTest, SmartPlayRunsInsideTheSmartFilesAndTellsWhichOne)
{
    std::vector<std::unique_ptr<CPlaybackFile>> smart;
    smart.push_back(std::make_unique<CPlaybackFile>(Rewindcore::PlaybackFileKind::VCA, "v1", kT0 + 200, kT0 + 210, 0));
    smart.push_back(std::make_unique<CPlaybackFile>(Rewindcore::PlaybackFileKind::VCA, "v2", kT0 + 950, kT0 + 960, 0));
    EXPECT_FALSE(m_playback.SetSmartPlayControlMode(true)) << "no smart files yet";
    ASSERT_TRUE(m_playback.SetSmartPlayControl(Pointers(smart)));
    ASSERT_TRUE(m_playback.SetSmartPlayControlMode(true));

    StartAt(kT0 + 100);
    ASSERT_TRUE(Advance(40));
    EXPECT_EQ(kT0 + 200, Osd()) << "play jumps to the first smart file";
    ASSERT_TRUE(Advance(10000));
    EXPECT_EQ(kT0 + 950, Osd()) << "and from its end to the next one, in the next record file";
    EXPECT_EQ(1, m_log.Params().back().iCurFileIndex);
    EXPECT_EQ(1, m_log.Params().back().iCurVCAFileIndex);

    ASSERT_TRUE(m_playback.SetPlaySmartFileIndex(0));
    EXPECT_EQ(kT0 + 200, Osd());
    EXPECT_FALSE(m_playback.SetPlaySmartFileIndex(5));

    ASSERT_TRUE(m_playback.SetSmartPlayControlMode(false));
    ASSERT_TRUE(m_playback.SetSmartPlayControlSpeed(0, 4));
    ASSERT_TRUE(Advance(10000));
    EXPECT_EQ(kT0 + 210, Osd()) << "normal speed inside the smart file";
    ASSERT_TRUE(Advance(1000));
    EXPECT_EQ(kT0 + 226, Osd()) << "sixteen times as fast outside it";
    EXPECT_FALSE(m_playback.SetSmartPlayControlSpeed(0, 5));
    m_playback.CancelSmartPlayControl();
    ASSERT_TRUE(Advance(1000));
    EXPECT_EQ(kT0 + 227, Osd());
}

TEST_F(PlaybackCameraTest, ManyPlaybacksStartAndStopTogetherFromSeveralThreads)
{
    // The real clock: the library thread steps the playbacks while the
    // threads below start, pause and stop them.
    Rewindcore::LibraryClock::SetDriven(false);
    simsite::ChannelMedia media = simsite::CSite::Instance()->Media().GetChannelMedia(kChannelGUID);
    media.connectDelayMs = 0;
    media.mainStream = {25, 64, 36, 256};
    ASSERT_TRUE(simsite::CSite::Instance()->Media().SetChannelMedia(kChannelGUID, media));

    constexpr int kThreads = 8;
    constexpr int kPlaybacksEach = 8;
    std::atomic<int> stopped{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < 3; ++round) {
                CPlaybackLog log;
                DrawLog drawn;
                std::vector<std::unique_ptr<Rewindcore::CPlaybackCamera>> playbacks;
                for (int p = 0; p < kPlaybacksEach; ++p) {
                    playbacks.push_back(std::make_unique<Rewindcore::CPlaybackCamera>());
                    playbacks.back()->RegisterObserver(&log);
                    playbacks.back()->RegisterDrawFun(&DrawLog::Draw, &drawn, 0);
                    playbacks.back()->SetParams(nullptr, &m_camera, Pointers(m_files));
                    playbacks.back()->StartSequencePlayback(From(kT0 + p));
                }
                for (auto& playback : playbacks) {
                    playback->Pause(true);
                    playback->Pause(false);
                    stopped += playback->StopPlayback(false, 0, 0) ? 1 : 0;
                }
                for (auto& playback : playbacks)
                    playback->SyncUnregisterObserver(&log);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(kThreads * kPlaybacksEach * 3, stopped.load());
}

}  // namespace playback_camera_test
