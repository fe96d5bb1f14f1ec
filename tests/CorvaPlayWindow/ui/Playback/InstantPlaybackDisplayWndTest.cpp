// Instant playback in its display window over a simulated recorder channel:
// the record search, the start at the start position and the first picture,
// each failure told to the video window once. The playback library's clock is
// driven; its notices reach the GUI thread queued and are delivered here with
// sendPostedEvents.
#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Rewindcore/PlaybackFile.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "platform/Rewindcore/RewindcoreSite.h"
#include "support/SignalLog.h"

namespace instant_playback_display_wnd_test {

using namespace rewindcore_site;
using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using CorvaPlayWindow::CInstantPlaybackController;
using CorvaPlayWindow::CInstantPlaybackDisplayWnd;
using CorvaPlayWindow::PlaybackMenuParam;
using Signals = std::vector<std::string>;

const char kSearchCall[] = "Rewindcore.SearchRecordFiles";

// What the video window hears from its instant playback display.
class CWindowLog : public corvane::test::SignalLog
{
public:
    explicit CWindowLog(CInstantPlaybackDisplayWnd& window)
    {
        Watch(window, &CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed, "failed");
        Watch(window, &CInstantPlaybackDisplayWnd::SignalPlaybackStarted, "started");
        Watch(window, &CInstantPlaybackDisplayWnd::SignalPlaybackStopped, "stopped");
        Watch(window, &CInstantPlaybackDisplayWnd::SignalSoundChanged,
              [](bool open) { return std::string(open ? "sound on" : "sound off"); });
        Watch(window, &CInstantPlaybackDisplayWnd::SignalSoundValueChanged,
              [](uint volume) { return "volume " + std::to_string(volume); });
    }
};

// A logged-in operator with every right, the recorder channel of
// Recordings(), and a shown instant playback display with its menu.
class InstantPlaybackDisplayWndTest : public CRewindcoreSiteTest
{
protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        m_operator.everyRight = true;
        Client()->InitController(&m_system, &m_localData, nullptr, nullptr);
        Information()->ClearEventList();
        m_menu.CreateMenu({PlaybackMenuParam::ReversePlay, PlaybackMenuParam::SequencePlay, PlaybackMenuParam::Pause,
                           PlaybackMenuParam::Stop, PlaybackMenuParam::Fast, PlaybackMenuParam::Slow,
                           PlaybackMenuParam::Sound, PlaybackMenuParam::Preview});
        m_window = std::make_unique<CInstantPlaybackDisplayWnd>(&m_menu, nullptr);
        m_window->resize(320, 180);
        m_window->show();
        m_log = std::make_unique<CWindowLog>(*m_window);
    }

    void TearDown() override
    {
        m_log.reset();
        m_window.reset();
        Settle(0);
        Information()->CloseAllNotices();
        Information()->ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        CRewindcoreSiteTest::TearDown();
    }

    static CPublicClientController* Client()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    static void Settle(std::int64_t milliseconds)
    {
        ASSERT_TRUE(Advance(milliseconds));
        QApplication::sendPostedEvents();
    }

    CInstantPlaybackController& Controller() const
    {
        auto* controller = qobject_cast<CInstantPlaybackController*>(m_window->GetDisplayController());
        EXPECT_NE(nullptr, controller);
        return *controller;
    }

    // Asks for the playback and lets the search answer and the stream connect.
    void PlayFrom(std::time_t begin, std::time_t end, std::time_t start)
    {
        ASSERT_TRUE(m_window->StartInstantPlayback(&m_camera, begin, end, start));
        Settle(kConnectDelayMs);
        Settle(kConnectDelayMs);
    }

    // Whether the window shows a picture: more than one colour in it. While
    // playing, the window's own painting is off and the library paints past
    // it; a grab goes through Qt's painting, so it is let through for it.
    bool ShowsAPicture() const
    {
        const bool updates = m_window->updatesEnabled();
        m_window->setUpdatesEnabled(true);
        const QImage shot = m_window->grab().toImage();
        m_window->setUpdatesEnabled(updates);
        for (int y = 0; y < shot.height(); y += 4) {
            for (int x = 0; x < shot.width(); x += 4) {
                if (shot.pixel(x, y) != shot.pixel(0, 0))
                    return true;
            }
        }
        return false;
    }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_logStore;
    CLocalRecords m_localData{&m_logStore};
    CorvaPlayWindow::CPlaybackMenuManager m_menu{nullptr};
    std::unique_ptr<CInstantPlaybackDisplayWnd> m_window;
    std::unique_ptr<CWindowLog> m_log;
};

TEST_F(InstantPlaybackDisplayWndTest, SearchesThenPlaysFromTheStartPositionUntilTheFirstPicture)
{
    bool filesFound = false;
    QObject context;
    QObject::connect(&Controller(), &CInstantPlaybackController::SignalSearchFileSucc, &context,
                     [&] { filesFound = true; });
    ASSERT_TRUE(m_window->StartInstantPlayback(&m_camera, kT0, kT0 + 1800, kT0 + 100));
    EXPECT_TRUE(Controller().IsSearching());
    EXPECT_FALSE(m_window->IsInstantPlayback()) << "only searching yet";
    EXPECT_TRUE(m_log->Take().empty());
    EXPECT_FALSE(ShowsAPicture());

    Settle(kConnectDelayMs);
    EXPECT_TRUE(filesFound);
    EXPECT_FALSE(Controller().IsSearching());
    std::vector<Rewindcore::CPlaybackFile*> files;
    Controller().GetPlaybackCameraFiles(files);
    ASSERT_EQ(3u, files.size()) << "the time bar's recordings";
    EXPECT_EQ("a", files[0]->GetFileName());
    EXPECT_TRUE(m_window->IsInstantPlayback()) << "started at once, the stream still connecting";
    EXPECT_TRUE(m_log->Take().empty());

    Settle(kConnectDelayMs);
    EXPECT_EQ(Signals({"started"}), m_log->Take());
    EXPECT_EQ(kT0 + 100, Controller().GetOSDTime()) << "the first picture is the start position's";
    EXPECT_EQ(0, m_window->GetPlaybackSpeed());
    unsigned int width = 0;
    unsigned int height = 0;
    ASSERT_TRUE(m_window->GetPictureSize(width, height));
    EXPECT_EQ(1920u, width);
    EXPECT_EQ(1080u, height);
    EXPECT_TRUE(ShowsAPicture());
    EXPECT_FALSE(m_window->IsClips());
    EXPECT_TRUE(Information()->GetEventList().isEmpty());

    const std::vector<simsite::SdkCall> starts =
        simsite::CSite::Instance()->GetCalls("Rewindcore.StartSequencePlayback");
    ASSERT_EQ(1u, starts.size());
    EXPECT_EQ(std::to_string(kT0 + 100), starts[0].arguments[1]);
}

TEST_F(InstantPlaybackDisplayWndTest, EveryFailureBeforeTheFirstPictureIsToldOnceAndLeavesTheWindowReady)
{
    struct Case
    {
        const char* name;
        std::function<void()> before;                             // before the request
        std::function<void(CInstantPlaybackDisplayWnd&)> during;  // while the search runs
        std::time_t begin;
        std::time_t end;
        bool accepted;
        int errorBoxes;
    };
    const Case cases[] = {
        {"search refused",
         [] { simsite::CSite::Instance()->ScriptOutcome(kSearchCall, simsite::Outcome::Failure(23)); },
         [](CInstantPlaybackDisplayWnd&) {}, kT0, kT0 + 1800, false, 1},
        {"channel offline", [] {},
         [](CInstantPlaybackDisplayWnd&) { simsite::CSite::Instance()->SetElementOnline(kChannelGUID, false); }, kT0,
         kT0 + 1800, true, 1},
        {"search interrupted", [] {}, [](CInstantPlaybackDisplayWnd& window) { window.StopInstantPlayback(); }, kT0,
         kT0 + 1800, true, 0},
        {"no recording in the range: parameters refused", [] {}, [](CInstantPlaybackDisplayWnd&) {}, kT0 + 620,
         kT0 + 880, true, 1},
        {"parameters refused by the library",
         [] { simsite::CSite::Instance()->ScriptOutcome("Rewindcore.SetParams", simsite::Outcome::Failure(23)); },
         [](CInstantPlaybackDisplayWnd&) {}, kT0, kT0 + 1800, true, 1},
        {"playback right refused", [this] { m_operator.refused.insert(corvane::Permission::Type(7)); },
         [](CInstantPlaybackDisplayWnd&) {}, kT0, kT0 + 1800, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRewindcoreSiteTest::SetUp();  // a whole site again for every case
        m_operator.refused.clear();
        Information()->ClearEventList();
        m_logStore.operations.clear();

        c.before();
        EXPECT_EQ(c.accepted, m_window->StartInstantPlayback(&m_camera, c.begin, c.end, c.begin));
        c.during(*m_window);
        Settle(kConnectDelayMs);
        Settle(kConnectDelayMs);
        EXPECT_EQ(Signals({"failed"}), m_log->Take()) << "told once";
        EXPECT_FALSE(m_window->IsInstantPlayback());
        EXPECT_FALSE(Controller().IsPlayback());
        EXPECT_EQ(c.errorBoxes, Information()->GetEventList().size())
            << Information()->GetEventList().join('|').toStdString();
        EXPECT_TRUE(m_logStore.operations.empty()) << "nothing played, nothing logged";

        // The window is ready for the next request, as the video window
        // makes it after a failure.
        m_window->StopInstantPlayback();
        simsite::CSite::Instance()->SetElementOnline(kChannelGUID, true);
        m_operator.refused.clear();
        Settle(0);
        m_log->Take();
        PlayFrom(kT0, kT0 + 1800, kT0 + 100);
        EXPECT_EQ(Signals({"started"}), m_log->Take());
        m_window->StopInstantPlayback();
        Settle(0);
        m_log->Take();
    }
}

TEST_F(InstantPlaybackDisplayWndTest, WithoutACameraNothingIsSearchedAndTheFailureIsToldOnce)
{
    EXPECT_FALSE(m_window->StartInstantPlayback(nullptr, kT0, kT0 + 1800, kT0));
    EXPECT_EQ(Signals({"failed"}), m_log->Take());
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls(kSearchCall).empty());
}

TEST_F(InstantPlaybackDisplayWndTest, ASecondRequestStopsThePlaybackAndSearchesTheNewRange)
{
    PlayFrom(kT0, kT0 + 600, kT0 + 100);
    ASSERT_EQ(Signals({"started"}), m_log->Take());

    ASSERT_TRUE(m_window->StartInstantPlayback(&m_camera, kT0 + 900, kT0 + 1800, kT0 + 1000));
    EXPECT_FALSE(Controller().IsPlayback()) << "the running playback stopped first";
    std::vector<Rewindcore::CPlaybackFile*> files{nullptr};
    Controller().GetPlaybackCameraFiles(files);
    EXPECT_TRUE(files.empty()) << "the previous files are gone";
    Settle(kConnectDelayMs);
    Settle(kConnectDelayMs);
    EXPECT_EQ(Signals({"stopped", "started"}), m_log->Take());
    EXPECT_EQ(kT0 + 1000, Controller().GetOSDTime());
    Controller().GetPlaybackCameraFiles(files);
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("b", files[0]->GetFileName());
}

TEST_F(InstantPlaybackDisplayWndTest, ARequestWhileTheLastOneStillSearchesPlaysOnlyTheNewRange)
{
    ASSERT_TRUE(m_window->StartInstantPlayback(&m_camera, kT0, kT0 + 600, kT0 + 100));
    Settle(kConnectDelayMs / 2);
    ASSERT_TRUE(m_window->StartInstantPlayback(&m_camera, kT0 + 900, kT0 + 1800, kT0 + 1000));
    Settle(kConnectDelayMs);
    Settle(kConnectDelayMs);
    EXPECT_EQ(Signals({"started"}), m_log->Take()) << "the abandoned search is not told as failed";
    EXPECT_EQ(kT0 + 1000, Controller().GetOSDTime());
}

TEST_F(InstantPlaybackDisplayWndTest, SoundChangesReachTheVideoWindow)
{
    PlayFrom(kT0, kT0 + 1800, kT0 + 100);
    m_log->Take();
    ASSERT_TRUE(m_window->OpenSound());
    ASSERT_TRUE(m_window->SetVolume(40));
    Settle(0);
    EXPECT_TRUE(m_window->IsOpenSound());
    m_window->CloseSound();
    Settle(0);
    EXPECT_EQ(Signals({"sound on", "volume 40", "sound off"}), m_log->Take());
}

TEST_F(InstantPlaybackDisplayWndTest, TheMenusRequestsActOnThePlayback)
{
    PlayFrom(kT0, kT0 + 1800, kT0 + 100);
    m_log->Take();
    QAction* pause = m_menu.GetAction(PlaybackMenuParam::Pause);
    ASSERT_NE(nullptr, pause);
    pause->trigger();
    Settle(0);
    EXPECT_TRUE(Controller().IsPause());
    m_menu.GetAction(PlaybackMenuParam::SequencePlay)->trigger();
    Settle(0);
    EXPECT_FALSE(Controller().IsPause());
    m_menu.GetAction(PlaybackMenuParam::Fast)->trigger();
    Settle(0);
    EXPECT_EQ(1, m_window->GetPlaybackSpeed());
    m_menu.GetAction(PlaybackMenuParam::Stop)->trigger();
    Settle(0);
    EXPECT_FALSE(m_window->IsInstantPlayback());
    EXPECT_EQ(Signals({"stopped"}), m_log->Take());
}

// A zoom drag's outline goes to the playback to be painted into the picture,
// and is taken away when the drag ends.
TEST_F(InstantPlaybackDisplayWndTest, TheZoomsDragOutlineIsHandedToThePlayback)
{
    PlayFrom(kT0, kT0 + 1800, kT0 + 100);
    ASSERT_TRUE(m_window->OpenDraw(CorvaPlayWindow::CAbstractDrawDelegate::DigitalZoom));
    simsite::CSite::Instance()->ClearJournal();
    const auto mouse = [this](QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &event);
    };
    mouse(QEvent::MouseButtonPress, {40, 30});
    mouse(QEvent::MouseMove, {200, 150});
    mouse(QEvent::MouseButtonRelease, {200, 150});
    std::vector<std::string> shapes;
    for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetCalls("Rewindcore.SetRegion"))
        shapes.push_back(call.arguments.at(0));
    EXPECT_EQ(shapes, std::vector<std::string>({"1", "0"})) << "the outline while dragging, none after";
}

TEST_F(InstantPlaybackDisplayWndTest, StoppingFreesTheCloudSessionOfACloudCameraOnly)
{
    PlayFrom(kT0, kT0 + 1800, kT0 + 100);
    EXPECT_TRUE(Controller().GetSkyletSession().empty()) << "a recorder's camera has none";
    m_window->StopInstantPlayback();

    m_camera.Record().DeviceCategory = corvane::Device::CloudDevice;
    PlayFrom(kT0, kT0 + 1800, kT0 + 100);
    EXPECT_FALSE(Controller().GetSkyletSession().empty());
    m_window->StopInstantPlayback();
    EXPECT_TRUE(Controller().GetSkyletSession().empty());
    EXPECT_TRUE(Controller().GetCameraSearchFile()->GetSkyletSession().empty());
}

TEST_F(InstantPlaybackDisplayWndTest, AnInstantPlaybackHasNoTagFiles)
{
    PlayFrom(kT0, kT0 + 1800, kT0 + 100);
    Rewindcore::CLabelFile kept(1, "kept", kT0);
    std::vector<Rewindcore::CPlaybackFile*> tags{&kept};
    Controller().GetPlaybackTagFiles(tags);
    EXPECT_EQ(1u, tags.size());
}

TEST_F(InstantPlaybackDisplayWndTest, DeletingTheWindowWhileItSearchesOrPlaysTellsNothingMore)
{
    ASSERT_TRUE(m_window->StartInstantPlayback(&m_camera, kT0, kT0 + 1800, kT0 + 100));
    Settle(kConnectDelayMs / 2);
    m_window.reset();
    Settle(kConnectDelayMs * 2);
    EXPECT_TRUE(m_log->Take().empty()) << "an interrupted search is not told by a window that is gone";

    m_window = std::make_unique<CInstantPlaybackDisplayWnd>(&m_menu, nullptr);
    m_window->show();
    m_log = std::make_unique<CWindowLog>(*m_window);
    PlayFrom(kT0, kT0 + 1800, kT0 + 100);
    ASSERT_EQ(Signals({"started"}), m_log->Take());
    ASSERT_TRUE(Advance(40));  // a picture on its way
    m_window.reset();
    Settle(kConnectDelayMs);
    EXPECT_TRUE(m_log->Take().empty()) << "the stop is not told by a window that is gone";
}

}  // namespace instant_playback_display_wnd_test
