#include "Livecore/BasePreview.h"

#include "Avlink/AvlinkRecords.h"
#include "Livecore/Livecore.h"
#include "Livecore/PreviewObserver.h"
#include "Livecore/RenderClock.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "SiteFrames/FrameFile.h"
#include "libFoundry/Error.h"
#include "tests/platform/Rewindcore/SiteCamera.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace livecore_preview_test {

using Livecore::CBasePreview;
using Livecore::CPreviewObserver;
using State = CPreviewObserver::State;

constexpr int kConnectDelayMs = 300;
constexpr int kFrameMs = 40;  // 25 frames a second

// The client's preview with its source set in code, instead of from a camera.
class CTestPreview : public CBasePreview
{
public:
    void Bind(const std::string& channelGUID, const std::string& streamKey = std::string())
    {
        Livecore::PreviewSource source;
        source.uCameraID = 7;
        source.strCameraName = "Main Door";
        source.strChannelGUID = channelGUID;
        source.iChannelNo = 1;
        source.strStreamKey = streamKey;
        SetSource(source);
    }
};

// Keeps every state told, and whether one came on the calling thread.
class CStates : public CPreviewObserver
{
public:
    void UpdatePreviewState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.push_back(param);
        m_bOnCallerThread = m_bOnCallerThread || std::this_thread::get_id() == m_caller;
    }

    std::vector<int> States() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int> states;
        for (const Param& param : m_params)
            states.push_back(param.state);
        return states;
    }
    std::vector<Param> Params() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_params;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.clear();
    }
    bool OnCallerThread() const { return m_bOnCallerThread; }

private:
    const std::thread::id m_caller = std::this_thread::get_id();
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
    std::atomic<bool> m_bOnCallerThread{false};
};

struct Drawn
{
    std::atomic<int> calls{0};
    std::atomic<int> width{0};
};

void CountDraw(int /*port*/, void* painter, void* user)
{
    Drawn& drawn = *static_cast<Drawn*>(user);
    drawn.width = static_cast<QPainter*>(painter)->device()->width();
    ++drawn.calls;
}

class PreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        simsite::DeviceInfo device;
        device.guid = "REC-1";
        device.name = "Lobby Recorder";
        device.loginID = 1;
        device.channels = {{"CAM-1", 1, "Main Door"}, {"CAM-2", 2, "Desk"}};
        ASSERT_TRUE(site.AddDevice(device));
        simsite::ChannelMedia media;
        media.mainStream = {25, 320, 180, 512};
        media.subStream = {10, 160, 90, 128};
        media.connectDelayMs = kConnectDelayMs;
        site.Media().SetDefault(media);
        Livecore::RenderClock::SetDriven(true);
        ASSERT_TRUE(m_dir.isValid());
        Livecore::SetSaveFolders(Livecore::SaveFolders{Folder("snapshots"), Folder("records"), false});
        m_window.resize(160, 90);
        m_window.show();
        m_preview.Bind("CAM-1");
        ASSERT_TRUE(m_preview.RegisterObserver(&m_states));
    }

    void TearDown() override
    {
        m_preview.StopPreview();
        m_preview.SyncUnregisterObserver(&m_states);
        Livecore::RenderClock::SetDriven(false);
        Livecore::SetSaveFolders(std::nullopt);
        simsite::CSite::Instance()->Reset();
    }

    std::string Folder(const char* name) const { return m_dir.filePath(name).toStdString(); }
    void* Window() { return reinterpret_cast<void*>(m_window.winId()); }

    // Started and past its connect delay: 0 and 12 told.
    void Started()
    {
        ASSERT_TRUE(m_preview.StartPreview(Window(), CBasePreview::kMainStream));
        ASSERT_TRUE(Livecore::RenderClock::Advance(kConnectDelayMs));
        ASSERT_EQ(m_states.States(), std::vector<int>({State::kStarted, State::kPictureSize}));
        m_states.Clear();
    }

    QTemporaryDir m_dir;
    QWidget m_window;
    CStates m_states;
    CTestPreview m_preview;
};

TEST_F(PreviewTest, StatesComeFromTheRenderThreadInOrderAndNoneAfterTheStop)
{
    Drawn drawn;
    ASSERT_TRUE(m_preview.RegisterDrawFun(CountDraw, &drawn));
    ASSERT_TRUE(m_preview.StartPreview(Window(), CBasePreview::kMainStream));
    EXPECT_TRUE(m_preview.IsPreview());
    ASSERT_TRUE(Livecore::RenderClock::Advance(kConnectDelayMs - 1));
    EXPECT_TRUE(m_states.States().empty()) << "nothing before the connect delay";
    unsigned int width = 0, height = 0;
    EXPECT_FALSE(m_preview.GetPictureSize(width, height));

    ASSERT_TRUE(Livecore::RenderClock::Advance(1));
    EXPECT_EQ(m_states.States(), std::vector<int>({State::kStarted, State::kPictureSize}));
    ASSERT_TRUE(m_preview.GetPictureSize(width, height));
    EXPECT_EQ(QSize(width, height), QSize(320, 180));

    const int afterStart = drawn.calls;
    ASSERT_TRUE(Livecore::RenderClock::Advance(10 * kFrameMs));
    EXPECT_EQ(drawn.calls - afterStart, 10) << "one frame every tick of the stream's rate";
    EXPECT_EQ(drawn.width, 160) << "drawn in the window's pixels";

    ASSERT_TRUE(m_preview.StopPreview());
    EXPECT_FALSE(m_preview.IsPreview());
    EXPECT_EQ(m_states.States().back(), State::kStopped);
    const std::size_t told = m_states.States().size();
    const int painted = drawn.calls;
    ASSERT_TRUE(Livecore::RenderClock::Advance(10 * kFrameMs));
    EXPECT_EQ(m_states.States().size(), told) << "no state after the stop returned";
    EXPECT_EQ(drawn.calls, painted) << "no drawing after the stop returned";
    EXPECT_FALSE(m_states.OnCallerThread()) << "states come from the render thread";
    EXPECT_FALSE(m_preview.StopPreview()) << "nothing left to stop";
}

TEST_F(PreviewTest, TheSurfaceFillsTheWindowUntilTheStop)
{
    Started();
    const auto surfaces = [this] { return m_window.findChildren<QWidget*>(QStringLiteral("AvlinkVideoSurface")); };
    ASSERT_EQ(surfaces().size(), 1);
    EXPECT_EQ(surfaces().front()->geometry(), m_window.rect());
    m_window.resize(200, 100);
    EXPECT_EQ(surfaces().front()->size(), QSize(200, 100)) << "it follows the window's size";
    ASSERT_TRUE(Livecore::RenderClock::Advance(kFrameMs));
    QCoreApplication::processEvents();
    m_preview.StopPreview();
    EXPECT_TRUE(surfaces().isEmpty());
}

TEST_F(PreviewTest, TheSiteDrivesTheConnection)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    Started();

    ASSERT_TRUE(site.SetElementOnline("CAM-1", false));
    ASSERT_TRUE(Livecore::RenderClock::Advance(kFrameMs));
    ASSERT_TRUE(Livecore::RenderClock::Advance(3000));
    const std::vector<CPreviewObserver::Param> lost = m_states.Params();
    ASSERT_EQ(lost.size(), 2u) << "a lost stream tells every attempt";
    for (const CPreviewObserver::Param& param : lost) {
        EXPECT_EQ(param.state, State::kStreamLost);
        EXPECT_EQ(param.iErrorModule, Livecore::kErrorModuleSDK);
        EXPECT_EQ(param.iErrorCode, Livecore::kErrorChannelOffline);
        EXPECT_EQ(param.uCameraID, 7u);
    }
    m_states.Clear();
    ASSERT_TRUE(site.SetElementOnline("CAM-1", true));
    ASSERT_TRUE(Livecore::RenderClock::Advance(3000));
    EXPECT_EQ(m_states.States(), std::vector<int>({State::kReconnected}));
}

TEST_F(PreviewTest, AStreamThatCannotConnectSaysSoOnceAndStartsWhenItCan)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.ScriptOutcome("Livecore.Connect", simsite::Outcome::Failure(42));
    ASSERT_TRUE(m_preview.StartPreview(Window(), CBasePreview::kMainStream));
    ASSERT_TRUE(Livecore::RenderClock::Advance(kConnectDelayMs));
    ASSERT_EQ(m_states.Params().size(), 1u);
    EXPECT_EQ(m_states.Params()[0].state, State::kConnectionStopped);
    EXPECT_EQ(m_states.Params()[0].iErrorCode, 42);
    ASSERT_TRUE(Livecore::RenderClock::Advance(3000));
    EXPECT_EQ(m_states.States(), std::vector<int>({State::kConnectionStopped, State::kStarted, State::kPictureSize}));
    m_preview.StopPreview();

    struct Refusal
    {
        const char* what;
        std::string channel;
        std::int32_t code;
    };
    for (const Refusal& refusal : {Refusal{"a channel the site lacks", "CAM-9", Livecore::kErrorUnknownChannel},
                                   Refusal{"a disabled channel", "CAM-2", Livecore::kErrorChannelOffline}}) {
        site.SetElementEnabled("CAM-2", false);
        m_states.Clear();
        m_preview.Bind(refusal.channel);
        ASSERT_TRUE(m_preview.StartPreview(Window(), CBasePreview::kMainStream));
        ASSERT_TRUE(Livecore::RenderClock::Advance(kConnectDelayMs + 2 * 3000));
        ASSERT_EQ(m_states.Params().size(), 1u) << refusal.what;
        EXPECT_EQ(m_states.Params()[0].state, State::kConnectionStopped) << refusal.what;
        EXPECT_EQ(m_states.Params()[0].iErrorCode, refusal.code) << refusal.what;
        m_preview.StopPreview();
    }

    site.ScriptOutcome("StartPreview", simsite::Outcome::Failure(17));
    EXPECT_FALSE(m_preview.StartPreview(Window(), CBasePreview::kMainStream));
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{1, 17}));
    EXPECT_FALSE(m_preview.StartPreview(nullptr, CBasePreview::kMainStream));
    EXPECT_EQ(Foundry::Error::GetLastError().code, Livecore::kErrorNoWindow);
}

TEST_F(PreviewTest, AnEncryptedStreamNeedsTheDevicesKey)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    simsite::DeviceInfo cloud;
    cloud.guid = "CLOUD-1";
    cloud.name = "Cloud Camera";
    cloud.family = simsite::DeviceFamily::Cloud;
    cloud.encrypted = true;
    cloud.streamKey = "ABCDEF";
    cloud.channels = {{"CLOUD-CAM", 1, "Yard"}};
    ASSERT_TRUE(site.AddDevice(cloud));

    struct KeyCase
    {
        std::string key;
        std::vector<int> states;
    };
    for (const KeyCase& test : {KeyCase{"WRONG", {State::kStreamEncrypted}},
                                KeyCase{"ABCDEF", {State::kStarted, State::kPictureSize}}}) {
        m_states.Clear();
        m_preview.Bind("CLOUD-CAM", test.key);
        ASSERT_TRUE(m_preview.StartPreview(Window(), CBasePreview::kCloudMainStream));
        ASSERT_TRUE(Livecore::RenderClock::Advance(kConnectDelayMs + 3000));
        EXPECT_EQ(m_states.States(), test.states) << test.key;
        m_preview.StopPreview();
    }
}

// The client keeps a cloud camera by its cloud channel ID alone: after a
// restart the camera has no channel GUID, and its stream is found by the ID.
TEST_F(PreviewTest, TheDemoSitesCloudCameraStreamsAsTheClientLoadsIt)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    const std::optional<simsite::DeviceInfo> device = site.FindDeviceByGUIDOrName("Reception Cloud Camera");
    ASSERT_TRUE(device);
    ASSERT_EQ(device->channels.size(), 1u);
    corvane::CameraStruct record;
    record.CameraID = 1;
    record.CameraName = "Reception Cloud Camera";
    record.ChannelID = static_cast<std::uint32_t>(device->channels.front().id);
    record.DeviceCategory = corvane::Device::CloudDevice;
    record.StreamKey = device->streamKey;
    rewindcore_site::CSiteCamera camera(record);

    Livecore::CPreviewICamera preview;
    ASSERT_TRUE(preview.RegisterObserver(&m_states));
    preview.SetParam(&camera);
    ASSERT_TRUE(preview.StartPreview(Window(), CBasePreview::kCloudMainStream));
    ASSERT_TRUE(Livecore::RenderClock::Advance(3000));
    EXPECT_EQ(m_states.States(), std::vector<int>({State::kStarted, State::kPictureSize}));
    preview.StopPreview();
    preview.SyncUnregisterObserver(&m_states);

    m_states.Clear();
    record.ChannelID = 4099;
    rewindcore_site::CSiteCamera unknown(record);
    ASSERT_TRUE(preview.RegisterObserver(&m_states));
    preview.SetParam(&unknown);
    ASSERT_TRUE(preview.StartPreview(Window(), CBasePreview::kCloudMainStream));
    ASSERT_TRUE(Livecore::RenderClock::Advance(3000));
    ASSERT_EQ(m_states.Params().size(), 1u) << "a cloud channel the site lacks";
    EXPECT_EQ(m_states.Params()[0].iErrorCode, Livecore::kErrorUnknownChannel);
    preview.StopPreview();
    preview.SyncUnregisterObserver(&m_states);
}

TEST_F(PreviewTest, SnapshotsAreNewPictureFilesOfTheStream)
{
    EXPECT_FALSE(m_preview.Snapshot()) << "no preview";
    ASSERT_TRUE(m_preview.StartPreview(Window(), CBasePreview::kMainStream));
    EXPECT_FALSE(m_preview.Snapshot()) << "no picture yet";
    EXPECT_EQ(Foundry::Error::GetLastError().code, Livecore::kErrorNoPicture);
    ASSERT_TRUE(Livecore::RenderClock::Advance(kConnectDelayMs + kFrameMs));

    struct Kind
    {
        bool bmp;
        QByteArray format;
    };
    std::vector<std::string> paths;
    for (const Kind& kind : {Kind{false, "jpeg"}, Kind{true, "bmp"}, Kind{false, "jpeg"}}) {
        Livecore::SetSaveFolders(Livecore::SaveFolders{Folder("snapshots"), Folder("records"), kind.bmp});
        ASSERT_TRUE(m_preview.Snapshot());
        const std::string path = m_preview.GetLastSnapshotPath();
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), kind.format) << path;
        EXPECT_EQ(reader.size(), QSize(320, 180)) << "the stream's size";
        paths.push_back(path);
    }
    EXPECT_NE(paths[0], paths[2]) << "a later snapshot never takes an earlier one's file";
    m_preview.SetLastSnapshotPath("/elsewhere/renamed.jpg");
    EXPECT_EQ(m_preview.GetLastSnapshotPath(), "/elsewhere/renamed.jpg");
}

TEST_F(PreviewTest, ARecordingIsAFileOfTimedPicturesFinishedAtTheStop)
{
    EXPECT_FALSE(m_preview.StartRecord());
    Started();
    ASSERT_TRUE(m_preview.StartRecord());
    EXPECT_TRUE(m_preview.IsRecord());
    ASSERT_TRUE(Livecore::RenderClock::Advance(10 * kFrameMs));
    ASSERT_TRUE(m_preview.StopRecord());
    EXPECT_FALSE(m_preview.StopRecord()) << "nothing recording";
    ASSERT_TRUE(Livecore::RenderClock::Advance(0));
    const std::vector<CPreviewObserver::Param> told = m_states.Params();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].state, State::kRecordStarted);
    EXPECT_EQ(told[1].state, State::kRecordStopped);
    EXPECT_EQ(told[2].state, State::kRecordFileFinished);
    const std::string path = told[2].strText;
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).dir().path().toStdString(), Folder("records"));
    // The client inserts the recording's times before the last "_": the name
    // holds none of its own, or the start would stand in it twice.
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).fileName().toStdString(), "Main Door_0001.mp4");

    simsite::CFrameFileReader reader;
    ASSERT_TRUE(reader.Open(path));
    ASSERT_EQ(reader.Frames().size(), 11u) << "the opening picture and one every tick";
    for (std::size_t i = 0; i < reader.Frames().size(); ++i) {
        QByteArray bytes = reader.ReadPicture(i);
        QBuffer buffer(&bytes);
        QImageReader picture(&buffer);
        EXPECT_EQ(picture.read().size(), QSize(320, 180)) << i;
        if (i > 0) {
            EXPECT_GE(reader.Frames()[i].timeMs, reader.Frames()[i - 1].timeMs);
        }
    }

    m_states.Clear();
    ASSERT_TRUE(m_preview.StartRecord());
    ASSERT_TRUE(m_preview.OpenSound());
    ASSERT_TRUE(m_preview.StopPreview());
    EXPECT_EQ(m_states.States(), std::vector<int>({State::kRecordStarted, State::kSoundOn, State::kRecordStopped,
                                                   State::kRecordFileFinished, State::kSoundOff, State::kStopped}));
}

TEST_F(PreviewTest, AFunctionRemovedIsNeverCalledAgain)
{
    Drawn drawn;
    Started();
    ASSERT_TRUE(m_preview.RegisterDrawFun(CountDraw, &drawn));
    ASSERT_TRUE(Livecore::RenderClock::Advance(kFrameMs));
    EXPECT_EQ(drawn.calls, 1);
    ASSERT_TRUE(m_preview.RegisterDrawFun(nullptr, &drawn));
    ASSERT_TRUE(m_preview.SyncUnregisterObserver(&m_states));
    EXPECT_FALSE(m_preview.SyncUnregisterObserver(&m_states));
    ASSERT_TRUE(Livecore::RenderClock::Advance(5 * kFrameMs));
    m_preview.StopPreview();
    EXPECT_EQ(drawn.calls, 1);
    EXPECT_TRUE(m_states.States().empty());
}

// An observer that stops its own preview from inside its call.
class CStopOnStart : public CStates
{
public:
    explicit CStopOnStart(CBasePreview& preview) : m_preview(preview) {}
    void UpdatePreviewState(const Param& param) override
    {
        CStates::UpdatePreviewState(param);
        if (param.state == State::kStarted)
            m_preview.StopPreview();
    }

private:
    CBasePreview& m_preview;
};

TEST_F(PreviewTest, APreviewStoppedFromItsOwnCallEndsCleanly)
{
    CStopOnStart stopper(m_preview);
    m_preview.SyncUnregisterObserver(&m_states);
    ASSERT_TRUE(m_preview.RegisterObserver(&stopper));
    ASSERT_TRUE(m_preview.StartPreview(Window(), CBasePreview::kMainStream));
    ASSERT_TRUE(Livecore::RenderClock::Advance(kConnectDelayMs + 5 * kFrameMs));
    EXPECT_EQ(stopper.States(), std::vector<int>({State::kStarted, State::kStopped}));
    EXPECT_FALSE(m_preview.IsPreview());
    QCoreApplication::processEvents();
    m_preview.SyncUnregisterObserver(&stopper);
}

TEST_F(PreviewTest, StartsAndStopsFromManyThreadsEndEveryStreamOnce)
{
    constexpr int kPreviews = 64;
    constexpr int kThreads = 4;
    constexpr int kRounds = 3;
    std::vector<std::unique_ptr<CTestPreview>> previews;
    std::vector<std::unique_ptr<CStates>> observers;
    for (int i = 0; i < kPreviews; ++i) {
        previews.push_back(std::make_unique<CTestPreview>());
        observers.push_back(std::make_unique<CStates>());
        previews.back()->Bind(i % 2 ? "CAM-1" : "CAM-2");
        previews.back()->RegisterObserver(observers.back().get());
    }
    void* const window = Window();
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                for (int i = t; i < kPreviews; i += kThreads)
                    previews[i]->StartPreview(window, CBasePreview::kSubStream);
                for (int i = t; i < kPreviews; i += kThreads)
                    previews[i]->StopPreview();
            }
            --running;
        });
    }
    // The render threads live by the driven clock meanwhile.
    while (running > 0)
        ASSERT_TRUE(Livecore::RenderClock::Advance(kConnectDelayMs / 2));
    for (std::thread& thread : threads)
        thread.join();
    QCoreApplication::processEvents();

    for (int i = 0; i < kPreviews; ++i) {
        const std::vector<int> states = observers[i]->States();
        EXPECT_EQ(std::count(states.begin(), states.end(), State::kStopped), kRounds) << i;
        EXPECT_EQ(states.back(), State::kStopped) << i;
        previews[i]->SyncUnregisterObserver(observers[i].get());
    }
    EXPECT_TRUE(m_window.findChildren<QWidget*>(QStringLiteral("AvlinkVideoSurface")).isEmpty())
        << "every surface placed from another thread is gone again";
}

}  // namespace livecore_preview_test
