// The video window's mouse inside the live picture: on-screen PTZ commands
// behind the PTZ right, the zoom drag's outline on the render thread, and
// thermometry on a thermal camera: read-outs on a press, rules drawn,
// refused at the camera's limit and deleted by a click.
#include <gtest/gtest.h>

#include <functional>

#include <QTest>

#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewToast.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "StreamPlayWindowFixture.h"
#include "libFoundry/Error.h"
#include "support/LogCapture.h"
#include "support/ShownTip.h"

namespace stream_play_window_input_test {

using stream_play_window_test::Action;
using stream_play_window_test::Right;
using stream_play_window_test::VisibleNotices;
using Ptz = CPTZControlWnd::PtzControlType;

const QList<Action> kThermalActions = {Action::ActionWindowPTZ, Action::ActionEZoom};

class StreamPlayWindowInputTest : public stream_play_window_test::StreamPlayWindowTest
{
protected:
    void SetUp() override
    {
        StreamPlayWindowTest::SetUp();
        // The Gate channel is a thermal camera with one measuring region.
        simsite::ThermalChannelInfo thermal;
        thermal.channel = {"REC-1", 1};
        simsite::ThermalRegion region;
        region.kind = 1;
        region.outline = {{100, 100}, {400, 100}, {400, 400}, {100, 400}};
        region.minimum = 20.04f;
        region.maximum = 35.06f;
        region.average = 27.5f;
        region.difference = 15;
        thermal.regions = {region};
        thermal.ruleLimit = 1;
        simsite::CSite::Instance()->Thermal().SetChannel(thermal);
        simsite::PTZChannelInfo ptz;
        ptz.channel = {"REC-1", 1};
        simsite::CSite::Instance()->PTZ().SetChannel(ptz);
        m_users.granted.insert(Right::PTZControl);
    }

    void TearDown() override
    {
        m_panel.reset();
        StreamPlayWindowTest::TearDown();
    }

    CStreamPlayWindow& LiveThermal()
    {
        CStreamPlayWindow& window = MakeWindow(kThermalActions);
        Live();
        m_panel = std::make_unique<CPTZControlWnd>(nullptr);
        m_panel->SetCamera(&Camera(stream_play_window_test::kGateID), std::string());
        m_panel->SetEnableControl(true);
        window.SetPtzControlWindow(m_panel.get());
        simsite::CSite::Instance()->ClearJournal();
        return window;
    }

    // The calls the camera's PTZ stream made, as "function:argument,...".
    static QStringList PtzCalls()
    {
        QStringList calls;
        for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetJournal()) {
            if (call.function.rfind("Livecore.PTZ.", 0) != 0)
                continue;
            QStringList arguments;
            for (std::size_t i = 1; i < call.arguments.size(); ++i)
                arguments << QString::fromStdString(call.arguments[i]);
            calls << QString::fromStdString(call.function.substr(13)) + QLatin1Char(':') + arguments.join(',');
        }
        simsite::CSite::Instance()->ClearJournal();
        return calls;
    }

    COnScreenPtzController& OnScreen() const { return *m_window->findChild<COnScreenPtzController*>(); }

    // A left-button drag in the window's coordinates (the picture starts at (1, 1)).
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &move);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, to);
    }

    static QString ToastText(const QWidget& window)
    {
        const CLiveViewToast* toast = CLiveViewToast::Of(&window);
        return toast ? toast->GetText() : QString();
    }

    std::unique_ptr<CPTZControlWnd> m_panel;
};

// Each command the window hands the panel reaches the camera's PTZ; a refused
// right stops it before, with a tip for every command but the stop half of a
// movement.
TEST_F(StreamPlayWindowInputTest, EveryOnScreenPtzCommandNeedsThePtzRight)
{
    CStreamPlayWindow& window = LiveThermal();
    struct Case
    {
        Ptz command;
        bool stop;
        bool tip;
        const char* sent;
        const char* what;
    } cases[] = {
        {Ptz::TiltUp, false, true, "Control:21,0,4", "a direction's start"},
        {Ptz::TiltUp, true, false, "Control:21,1,4", "a direction's stop"},
        {Ptz::ZoomIn, true, false, "Control:11,1,4", "a zoom's stop"},
        {Ptz::IrisClose, true, false, "Control:16,1,4", "an iris' stop"},
        {Ptz::UpLeft, true, false, "Control:25,1,4", "the last direction's stop"},
        {Ptz::Light, true, true, "Control:2,0,4", "the light is no movement: it toggles on"},
        {Ptz::AutoScan, true, true, "Control:29,0,4", "nor is auto scan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_users.granted.erase(Right::PTZControl);
        Dataloom::CInformationMgr().CloseAllNotices();
        window.PtzControl(c.command, c.stop, -1, -1, false);
        EXPECT_TRUE(PtzCalls().isEmpty()) << "refused before the panel";
        EXPECT_EQ(VisibleNotices().filter("no permission").size(), c.tip ? 1 : 0);
        m_users.granted.insert(Right::PTZControl);
        window.PtzControl(c.command, c.stop, -1, -1, false);
        EXPECT_EQ(PtzCalls(), QStringList{QString::fromLatin1(c.sent)});
    }
}

// The rectangles drawn in the picture move the camera as well.
TEST_F(StreamPlayWindowInputTest, ThePicturesRectanglesNeedThePtzRightToo)
{
    CStreamPlayWindow& window = LiveThermal();
    struct Case
    {
        const char* what;
        std::function<void()> send;
        const char* sent;
    } cases[] = {
        {"3D positioning", [&] { window.On3DPositionControl(0, 0, 254, 254); }, "SelZoomIn:0,0,254,254"},
        {"manual track", [&] { window.OnManualTrackControl(0.25f, 0.25f, 0.75f, 0.75f); },
         "ManualTrack:0.250000,0.250000,0.750000,0.750000,0"},
        {"ball linkage", [&] { window.OnBallLinkageControl(0.25f, 0.25f, 0.75f, 0.75f, 1); },
         "ManualTrack:0.250000,0.250000,0.750000,0.750000,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_users.granted.erase(Right::PTZControl);
        Dataloom::CInformationMgr().CloseAllNotices();
        c.send();
        EXPECT_TRUE(PtzCalls().isEmpty());
        EXPECT_EQ(VisibleNotices().filter("no permission").size(), 1);
        m_users.granted.insert(Right::PTZControl);
        c.send();
        EXPECT_EQ(PtzCalls(), QStringList{QString::fromLatin1(c.sent)});
    }
}

TEST_F(StreamPlayWindowInputTest, WindowPtzSendsTheRegionsDirectionsToThePanel)
{
    CStreamPlayWindow& window = LiveThermal();
    window.OnLiveViewActionTriggered(Action::ActionWindowPTZ, 0, 0);
    ASSERT_EQ(OnScreen().GetWindowPTZState(), COnScreenPtzController::WINDOW_PTZ_DIRECTION);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 10));
    // Up and left starts; the stop goes as tilt up's.
    EXPECT_EQ(PtzCalls(), (QStringList{QStringLiteral("Control:25,0,4"), QStringLiteral("Control:21,1,4")}));
}

TEST_F(StreamPlayWindowInputTest, AZoomDragIsOutlinedOnTheRenderThreadAndZoomsThePicture)
{
    CStreamPlayWindow& window = LiveThermal();
    window.OnLiveViewActionTriggered(Action::ActionEZoom, 0, 0);
    QSignalSpy zoomed(&OnScreen(), &COnScreenPtzController::SignalEZoomCtrl);
    corvane::test::LogCapture log;
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(101, 51));
    QMouseEvent move(QEvent::MouseMove, QPoint(301, 151), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    Settle(40);
    EXPECT_TRUE(log.Contains("RegisterDrawFun success"));
    EXPECT_TRUE(log.Contains("Draw3DPosAndEZoomRect")) << "a frame drew the outline";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(301, 151));
    ASSERT_EQ(zoomed.size(), 1);
    EXPECT_FLOAT_EQ(zoomed.at(0).at(0).toFloat(), 0.25f);
    EXPECT_FLOAT_EQ(zoomed.at(0).at(3).toFloat(), 0.75f);
}

TEST_F(StreamPlayWindowInputTest, APressShowsTheTemperatureThereOnlyWhileTheDisplayIsOn)
{
    CStreamPlayWindow& window = LiveThermal();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(101, 51));
    EXPECT_EQ(corvane::test::ShownTip(), nullptr) << "the display is off";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(101, 51));

    window.SetEnableShowTherData(true);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(101, 51));
    const QLabel* tip = corvane::test::ShownTip();
    ASSERT_NE(tip, nullptr);
    // 30 degrees at the top left, 10 more across and 5 more down the picture, to a tenth.
    EXPECT_EQ(tip->text(), "Current Temperature:33.8℃");
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(101, 51));

    window.SetEnableShowTherData(false);
    CorvaGUIToolkit::CToolTip::ShowText(QPoint(0, 0), QString(), nullptr);
    QTRY_COMPARE(corvane::test::ShownTip(), static_cast<QLabel*>(nullptr));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(201, 101));
    EXPECT_EQ(corvane::test::ShownTip(), nullptr) << "off again: no read-out";
}

TEST_F(StreamPlayWindowInputTest, WithoutAPointReadOutTheRegionUnderThePressIsShown)
{
    simsite::ThermalChannelInfo thermal = *simsite::CSite::Instance()->Thermal().Find({"REC-1", 1});
    thermal.pointReadouts = false;
    simsite::CSite::Instance()->Thermal().SetChannel(thermal);
    CStreamPlayWindow& window = LiveThermal();
    window.SetEnableShowTherData(true);
    Settle(40);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(101, 51));
    const QLabel* tip = corvane::test::ShownTip();
    ASSERT_NE(tip, nullptr) << "the region covers (40, 20) to (160, 80) of the 400 x 200 picture";
    EXPECT_EQ(tip->text(), QString("Average Temperature:27.5℃\nMaximum Temperature:35.1℃\n"
                                   "Minimum Temperature:20℃\nTemperature Difference:15℃"));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(101, 51));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(301, 151));
    QTRY_COMPARE(corvane::test::ShownTip(), static_cast<QLabel*>(nullptr));
}

TEST_F(StreamPlayWindowInputTest, RulesAreDrawnRefusedAtTheLimitAndDeletedByAClick)
{
    CStreamPlayWindow& window = LiveThermal();
    window.OnLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType(3), true);
    ASSERT_EQ(OnScreen().GetWindowPTZState(), COnScreenPtzController::WINDOW_PTZ_MANUALTHERMOMETRY);
    simsite::CThermalChannels& thermal = simsite::CSite::Instance()->Thermal();
    Drag(QPoint(51, 51), QPoint(151, 101));
    ASSERT_EQ(thermal.Rules({"REC-1", 1}).size(), 1u);
    const std::vector<std::pair<float, float>> corners = {{0.125f, 0.25f}, {0.375f, 0.25f}, {0.375f, 0.5f},
                                                          {0.125f, 0.5f}};
    EXPECT_EQ(thermal.Rules({"REC-1", 1})[0].points, corners);

    Drag(QPoint(201, 51), QPoint(301, 101));
    EXPECT_EQ(ToastText(window), "Reach Limited!") << "the camera keeps one rule";
    EXPECT_EQ(thermal.Rules({"REC-1", 1}).size(), 1u);

    // The camera's report of the rule reaches the window, then a cancel click deletes it.
    QTRY_VERIFY_WITH_TIMEOUT(OnScreen().ManualThermometryOutlines().contains(1), 10000);
    window.OnLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType(1), true);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(301, 151));
    EXPECT_EQ(thermal.Rules({"REC-1", 1}).size(), 1u) << "a click beside the rule deletes nothing";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(301, 151));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(101, 71));
    EXPECT_TRUE(thermal.Rules({"REC-1", 1}).empty());
    EXPECT_EQ(OnScreen().GetManualTherCancelID(), 1);
}

TEST_F(StreamPlayWindowInputTest, ARefusedRuleTellsTheDevicesCodeAndHostsDeleteRulesByRecord)
{
    CStreamPlayWindow& window = LiveThermal();
    window.OnLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType(2), true);
    simsite::CSite::Instance()->ScriptOutcome("NVX_SetSTDConfig", simsite::Outcome::Failure(99));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(41, 41));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(41, 41));
    EXPECT_EQ(ToastText(window), "Setting Rule failed 99.");
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(41, 41));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(41, 41));
    simsite::CThermalChannels& thermal = simsite::CSite::Instance()->Thermal();
    ASSERT_EQ(thermal.Rules({"REC-1", 1}).size(), 1u);

    NVX_SDK_MANUAL_THERMOMETRY record;
    record.struRuleInfo.byRuleID = 1;
    EXPECT_FALSE(window.DeleteManualTherData(nullptr, record));
    ASSERT_TRUE(window.DeleteManualTherData(&Camera(stream_play_window_test::kGateID), record));
    EXPECT_TRUE(thermal.Rules({"REC-1", 1}).empty());
    EXPECT_EQ(record.dwSize, sizeof(record)) << "sent as a whole record";
    EXPECT_EQ(record.struRuleInfo.byEnable, 0);
    EXPECT_FALSE(window.DeleteManualTherData(&Camera(stream_play_window_test::kGateID), record)) << "gone already";
    EXPECT_EQ(Foundry::Error::GetLastError().source, Foundry::Error::kSourceNetSDK);
}

}  // namespace stream_play_window_input_test
