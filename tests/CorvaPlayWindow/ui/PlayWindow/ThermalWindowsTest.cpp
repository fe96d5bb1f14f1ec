// Sixteen video windows of thermal cameras at once: every frame's
// thermometry block arrives on the render threads, the manual rules' reports
// on the SDK's threads, the zoom drag's outline is drawn on the render
// threads, while rules are added and deleted and windows close. Under
// ThreadSanitizer this is the test of their crossings to the GUI thread.
// With CORVANE_THERMAL_SHOTS set to a folder, the windows' looks are saved there.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "CorvaGUIToolkit/ToolTip.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"
#include "StreamPlayWindowFixture.h"
#include "support/ShownTip.h"

namespace thermal_windows_test {

using stream_play_window_test::Action;
using stream_play_window_test::kConnectDelayMs;
using stream_play_window_test::Right;

constexpr int kWindows = 16;
constexpr int kLoginID = 7;
constexpr int kFrameMs = 40;
constexpr unsigned int kFirstID = 200;

class ThermalWindowsTest : public stream_play_window_test::StreamPlayWindowTest
{
protected:
    void SetUp() override
    {
        StreamPlayWindowTest::SetUp();
        simsite::CSite& site = *simsite::CSite::Instance();
        simsite::DeviceInfo recorder;
        recorder.guid = "THERM-REC";
        recorder.name = "Plant Recorder";
        recorder.loginID = kLoginID;
        for (int i = 0; i < kWindows; ++i) {
            const std::string guid = "TCAM-" + std::to_string(i + 1);
            recorder.channels.push_back({guid, i + 1, "Boiler " + std::to_string(i + 1)});
            recorder.channels.back().manualThermometry = true;
            simsite::ThermalChannelInfo thermal;
            thermal.channel = {"THERM-REC", i + 1};
            simsite::ThermalRegion area;
            area.outline = {{100, 150}, {450, 150}, {450, 600}, {100, 600}};
            area.minimum = 21.0f + i;
            area.maximum = 38.4f + i;
            area.average = 27.3f + i;
            area.difference = 17.4f;
            simsite::ThermalRegion point;
            point.kind = 3;
            point.outline = {{750, 300}};
            point.average = 44.2f;
            thermal.regions = {area, point};
            site.Thermal().SetChannel(thermal);
            corvane::CameraStruct record = live_view_test::CameraRecord(kFirstID + i, "Boiler", guid.c_str(), i + 1);
            record.UserID = kLoginID;
            m_host.cameras[kFirstID + i] = std::make_unique<live_view_test::CCamera>(record);
        }
        ASSERT_TRUE(site.AddDevice(recorder));
        m_users.granted.insert(Right::PTZControl);
    }

    void TearDown() override
    {
        for (std::unique_ptr<CStreamPlayWindow>& window : m_windows)
            window.reset();
        if (m_marb)
            Client()->UninitAlarmListener();
        m_marb.reset();
        StreamPlayWindowTest::TearDown();
    }

    // Window 0's camera as its device tells it: a channel that measures, so
    // the window offers manual thermometry.
    CStreamPlayWindow& OpenMeasuring()
    {
        m_marb = std::make_unique<DevicePlugins::CMarbDeviceManager>();
        Client()->InitAlarmListener(m_marb.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
        m_host.cameras[kFirstID]->Record().DeviceGUID = "THERM-REC";
        CStreamPlayWindow& window = Open(0, QSize(642, 482));
        Settle(kConnectDelayMs);
        // The bars show under the mouse, and only where the cursor is.
        QCursor::setPos(window.mapToGlobal(window.rect().center()));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&window, &enter);
        return window;
    }

    CStreamPlayWindow& Open(int i, QSize size = QSize(322, 242))
    {
        QList<Action> actions = {Action::ActionWindowPTZ, Action::ActionEZoom};
        QList<stream_play_window_test::PlaybackAction> playback;
        m_windows[i] = std::make_unique<CStreamPlayWindow>(actions, playback, &m_host, nullptr);
        m_windows[i]->resize(size);
        m_windows[i]->move(10 + (i % 4) * 330, 10 + (i / 4) * 250);
        m_windows[i]->show();
        EXPECT_TRUE(m_windows[i]->StartLiveView(kFirstID + i, Livecore::CBasePreview::kMainStream));
        return *m_windows[i];
    }

    static COnScreenPtzController& OnScreen(CStreamPlayWindow& window)
    {
        return *window.findChild<COnScreenPtzController*>();
    }

    static void Drag(CStreamPlayWindow& window, QPoint from, QPoint to, bool release = true)
    {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        if (release)
            QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    }

    std::size_t RuleCount(int i) const
    {
        return simsite::CSite::Instance()->Thermal().Rules({"THERM-REC", i + 1}).size();
    }

    std::unique_ptr<CStreamPlayWindow> m_windows[kWindows];
    std::unique_ptr<DevicePlugins::CMarbDeviceManager> m_marb;
};

TEST_F(ThermalWindowsTest, SixteenWindowsStreamWhileRulesComeAndGoAndWindowsClose)
{
    for (int i = 0; i < kWindows; ++i)
        Open(i);
    Settle(kConnectDelayMs);
    for (int i = 0; i < kWindows; ++i) {
        CStreamPlayWindow& window = *m_windows[i];
        window.SetEnableShowTherData(true);
        if (i % 2 == 0) {
            window.OnLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType(3),
                                                               true);
        } else {
            window.OnLiveViewActionTriggered(Action::ActionEZoom, 0, 0);
        }
    }
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < kWindows; ++i) {
            CStreamPlayWindow& window = *m_windows[i];
            if (i % 2 == 0) {
                // A region rule each round, and every other round one deleted again.
                Drag(window, QPoint(20 + 10 * round, 20), QPoint(80 + 10 * round, 90));
                if (round % 2 == 1)
                    simsite::CSite::Instance()->Thermal().DeleteRule({"THERM-REC", i + 1}, 1);
            } else {
                // The zoom drag's outline is drawn while the frames come.
                Drag(window, QPoint(30, 30), QPoint(120 + round, 100 + round), false);
            }
        }
        Settle(kFrameMs);
        for (int i = 1; i < kWindows; i += 2)
            QTest::mouseRelease(m_windows[i].get(), Qt::LeftButton, {}, QPoint(120 + round, 100 + round));
        simsite::CSite::Instance()->Thermal().Tick();
        QApplication::processEvents();
    }
    for (int i = 0; i < kWindows; i += 2)
        EXPECT_EQ(RuleCount(i), 3u) << "six added, three deleted, in window " << i;

    // The rules' reports reach every drawing window's controller.
    for (int i = 0; i < kWindows; i += 2) {
        QTRY_VERIFY_WITH_TIMEOUT(OnScreen(*m_windows[i]).ManualThermometryOutlines().size() == 3, 10000);
    }
    // Windows close one by one while the others stream on.
    for (int i = 0; i < kWindows; ++i) {
        m_windows[i].reset();
        Settle(kFrameMs);
    }
}

// The screenshots of the thermal and on-screen PTZ looks, for a look by eye.
TEST_F(ThermalWindowsTest, Looks)
{
    const QString folder = qEnvironmentVariable("CORVANE_THERMAL_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "CORVANE_THERMAL_SHOTS names no folder";
    const auto shoot = [&](CStreamPlayWindow& window, const QString& name, bool withCursor) {
        Settle(kFrameMs);
        QApplication::processEvents();
        const QRect area = window.frameGeometry().adjusted(-2, -2, 140, 100);
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                                    area.height());
        if (withCursor) {
            // The X server's own cursor is not in a grab: it is painted where the mouse is.
            QPainter painter(&shot);
            const QCursor cursor = window.cursor();
            const QPoint at = QCursor::pos() - area.topLeft() - cursor.hotSpot();
            painter.drawPixmap(at, cursor.pixmap());
        }
        EXPECT_TRUE(shot.save(QDir(folder).filePath(name))) << name.toStdString();
    };
    CStreamPlayWindow& window = OpenMeasuring();
    window.OnLiveViewActionTriggered(Action::ActionWindowPTZ, 0, 0);
    const QPoint upRight = window.mapToGlobal(QPoint(560, 60));
    QCursor::setPos(upRight);
    QMouseEvent hover(QEvent::MouseMove, QPoint(560, 60), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &hover);
    shoot(window, "video-window-ptz-region-cursor.png", true);

    window.OnLiveViewActionTriggered(Action::ActionEZoom, 0, 0);
    Drag(window, QPoint(160, 120), QPoint(430, 330), false);
    shoot(window, "video-window-zoom-drag.png", false);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(430, 330));
    window.OnLiveViewActionTriggered(Action::ActionEZoom, 0, 0);

    window.OnLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType(3), true);
    Drag(window, QPoint(380, 260), QPoint(560, 400));
    window.OnLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType(2), true);
    Drag(window, QPoint(200, 380), QPoint(200, 380));
    QTRY_VERIFY_WITH_TIMEOUT(OnScreen(window).ManualThermometryOutlines().size() == 2, 10000);
    shoot(window, "video-window-manual-thermometry-rules.png", false);

    // Out of thermometry drawing: electronic zoom opened and closed again.
    window.OnLiveViewActionTriggered(Action::ActionEZoom, 0, 0);
    window.OnLiveViewActionTriggered(Action::ActionEZoom, 0, 0);
    window.OnLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType(0), true);
    window.SetEnableShowTherData(true);
    Settle(kFrameMs);
    QApplication::processEvents();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(250, 200));
    shoot(window, "video-window-temperature-tip.png", false);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(250, 200));
}

}  // namespace thermal_windows_test
