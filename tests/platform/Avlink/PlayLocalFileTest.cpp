#include "Avlink/PlayLocalFile.h"

#include "Avlink/PlayClock.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SiteFrames/FrameFile.h"
#include "SiteFrames/FramePainter.h"
#include "libFoundry/Error.h"
#include "support/LogCapture.h"
#include "support/VideoClip.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>

#include <atomic>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace play_local_file_test {

// 2024-05-01 12:00:00 UTC.
constexpr std::int64_t kStartMs = 1714564800000;

class PlayLocalFileTest : public ::testing::Test
{
protected:
    // The clock stands, so the file stays at its first picture.
    void SetUp() override
    {
        Avlink::PlayClock::SetDriven(true);
        simsite::CFrameFileWriter writer;
        ASSERT_TRUE(writer.Create(Path("Main Door_20240501120000.mjv")));
        for (int i = 0; i < 3; ++i) {
            simsite::FrameInfo frame;
            frame.cameraName = "Main Door";
            frame.frameNumber = i;
            frame.deviceTimeMs = kStartMs + 1500 * i;
            frame.width = 200;
            frame.height = 100;
            QImage picture;
            simsite::PaintFrame(picture, frame);
            ASSERT_TRUE(writer.Append(frame.deviceTimeMs, picture));
        }
    }

    void TearDown() override
    {
        m_player.StopPlay();
        Avlink::PlayClock::SetDriven(false);
    }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
    Avlink::CPlayLocalFile m_player;
};

TEST_F(PlayLocalFileTest, ARecordedFileTellsItsTimesAndGivesItsCover)
{
    ASSERT_TRUE(m_player.StartPlay(Path("Main Door_20240501120000.mjv"), nullptr, ""));
    std::time_t begin = 0, end = 0;
    ASSERT_TRUE(m_player.GetFileTime(begin, end));
    EXPECT_EQ(begin, kStartMs / 1000);
    EXPECT_EQ(end, kStartMs / 1000 + 3);
    EXPECT_EQ(m_player.GetOSDTime(), begin) << "it opens at its first picture";

    const std::string cover = Path("cover.jpg");
    ASSERT_TRUE(m_player.SnapshotByCBFunc(cover, 0));
    QImageReader reader(QString::fromStdString(cover));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(200, 100));

    corvane::test::LogCapture log;
    EXPECT_FALSE(m_player.SnapshotByCBFunc(cover, 0)) << "a cover never replaces a file";
    EXPECT_EQ(Foundry::Error::GetLastError().code, Avlink::kErrorFileWrite);
    EXPECT_TRUE(m_player.StopPlay());
    EXPECT_FALSE(m_player.GetFileTime(begin, end));
    EXPECT_EQ(m_player.GetOSDTime(), -1);
}

TEST_F(PlayLocalFileTest, AFileOfAnotherKindIsNotPlayed)
{
    corvane::test::LogCapture log;
    QFile other(m_dir.filePath("other.mp4"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a video of the site");
    other.close();
    for (const char* name : {"other.mp4", "missing.mjv"}) {
        EXPECT_FALSE(m_player.StartPlay(Path(name), nullptr, "")) << name;
        EXPECT_EQ(Foundry::Error::GetLastError().code, Avlink::kErrorFileOpen) << name;
        EXPECT_FALSE(m_player.IsPlay());
    }
}

}  // namespace play_local_file_test

namespace play_local_file_clock_test {

using Avlink::CPlayLocalFile;
using Avlink::StateType;

// The states a playback told, from its thread.
class CStateLog : public Avlink::CPlayLocalFileObserver
{
public:
    void UpdateLocalPlaybackState(StateType state) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(state);
    }

    // The states told since the last call.
    std::vector<StateType> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_states, {});
    }

private:
    std::mutex m_mutex;
    std::vector<StateType> m_states;
};

// A clip of 20 pictures 500 ms apart (10 s long) played on the driven clock.
class PlayLocalFileClockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avlink::PlayClock::SetDriven(true);
        ASSERT_TRUE(corvane::test::WriteVideoClip(Path("cam1.mp4"), 20, 500));
        m_player.RegisterObserver(&m_states);
    }

    void TearDown() override
    {
        m_player.StopPlay();
        Avlink::PlayClock::SetDriven(false);
    }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    bool Start()
    {
        const bool started = m_player.StartPlay(Path("cam1.mp4"), nullptr, "");
        Avlink::PlayClock::Advance(0);
        m_states.Take();
        return started;
    }

    QTemporaryDir m_dir;
    CStateLog m_states;
    CPlayLocalFile m_player;
};

TEST_F(PlayLocalFileClockTest, AClipPlaysOnTheClockToItsEndAndStops)
{
    ASSERT_TRUE(m_player.StartPlay(Path("cam1.mp4"), nullptr, ""));
    ASSERT_TRUE(Avlink::PlayClock::Advance(0));
    EXPECT_EQ(m_states.Take(), std::vector<StateType>{Avlink::kStateStartPlay});
    EXPECT_EQ(m_player.GetRecordTime(), 10);
    EXPECT_EQ(m_player.GetPlayedTime(), 0);
    const std::time_t first = m_player.GetOSDTime();
    EXPECT_EQ(first, corvane::test::ClipStartMs() / 1000);

    ASSERT_TRUE(Avlink::PlayClock::Advance(1000));
    EXPECT_EQ(m_player.GetPlayedTime(), 1);
    EXPECT_EQ(m_player.GetPlayPos(), 10);
    EXPECT_EQ(m_player.GetOSDTime(), first + 1) << "the picture follows the clock";
    EXPECT_TRUE(m_states.Take().empty());

    ASSERT_TRUE(Avlink::PlayClock::Advance(9000));
    EXPECT_EQ(m_states.Take(), std::vector<StateType>{Avlink::kStatePlayEnd});
    EXPECT_EQ(m_player.GetPlayedTime(), 10);
    EXPECT_TRUE(m_player.IsPlay()) << "the end is told; stopping is the caller's";
    EXPECT_TRUE(m_player.StopPlay());
    EXPECT_EQ(m_states.Take(), std::vector<StateType>{Avlink::kStateStopPlay}) << "told before StopPlay returns";
    EXPECT_FALSE(m_player.IsPlay());
}

// A device clock that stood while it recorded gives pictures of one time: no
// length to count a position in, so the clip plays as one picture does.
TEST_F(PlayLocalFileClockTest, AClipWhosePicturesAllCarryOneTimePlaysAsOnePicture)
{
    ASSERT_TRUE(corvane::test::WriteVideoClip(Path("still.mp4"), 3, 0));
    corvane::test::LogCapture log;
    ASSERT_TRUE(m_player.StartPlay(Path("still.mp4"), nullptr, ""));
    EXPECT_TRUE(log.Contains("all carry one time; they play as one picture.")) << log.Text();
    EXPECT_EQ(m_player.GetPlayPos(), 0);
    EXPECT_EQ(m_player.GetRecordTime(), 1);
    ASSERT_TRUE(Avlink::PlayClock::Advance(500));
    EXPECT_EQ(m_player.GetPlayPos(), 50);
    EXPECT_EQ(m_player.GetOSDTime(), corvane::test::ClipStartMs() / 1000);
    ASSERT_TRUE(m_player.SetPlayPos(99));
    EXPECT_EQ(m_player.GetPlayPos(), 99);
    ASSERT_TRUE(Avlink::PlayClock::Advance(1000));
    EXPECT_EQ(m_states.Take(), (std::vector<StateType>{Avlink::kStateStartPlay, Avlink::kStatePlayEnd}));
    EXPECT_EQ(m_player.GetPlayPos(), Avlink::CPlayLocalFile::kPosRange);
}

const struct SpeedCase
{
    const char* shows;
    int steps;  // Fast() calls, Slow() for negative
    std::int64_t advanceMs;
    int playedSeconds;
} kSpeeds[] = {
    {"1/8x plays one second in eight", -3, 8000, 1}, {"1/2x plays one second in two", -1, 2000, 1},
    {"1x plays one second in one", 0, 1000, 1},      {"4x plays four seconds in one", 2, 1000, 4},
    {"8x plays eight seconds in one", 3, 1000, 8},
};

TEST_F(PlayLocalFileClockTest, EachSpeedOfTheLadderMovesThePictureBy2ToItsPower)
{
    for (const SpeedCase& speed : kSpeeds) {
        ASSERT_TRUE(Start()) << speed.shows;
        for (int i = 0; i < std::abs(speed.steps); ++i)
            ASSERT_TRUE(speed.steps > 0 ? m_player.Fast() : m_player.Slow()) << speed.shows;
        EXPECT_EQ(m_player.GetPlaySpeed(), speed.steps) << speed.shows;
        ASSERT_TRUE(Avlink::PlayClock::Advance(speed.advanceMs));
        EXPECT_EQ(m_player.GetPlayedTime(), speed.playedSeconds) << speed.shows;
        const std::vector<StateType> told = m_states.Take();
        EXPECT_EQ(told.size(), static_cast<std::size_t>(std::abs(speed.steps))) << speed.shows;
        for (StateType state : told)
            EXPECT_EQ(state, speed.steps > 0 ? Avlink::kStateFast : Avlink::kStateSlow) << speed.shows;
    }
    EXPECT_FALSE(m_player.Fast()) << "8x is the ladder's top";
    EXPECT_EQ(Foundry::Error::GetLastError().code, Avlink::kErrorParameter);
    ASSERT_TRUE(m_player.Normal());
    EXPECT_EQ(m_player.GetPlaySpeed(), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(m_player.Slow());
    EXPECT_FALSE(m_player.Slow()) << "1/8x is the ladder's foot";
}

TEST_F(PlayLocalFileClockTest, PauseHoldsThePictureAndFrameStepsOnePictureAtATime)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Avlink::PlayClock::Advance(1000));
    ASSERT_TRUE(m_player.Pause(true));
    ASSERT_TRUE(Avlink::PlayClock::Advance(3000));
    EXPECT_TRUE(m_player.IsPause());
    EXPECT_EQ(m_player.GetPlayedTime(), 1) << "paused time stands";
    ASSERT_TRUE(m_player.Pause(false));
    ASSERT_TRUE(Avlink::PlayClock::Advance(1000));
    EXPECT_EQ(m_player.GetPlayedTime(), 2);

    ASSERT_TRUE(m_player.Fast());
    const std::time_t before = m_player.GetOSDTime();
    ASSERT_TRUE(m_player.Frame());
    ASSERT_TRUE(m_player.Frame());
    ASSERT_TRUE(Avlink::PlayClock::Advance(5000));
    EXPECT_TRUE(m_player.IsFrame());
    EXPECT_EQ(m_player.GetOSDTime(), before + 1) << "two pictures of 500 ms, and no more while stepping";
    EXPECT_EQ(m_player.GetPlaySpeed(), 0) << "stepping is at normal speed";
    EXPECT_EQ(m_states.Take(), (std::vector<StateType>{Avlink::kStatePause, Avlink::kStateResume, Avlink::kStateFast,
                                                       Avlink::kStateFrame, Avlink::kStateFrame}));

    ASSERT_TRUE(m_player.Normal());
    ASSERT_TRUE(Avlink::PlayClock::Advance(1000));
    EXPECT_FALSE(m_player.IsFrame());
    EXPECT_EQ(m_player.GetOSDTime(), before + 2) << "plays on from the picture stepped to";
    EXPECT_EQ(m_states.Take(), std::vector<StateType>{Avlink::kStateNormal});

    ASSERT_TRUE(m_player.SetPlayPos(90));  // the last picture but one
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(m_player.Frame());
    ASSERT_TRUE(Avlink::PlayClock::Advance(0));
    EXPECT_EQ(m_states.Take(), (std::vector<StateType>{Avlink::kStateFrame, Avlink::kStatePlayEnd}))
        << "a step past the last picture ends the file";
}

TEST_F(PlayLocalFileClockTest, ASeekIsTakenWithinTheFileOnly)
{
    EXPECT_FALSE(m_player.SetPlayPos(50)) << "nothing plays";
    ASSERT_TRUE(Start());
    for (int refused : {-1, CPlayLocalFile::kPosRange, 1000})
        EXPECT_FALSE(m_player.SetPlayPos(refused)) << refused;
    ASSERT_TRUE(m_player.SetPlayPos(50));
    EXPECT_EQ(m_player.GetPlayedTime(), 5);
    EXPECT_EQ(m_player.GetPlayPos(), 50);
    ASSERT_TRUE(Avlink::PlayClock::Advance(2000));
    EXPECT_EQ(m_player.GetPlayPos(), 70);
}

const struct RegionCase
{
    const char* shows;
    float left, top, right, bottom;
    bool taken;
} kRegions[] = {
    {"zeros are the whole picture", 0, 0, 0, 0, true},
    {"the zoom frame's restore is the whole picture", 1, 1, 0, 0, true},
    {"a quarter inside", 0.25f, 0.25f, 0.75f, 0.75f, true},
    {"the whole as fractions", 0, 0, 1, 1, true},
    {"no width", 0.5f, 0.2f, 0.5f, 0.6f, false},
    {"turned round", 0.75f, 0.75f, 0.25f, 0.25f, false},
    {"left of the picture", -0.1f, 0, 0.5f, 0.5f, false},
    {"past its right edge", 0, 0, 1.1f, 1, false},
};

TEST_F(PlayLocalFileClockTest, ARegionIsTakenWithinThePictureOnly)
{
    EXPECT_FALSE(m_player.SetDisplayRegion(0, 0, 0, 0)) << "nothing plays";
    ASSERT_TRUE(Start());
    for (const RegionCase& region : kRegions)
        EXPECT_EQ(m_player.SetDisplayRegion(region.left, region.top, region.right, region.bottom), region.taken)
            << region.shows;
}

TEST_F(PlayLocalFileClockTest, SoundOpensOnlyForAClipThatHasIt)
{
    ASSERT_TRUE(Start());
    EXPECT_FALSE(m_player.OpenSound());
    EXPECT_EQ(Foundry::Error::GetLastError().code, Avlink::kErrorNoSound);
    EXPECT_FALSE(m_player.IsSoundOpen());
    EXPECT_TRUE(m_player.SetVolume(500));
    EXPECT_EQ(m_player.GetVolume(), 100) << "kept within 0 to 100";

    QFile sound(m_dir.filePath("cam1.wav"));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_player.OpenSound());
    EXPECT_TRUE(m_player.IsSoundOpen());
    ASSERT_TRUE(m_player.CloseSound());
    ASSERT_TRUE(Avlink::PlayClock::Advance(0));
    EXPECT_EQ(m_states.Take(), (std::vector<StateType>{Avlink::kStateOpenSound, Avlink::kStateCloseSound}));
}

// What the draw callback saw, from the playback's thread.
struct DrawLog
{
    std::atomic<int> calls{0};
    std::atomic<int> port{0};
    std::atomic<int> width{0};
};

void RecordDraw(int port, void* context, void* user)
{
    auto* log = static_cast<DrawLog*>(user);
    log->port = port;
    log->width = static_cast<QPainter*>(context)->device()->width();
    ++log->calls;
}

TEST_F(PlayLocalFileClockTest, PicturesAreDrawnIntoTheWindowAndHandedToTheDrawCallback)
{
    QWidget window;
    window.resize(352, 288);
    window.show();
    ASSERT_TRUE(m_player.StartPlay(Path("cam1.mp4"), reinterpret_cast<void*>(window.winId()), ""));
    DrawLog draws;
    ASSERT_TRUE(m_player.RegisterDrawFun(RecordDraw, &draws));
    ASSERT_TRUE(m_player.RefreshPlay());
    ASSERT_TRUE(Avlink::PlayClock::Advance(1000));
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(draws.calls.load(), 1);
    EXPECT_NE(draws.port.load(), 0);
    EXPECT_EQ(draws.width.load(), 352) << "the context paints over the picture";
    EXPECT_EQ(window.findChildren<QWidget*>("AvlinkVideoSurface").size(), 1);

    ASSERT_TRUE(m_player.StopPlay());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(window.findChildren<QWidget*>("AvlinkVideoSurface").isEmpty());
}

TEST_F(PlayLocalFileClockTest, NothingIsToldOnceTheObserverIsGone)
{
    ASSERT_TRUE(Start());
    m_player.AsyncUnregisterObserver(&m_states);
    ASSERT_TRUE(m_player.Pause(true));
    ASSERT_TRUE(m_player.StopPlay());
    EXPECT_TRUE(m_states.Take().empty());
}

// Frame files damaged in the ways a disk or an interrupted copy leaves them.
void WriteFrames(const QString& path, const QByteArray& header,
                 const std::vector<std::pair<qint64, QByteArray>>& frames)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header);
    for (const auto& [timeMs, picture] : frames) {
        QByteArray entry(12, '\0');
        qToLittleEndian<qint64>(timeMs, entry.data());
        qToLittleEndian<quint32>(static_cast<quint32>(picture.size()), entry.data() + 8);
        file.write(entry + picture);
    }
}

TEST_F(PlayLocalFileClockTest, ADamagedClipIsLoggedAndNothingPlays)
{
    constexpr qint64 kLeastMs = std::numeric_limits<qint64>::min();
    constexpr qint64 kGreatestMs = std::numeric_limits<qint64>::max();
    QFile good(m_dir.filePath("cam1.mp4"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    simsite::CFrameFileReader reader;
    ASSERT_TRUE(reader.Open(Path("cam1.mp4")));
    const QByteArray picture = reader.ReadPicture(0);
    const struct
    {
        const char* name;
        QByteArray header;
        std::vector<std::pair<qint64, QByteArray>> frames;
    } damaged[] = {
        {"no-pictures.mp4", "CVFRAME1", {}},
        {"wrong-header.mp4", "CVFRAME9", {{1000, picture}}},
        {"times-back.mp4", "CVFRAME1", {{5000, picture}, {4000, picture}}},
        {"times-past-a-day.mp4", "CVFRAME1", {{0, picture}, {25LL * 3600 * 1000, picture}}},
        // Their difference passes both ends of the 64-bit range.
        {"times-from-the-greatest-to-the-least.mp4",
         "CVFRAME1",
         {{kGreatestMs - 10, picture}, {kLeastMs + 100, picture}}},
        {"times-from-the-least-to-the-greatest.mp4", "CVFRAME1", {{kLeastMs, picture}, {kGreatestMs, picture}}},
        {"no-picture.mp4", "CVFRAME1", {{1000, QByteArray(64, 'x')}}},
    };
    for (const auto& file : damaged) {
        WriteFrames(m_dir.filePath(file.name), file.header, file.frames);
        corvane::test::LogCapture log;
        EXPECT_FALSE(m_player.StartPlay(Path(file.name), nullptr, "")) << file.name;
        EXPECT_TRUE(log.Contains("cannot be played")) << file.name;
        EXPECT_EQ(Foundry::Error::GetLastError().code, Avlink::kErrorFileOpen) << file.name;
        EXPECT_FALSE(m_player.IsPlay()) << file.name;
    }
    QFile cut(m_dir.filePath("cut.mp4"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.left(whole.size() / 2));
    cut.close();
    EXPECT_TRUE(m_player.StartPlay(Path("cut.mp4"), nullptr, "")) << "a cut file plays the pictures before the cut";
    ASSERT_TRUE(Avlink::PlayClock::Advance(0));
    EXPECT_EQ(m_states.Take(), std::vector<StateType>{Avlink::kStateStartPlay});
}

}  // namespace play_local_file_clock_test
