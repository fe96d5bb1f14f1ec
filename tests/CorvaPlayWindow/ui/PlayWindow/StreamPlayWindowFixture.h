#pragma once

// What the video window's tests share: a recorder of the simulated site with
// two channels that stream and hold recordings, both library clocks driven,
// the client controller over a logged-in operator whose rights a test takes
// away, a host that resolves camera IDs and, when a test asks, the host's
// instant-playback times. The operator and host are the live-view
// controller's test ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewPlaybackPlugin.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBarSupportTimeSlider.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/Livecore.h"
#include "Livecore/RenderClock.h"
#include "Rewindcore/LibraryClock.h"
#include "SimulatedSite/Site.h"
#include "controller/LiveView/LiveViewControllerFixture.h"

namespace stream_play_window_test {

using Action = CLiveViewMenuMgr::LiveViewActionType;
using PlaybackAction = CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType;
using live_view_test::kConnectDelayMs;
using live_view_test::kDeskID;
using live_view_test::kGateID;
using live_view_test::VisibleNotices;
using Right = corvane::Permission::Type;

// 2023-11-14 22:13:20 UTC; the device clock stands an hour later.
constexpr std::int64_t kT0 = 1700000000;

// The host's instant-playback times.
class CPlaybackTimes : public CLiveViewPlaybackPlugin
{
public:
    std::int64_t GetPlaybackBeginTime() const override { return begin; }
    std::int64_t GetPlaybackEndTime() const override { return end; }
    std::int64_t GetPlaybackReferenceTime() const override { return reference; }

    std::int64_t begin = kT0;
    std::int64_t end = kT0 + 1800;
    std::int64_t reference = kT0 + 130;
};

// The rights of the window's device controls and of playback.
inline std::set<Right> DeviceControlRights()
{
    return {Right::AlarmHostControllerConfig, Right::AccessControllerConfig, Right::CameraConfig,
            Right::RemotePlayback};
}

// The mouse moves onto the window: the cursor comes from where it rested to
// the window's middle, and the window hears it enter. A bare enter under a
// cursor that has not moved since the window showed is the window appearing
// under it, which shows no bars.
inline void MouseEnters(QWidget& window)
{
    QPoint target = window.mapToGlobal(window.rect().center());
    if (target == QCursor::pos())
        target += QPoint(1, 1);
    QCursor::setPos(target);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&window, &enter);
}

class StreamPlayWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(live_view_test::ResetToRecorder());
        simsite::CSite& site = *simsite::CSite::Instance();
        simsite::ChannelMedia media = live_view_test::RecorderMedia();
        media.recordings = {{kT0, kT0 + 600, simsite::kScheduleRecord, simsite::kDVRFile, false, "a"},
                            {kT0 + 900, kT0 + 1500, simsite::kMotionRecord, simsite::kDVRFile, false, "b"}};
        site.Media().SetDefault(media);
        site.Media().SetClock([] { return (kT0 + 3600) * std::int64_t(1000); });
        Livecore::RenderClock::SetDriven(true);
        Rewindcore::LibraryClock::SetDriven(true);
        ASSERT_TRUE(m_dir.isValid());
        Livecore::SetSaveFolders(Livecore::SaveFolders{m_dir.filePath("snapshots").toStdString(),
                                                       m_dir.filePath("records").toStdString(), false});

        const std::set<Right> deviceRights = DeviceControlRights();
        m_users.granted.insert(deviceRights.begin(), deviceRights.end());
        Client()->InitController(&m_system, &m_localData, nullptr, nullptr);
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        CorvaGUIToolkit::CDialogScript::Clear();

        using live_view_test::CameraRecord;
        m_host.cameras[kGateID] = std::make_unique<live_view_test::CCamera>(CameraRecord(kGateID, "Gate", "CAM-1", 1));
        m_host.cameras[kDeskID] = std::make_unique<live_view_test::CCamera>(CameraRecord(kDeskID, "Desk", "CAM-2", 2));
    }

    void TearDown() override
    {
        m_window.reset();
        Settle(0);
        Livecore::RenderClock::SetDriven(false);
        Rewindcore::LibraryClock::SetDriven(false);
        Livecore::SetSaveFolders(std::nullopt);
        Client()->UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CDialogScript::Clear();
        simsite::CSite::Instance()->Reset();
    }

    static CPublicClientController* Client()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    // A shown window of the size with the actions; the host's playback times
    // when withTimes.
    CStreamPlayWindow& MakeWindow(QList<Action> liveActions, QList<PlaybackAction> playbackActions = {},
                                  bool withTimes = false, QSize size = QSize(402, 202))
    {
        m_window =
            std::make_unique<CStreamPlayWindow>(liveActions, playbackActions, &m_host, withTimes ? &m_times : nullptr);
        m_window->resize(size);
        m_window->show();
        return *m_window;
    }

    // Both libraries' work up to the time, then everything they sent to the
    // GUI thread, with what that sends on.
    static void Settle(int milliseconds)
    {
        ASSERT_TRUE(Livecore::RenderClock::Advance(milliseconds));
        ASSERT_TRUE(Rewindcore::LibraryClock::Advance(milliseconds));
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents();
    }

    // Live view of the camera, past its connect delay.
    void Live(unsigned int cameraID = kGateID)
    {
        ASSERT_TRUE(m_window->StartLiveView(cameraID, Livecore::CBasePreview::kMainStream));
        Settle(kConnectDelayMs);
    }

    live_view_test::CCamera& Camera(unsigned int id) { return *m_host.cameras.at(id); }

    template <class T>
    T* Part(const char* objectName = nullptr) const
    {
        return objectName ? m_window->findChild<T*>(QLatin1String(objectName)) : m_window->findChild<T*>();
    }
    QLabel* LiveSurface() const { return Part<QLabel>("m_pLiveViewWindow"); }
    CLiveViewEventTip* Tip() const { return Part<CLiveViewEventTip>("m_pLiveViewEventTip"); }
    // What the tip shows, line by line, as plain text: it reads rich text.
    QStringList TipLines() const
    {
        QTextDocument document;
        document.setHtml(Tip()->text());
        return document.toPlainText().split(QLatin1Char('\n'));
    }
    CStreamPlayStateBar* StateBar() const { return Part<CStreamPlayStateBar>("Windows_m_pStateBar"); }
    CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider* ToolBar() const
    {
        return Part<CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider>();
    }
    CorvaPlayWindow::CInstantPlaybackDisplayWnd* PlaybackWindow() const
    {
        return Part<CorvaPlayWindow::CInstantPlaybackDisplayWnd>();
    }

    // Whether the state bar shows the label of a state.
    bool StateShown(const char* labelName) const
    {
        const QLabel* label = StateBar()->findChild<QLabel*>(QLatin1String(labelName));
        return label && !label->isHidden();
    }

    QTemporaryDir m_dir;
    live_view_test::CLogStore m_log;
    live_view_test::CUsers m_users{m_log.operations};
    live_view_test::CSystem m_system{m_users};
    live_view_test::CLocalData m_localData{&m_log};
    live_view_test::CHost m_host;
    CPlaybackTimes m_times;
    std::unique_ptr<CStreamPlayWindow> m_window;
};

}  // namespace stream_play_window_test
