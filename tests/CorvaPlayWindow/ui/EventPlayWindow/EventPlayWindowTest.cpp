// The event play window over a simulated camera: live view started and
// stopped as an event page does it, each logged once; the stream failing,
// coming back and stopping as the live-view library reports it on its render
// thread, paced by the library's driven clock; the rule space of each video
// format. With CORVANE_EVENT_WINDOW_SHOTS set to a folder the live and the
// failed window are also saved there as pictures, for a look by eye.
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "CorvaPlayWindow/controller/RuleArea/MotionAreaExpertHandler.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/Livecore.h"
#include "Livecore/RenderClock.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/Camera.h"
#include "logical/PublicInterface/CameraDelegate.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/BuildPaths.h"

namespace event_play_window_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using Livecore::CBasePreview;
using State = Livecore::CPreviewObserver::State;

constexpr unsigned int kCameraID = 5;
constexpr unsigned int kOtherCameraID = 6;
constexpr const char* kChannelGUID = "CAM-EVENT-1";
constexpr const char* kOtherChannelGUID = "CAM-EVENT-2";
constexpr int kConnectDelayMs = 300;
constexpr int kFrameMs = 40;
constexpr int kReconnectMs = 3000;  // the library's wait between reconnect attempts
constexpr int kStartPreview = 200;
constexpr int kStopPreview = 201;

std::unique_ptr<corvane::ICamera> Camera(std::uint32_t id, const std::string& name, const std::string& channelGUID)
{
    using namespace corvane::Stream;
    constexpr std::uint32_t kNone = corvane::CCamera::kNone;
    return std::make_unique<corvane::CCameraDelegate>(Foundry::CScopedRefptr<corvane::CCamera>(new corvane::CCamera(
        id, name, nullptr, kNone, "plugin.marb", StreamType(0), StreamType(0), ProtocolType(0), PreviewMode(0),
        RotateType(0), kNone, kNone, 0, channelGUID, Balance, kNone, StreamProtocolType(0), 7)));
}

// The page's resolver: its cameras by ID, which a test may forget or swap.
class CCameras : public CLiveViewControllerPlugin
{
public:
    corvane::ICamera* ConverIdToPointer(unsigned int id) const override
    {
        const auto found = m_answers.find(id);
        return found == m_answers.end() ? nullptr : found->second;
    }

    corvane::ICamera* Add(std::unique_ptr<corvane::ICamera> camera)
    {
        corvane::ICamera* added = camera.get();
        m_answers[added->GetCameraID()] = added;
        m_owned.push_back(std::move(camera));
        return added;
    }
    // From now on the ID resolves to answer (null: to nothing).
    void Answer(unsigned int id, corvane::ICamera* answer) { m_answers[id] = answer; }

private:
    std::vector<std::unique_ptr<corvane::ICamera>> m_owned;
    std::map<unsigned int, corvane::ICamera*> m_answers;
};

// A simulated recorder whose two channels stream at the rule space's size,
// the process's client controller over a logged-in operator and a log store,
// and a shown event play window of the rule space's size. The live-view
// library's clock is the test's.
class EventPlayWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        simsite::DeviceInfo device;
        device.guid = "REC-EVENT";
        device.name = "Yard Recorder";
        device.loginID = 1;
        device.channels = {{kChannelGUID, 1, "Main Door"}, {kOtherChannelGUID, 2, "Desk"}};
        ASSERT_TRUE(site.AddDevice(device));
        simsite::ChannelMedia media;
        media.mainStream = {25, 352, 288, 512};
        media.subStream = {25, 176, 144, 128};
        media.connectDelayMs = kConnectDelayMs;
        site.Media().SetDefault(media);
        Livecore::RenderClock::SetDriven(true);
        ASSERT_TRUE(m_dir.isValid());
        Livecore::SetSaveFolders(Livecore::SaveFolders{m_dir.filePath("snapshots").toStdString(),
                                                       m_dir.filePath("records").toStdString(), false});

        m_operator.everyRight = true;
        Client()->InitController(&m_system, &m_localData, nullptr, nullptr);
        m_pCamera = m_cameras.Add(Camera(kCameraID, "Main Door", kChannelGUID));
        m_pOtherCamera = m_cameras.Add(Camera(kOtherCameraID, "Desk", kOtherChannelGUID));

        MakeWindow();
    }

    void TearDown() override
    {
        m_window.reset();
        Pass(0);
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Livecore::RenderClock::SetDriven(false);
        Livecore::SetSaveFolders(std::nullopt);
        simsite::CSite::Instance()->Reset();
    }

    // A new window in the client's own style, in place of the test's one.
    void MakeWindow()
    {
        m_window = std::make_unique<CEventPlayWindow>(&m_cameras, nullptr);
        QFile style(corvane::test::SourcePath(QStringLiteral("ui/MainWindow/Qss/Corvane/Corvane.qss")));
        EXPECT_TRUE(style.open(QIODevice::ReadOnly)) << style.fileName().toStdString();
        m_window->setStyleSheet(QString::fromUtf8(style.readAll()));
        m_window->resize(352, 288);
        m_window->show();
    }

    static CPublicClientController* Client()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    // Moves the library's clock on and delivers what its threads reported.
    static void Pass(int milliseconds)
    {
        ASSERT_TRUE(Livecore::RenderClock::Advance(milliseconds));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Started and past the connect delay, as a page starts it.
    void Started()
    {
        ASSERT_TRUE(m_window->StartLiveView(kCameraID, CBasePreview::kNoStreamType));
        Pass(kConnectDelayMs);
        ASSERT_TRUE(m_window->IsLiveViewConnected());
    }

    void SetChannelOnline(bool online)
    {
        ASSERT_TRUE(simsite::CSite::Instance()->SetElementOnline(kChannelGUID, online));
    }

    QLabel* Video() const { return m_window->findChild<QLabel*>(QStringLiteral("m_pLiveViewWindow")); }
    CLiveViewEventTip* Tip() const
    {
        return m_window->findChild<CLiveViewEventTip*>(QStringLiteral("m_pLiveViewEventTip"));
    }
    CLiveViewController* LiveView() const { return m_window->findChild<CLiveViewController*>(); }

    // The window as the operator sees it on screen, where the library's
    // picture shows also while Qt does not paint the video label; saved
    // under name when asked for.
    QImage Shot(const QString& name) const
    {
        const QImage picture =
            m_window->screen()->grabWindow(m_window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QString folder = qEnvironmentVariable("CORVANE_EVENT_WINDOW_SHOTS");
        if (!folder.isEmpty()) {
            const QString path = QDir(folder).filePath(name);
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
        }
        return picture;
    }

    QTemporaryDir m_dir;
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    COperator m_operator;
    COperatorSystem m_system{m_operator};
    CCameras m_cameras;
    corvane::ICamera* m_pCamera = nullptr;
    corvane::ICamera* m_pOtherCamera = nullptr;
    std::unique_ptr<CEventPlayWindow> m_window;
};

int PixelsOf(const QImage& picture, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}

TEST_F(EventPlayWindowTest, AStopWithoutPreviewDoesNothing)
{
    m_window->StopLiveView();
    Pass(kConnectDelayMs);

    EXPECT_FALSE(m_window->IsLiveViewWorking());
    EXPECT_FALSE(m_window->IsLiveViewConnected());
    EXPECT_TRUE(m_log.Types().empty());
    EXPECT_TRUE(Video()->updatesEnabled());
    EXPECT_FALSE(Tip()->isVisible());
}

TEST_F(EventPlayWindowTest, TheDrawCallbackNeedsARunningPreview)
{
    EXPECT_FALSE(m_window->StartDrawEventArea()) << "before StartLiveView";
    Started();
    EXPECT_TRUE(m_window->StartDrawEventArea());
    m_window->StopDrawEventArea();
    m_window->StopLiveView();
    EXPECT_FALSE(m_window->StartDrawEventArea()) << "after StopLiveView";
}

TEST_F(EventPlayWindowTest, AnUnknownCameraStartsNothing)
{
    EXPECT_FALSE(m_window->StartLiveView(99, CBasePreview::kNoStreamType));
    Pass(kConnectDelayMs);
    EXPECT_FALSE(m_window->IsLiveViewWorking());
    EXPECT_TRUE(m_log.Types().empty());
}

// The page's whole round: start, draw, stop. The library paints the video
// label while the preview runs, the rule shapes the rule-area controller
// announces lie over the video, and the start and the stop are logged once.
TEST_F(EventPlayWindowTest, ALiveViewShowsTheCameraWithItsRuleShapesAndLogsStartAndStopOnce)
{
    ASSERT_TRUE(m_window->StartLiveView(kCameraID, CBasePreview::kNoStreamType));
    EXPECT_TRUE(m_window->IsLiveViewWorking());
    EXPECT_EQ(m_log.Types(), std::vector<int>({kStartPreview}));
    ASSERT_TRUE(Video()->updatesEnabled()) << "painted by Qt until the stream has started";

    Pass(kConnectDelayMs);
    EXPECT_TRUE(m_window->IsLiveViewConnected());
    EXPECT_FALSE(Video()->updatesEnabled()) << "the library paints the video now";
    EXPECT_FALSE(Tip()->isVisible());
    ASSERT_TRUE(m_window->StartDrawEventArea());

    Avlink::Sharp grid;
    grid.kind = 1;
    grid.color = 0x0000FF;
    grid.points = {{0, 0}, {351, 287}};
    grid.extentY = 18;
    grid.extentX = 22;
    grid.values.assign(18 * 22, 0);
    for (int cell : {25, 26, 47, 48, 69, 70})
        grid.values[cell] = 1;
    Avlink::Sharp polygon;
    polygon.kind = 2;
    polygon.color = 0x00FF00;
    polygon.points = {{180, 150}, {320, 170}, {300, 260}, {200, 240}};
    emit m_window->GetEventAreaController()->SignalDrawRegin({grid, polygon});
    Pass(2 * kFrameMs);

    const QImage live = Shot(QStringLiteral("event-play-window-live.png"));
    EXPECT_GT(PixelsOf(live, qRgb(0, 0, 255)), 300) << "the grid's border lies over the video";
    EXPECT_GT(PixelsOf(live, qRgb(0, 255, 0)), 300) << "the polygon lies over the video";

    m_window->StopLiveView();
    EXPECT_FALSE(m_window->IsLiveViewWorking());
    Pass(0);
    EXPECT_TRUE(Video()->updatesEnabled()) << "painted by Qt again";
    EXPECT_FALSE(m_window->IsReconnected());
    EXPECT_EQ(m_log.Types(), std::vector<int>({kStartPreview, kStopPreview}));
    ASSERT_EQ(m_log.operations.back().ElementID, static_cast<std::int32_t>(kCameraID));

    Pass(kReconnectMs);
    EXPECT_EQ(m_log.Types().size(), 2u) << "nothing after the stop";
}

TEST_F(EventPlayWindowTest, TheStreamTypeSwitchesTheRunningPreview)
{
    Started();
    m_window->SetLiveViewStreamType(CBasePreview::kSubStream);
    Pass(kFrameMs);
    unsigned int width = 0, height = 0;
    ASSERT_TRUE(LiveView()->GetPreview()->GetPictureSize(width, height));
    EXPECT_EQ(QSize(width, height), QSize(176, 144));
}

// A failure of the stream shows the camera, the notice and the library's
// error text in the tip over a video label that Qt paints again; of a camera
// gone offline the tip says just that, as no reconnection helps.
TEST_F(EventPlayWindowTest, AFailedStreamShowsTheCameraAndTheErrorInTheTip)
{
    const struct
    {
        const char* what;
        int state;
        std::uint32_t errorCode;
        bool offlineAfterStart;
        const char* notice;
    } cases[] = {
        {"a channel that goes offline", State::kStreamLost, Livecore::kErrorChannelOffline, true, ""},
        {"a device that refuses the connection", State::kConnectionStopped, 4711, false,
         "Get stream failed, begin reconnect. "},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        MakeWindow();
        QSignalSpy reported(LiveView(), &CLiveViewController::SignalUpdateLiveViewState);
        if (failure.offlineAfterStart) {
            Started();
            SetChannelOnline(false);
            Pass(kFrameMs);
        } else {
            simsite::CSite::Instance()->ScriptOutcome("Livecore.Connect", simsite::Outcome::Failure(failure.errorCode));
            ASSERT_TRUE(m_window->StartLiveView(kCameraID, CBasePreview::kNoStreamType));
            Pass(kConnectDelayMs);
        }

        ASSERT_FALSE(reported.isEmpty());
        const CLiveViewEvent last = reported.back().front().value<CLiveViewEvent>();
        EXPECT_EQ(last.m_enumState, failure.state);
        EXPECT_EQ(last.GetErrorCode(), static_cast<std::int32_t>(failure.errorCode));
        EXPECT_TRUE(m_window->IsLiveViewWorking());
        EXPECT_FALSE(m_window->IsLiveViewConnected());
        EXPECT_TRUE(Video()->updatesEnabled());
        ASSERT_TRUE(Tip()->isVisible());
        const QString errorText = Client()->GetErrorInfoByCode(Livecore::kErrorModuleSDK, failure.errorCode);
        EXPECT_FALSE(errorText.isEmpty());
        EXPECT_EQ(Tip()->toolTip(), "Main Door " + QString(failure.notice) + errorText);
        EXPECT_EQ(Tip()->geometry(), m_window->rect());
        if (failure.offlineAfterStart)
            Shot(QStringLiteral("event-play-window-failure.png"));

        m_window->StopLiveView();
        Pass(0);
        EXPECT_FALSE(Tip()->isVisible()) << "the stop clears the tip";
        SetChannelOnline(true);
    }
}

// A report about a camera the page no longer resolves, or resolves to
// another camera, names nobody: no tip, but Qt paints the label again.
TEST_F(EventPlayWindowTest, AFailureOfACameraThePageNoLongerKnowsShowsNoTip)
{
    const struct
    {
        const char* what;
        bool resolvesToOther;
    } cases[] = {
        {"forgotten", false},
        {"resolved to another camera", true},
    };
    for (const auto& unknown : cases) {
        SCOPED_TRACE(unknown.what);
        m_cameras.Answer(kCameraID, m_pCamera);
        Started();
        ASSERT_FALSE(Video()->updatesEnabled());
        m_cameras.Answer(kCameraID, unknown.resolvesToOther ? m_pOtherCamera : nullptr);

        SetChannelOnline(false);
        Pass(kFrameMs);

        EXPECT_FALSE(m_window->IsLiveViewConnected());
        EXPECT_FALSE(Tip()->isVisible());
        EXPECT_TRUE(Tip()->toolTip().isEmpty());
        EXPECT_TRUE(Video()->updatesEnabled());

        m_window->StopLiveView();
        Pass(0);
        SetChannelOnline(true);
    }
}

// The controller writes the stop's entry when it stops the preview; the
// window's handling of the library's stop report adds none.
TEST_F(EventPlayWindowTest, AStopAfterAReconnectLeavesTheWindowNotReconnectedAndLogsTheStopOnce)
{
    Started();
    SetChannelOnline(false);
    Pass(kFrameMs);
    ASSERT_TRUE(Tip()->isVisible());
    EXPECT_FALSE(m_window->IsReconnected());

    SetChannelOnline(true);
    Pass(kReconnectMs);
    EXPECT_TRUE(m_window->IsReconnected());
    EXPECT_TRUE(m_window->IsLiveViewConnected());
    EXPECT_FALSE(Tip()->isVisible());
    EXPECT_FALSE(Video()->updatesEnabled());

    m_window->StopLiveView();
    Pass(0);
    EXPECT_FALSE(m_window->IsReconnected());
    const std::vector<int> logged = m_log.Types();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), kStopPreview), 1);
    EXPECT_EQ(logged, std::vector<int>({kStartPreview, kStopPreview}));
}

TEST_F(EventPlayWindowTest, DeletingAPlayingWindowStopsItAndLogsTheStopOnce)
{
    Started();
    m_window.reset();
    Pass(kReconnectMs);
    EXPECT_EQ(m_log.Types(), std::vector<int>({kStartPreview, kStopPreview}));
}

// In NTSC the rule space ends at y = 239: the grid has 15 rows, the whole
// cover area ends there, and a click below it changes no area.
TEST_F(EventPlayWindowTest, TheNtscRuleSpaceEndsAboveAClickAtY260)
{
    using Area = CEventAreaController::EventAreaType;
    m_window->SetVideoFormat(false);

    m_window->SetEventAreaType(Area::CoverArea);
    m_window->SetWholeEventAreaEnable(true);
    EXPECT_EQ(m_window->GetCoverArea(), QRect(0, 0, 352, 240));

    tagCORVA_POLYGON_EX polygon;
    polygon.pointCount = 3;
    polygon.points[0] = {0.1f, 0.1f};
    polygon.points[1] = {0.5f, 0.1f};
    polygon.points[2] = {0.3f, 0.5f};
    tagCORVA_LINE_EX line;
    line.start = {0.2f, 0.2f};
    line.end = {0.6f, 0.4f};
    line.direction = 1;
    for (int operateType : {0, 1}) {
        SCOPED_TRACE(operateType == 0 ? "drawing" : "selecting");
        m_window->SetEventAreaType(Area::MotionGridArea);
        m_window->SetCellInfo(QVector<bool>(330, false));
        m_window->SetEventAreaType(Area::RegionPolygonArea);
        QVector<tagCORVA_POLYGON_EX> polygons = {polygon, tagCORVA_POLYGON_EX(), tagCORVA_POLYGON_EX(),
                                                 tagCORVA_POLYGON_EX()};
        m_window->SetPolygonArea(polygons);
        m_window->SetEventAreaType(Area::CrossingLineArea);
        QVector<tagCORVA_LINE_EX> lines = {tagCORVA_LINE_EX(), line, tagCORVA_LINE_EX(), tagCORVA_LINE_EX()};
        m_window->SetPlaneArea(lines);

        for (Area area : {Area::MotionGridArea, Area::RegionPolygonArea, Area::CrossingLineArea}) {
            m_window->SetEventAreaType(area);
            m_window->SetOperateType(operateType);
            m_window->SetOperateID(1);
            QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 260));
            QTest::mouseMove(m_window.get(), QPoint(150, 270));
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 270));
        }

        m_window->SetEventAreaType(Area::MotionGridArea);
        QVector<bool> cells;
        m_window->GetCellInfo(cells);
        EXPECT_EQ(cells, QVector<bool>(330, false));
        m_window->SetEventAreaType(Area::RegionPolygonArea);
        QVector<tagCORVA_POLYGON_EX> polygonsRead;
        m_window->GetPolygonArea(polygonsRead);
        ASSERT_EQ(polygonsRead.size(), 4);
        EXPECT_EQ(polygonsRead[0].pointCount, 3u);
        EXPECT_EQ(polygonsRead[1].pointCount, 0u);
        m_window->SetEventAreaType(Area::CrossingLineArea);
        QVector<tagCORVA_LINE_EX> linesRead;
        m_window->GetPlaneArea(linesRead);
        ASSERT_EQ(linesRead.size(), 4);
        EXPECT_EQ(linesRead[1].start.x, line.start.x);
        EXPECT_EQ(linesRead[1].end.y, line.end.y);
        EXPECT_EQ(linesRead[0].start.x, 0.0f);
    }

    m_window->SetVideoFormat(true);
    m_window->SetEventAreaType(Area::MotionGridArea);
    QVector<bool> cells;
    m_window->GetCellInfo(cells);
    EXPECT_EQ(cells, QVector<bool>(396, false)) << "back to PAL: 18 rows";
}

// The page's calls reach the rule-area controller, and a selection made
// there reaches the page.
TEST_F(EventPlayWindowTest, ThePagesCallsReachTheRuleAreasAndASelectionReachesThePage)
{
    using Area = CEventAreaController::EventAreaType;
    tagCORVA_LINE_EX line;
    line.start = {0.1f, 0.1f};
    line.end = {0.4f, 0.3f};
    m_window->SetEventAreaType(Area::CrossingLineArea);
    QVector<tagCORVA_LINE_EX> lines = {line, line};
    m_window->SetDrawModeType(1);
    m_window->SetPlaneArea(lines);
    m_window->SetOperateID(1);
    m_window->SetPlaneDirect(2);
    m_window->DeleteSinglePolygon();
    QVector<tagCORVA_LINE_EX> read;
    m_window->GetPlaneArea(read);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].start.x, 0.1f);
    EXPECT_EQ(read[1].direction, 2);
    EXPECT_EQ(read[1].start.x, 0.0f);
    m_window->DeleteAllPolygon();
    read.clear();
    m_window->GetPlaneArea(read);
    EXPECT_EQ(read[0].start.x, 0.0f);

    m_window->SetEventAreaType(Area::CoverArea);
    m_window->SetCoverArea(QRect(10, 10, 40, 30));
    EXPECT_EQ(m_window->GetCoverArea(), QRect(10, 10, 40, 30));
    m_window->DeleteCoverArea();
    EXPECT_TRUE(m_window->GetCoverArea().isNull());

    m_window->SetEventAreaType(Area::MotionGridArea);
    m_window->SetWholeEventAreaEnable(true);
    QVector<bool> cells;
    m_window->GetCellInfo(cells);
    EXPECT_EQ(cells, QVector<bool>(396, true));

    QSignalSpy selected(m_window.get(), &CEventPlayWindow::SignalSelectID);
    emit m_window->GetEventAreaController()->SignalSelectAreaID(3);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().front().toInt(), 3);
}

// The operator drags over the live video: the spanned block of cells is
// selected and painted over the picture; a click on a selected cell clears it.
TEST_F(EventPlayWindowTest, ADragOverTheLiveVideoSelectsCellsThatThePictureShows)
{
    using Area = CEventAreaController::EventAreaType;
    Started();
    m_window->SetVideoFormat(true);
    m_window->SetEventAreaType(Area::MotionGridArea);
    m_window->SetCellInfo(QVector<bool>(396, false));
    ASSERT_TRUE(m_window->StartDrawEventArea());
    Pass(2 * kFrameMs);
    const QImage before = Shot(QStringLiteral("event-play-window-grid-empty.png"));

    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QTest::mouseMove(m_window.get(), QPoint(120, 100));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 100));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(72, 72));
    Pass(2 * kFrameMs);

    QVector<bool> cells;
    m_window->GetCellInfo(cells);
    ASSERT_EQ(cells.size(), 396);
    int selected = 0;
    for (int row = 0; row < 18; ++row) {
        for (int column = 0; column < 22; ++column) {
            const bool inBlock = row >= 2 && row <= 6 && column >= 2 && column <= 7 && !(row == 4 && column == 4);
            EXPECT_EQ(cells[row * 22 + column], inBlock) << row << "," << column;
            selected += cells[row * 22 + column];
        }
    }
    EXPECT_EQ(selected, 29);

    // The selected cells are tinted: their pixels differ from the empty grid's.
    const QImage after = Shot(QStringLiteral("event-play-window-grid-selected.png"));
    ASSERT_EQ(after.size(), before.size());
    const auto tinted = [&](QPoint cellCentre) {
        const QRgb was = before.pixel(cellCentre);
        const QRgb now = after.pixel(cellCentre);
        return qBlue(now) > qBlue(was) && qRed(now) <= qRed(was);
    };
    EXPECT_TRUE(tinted(QPoint(40, 40)));
    EXPECT_TRUE(tinted(QPoint(120, 100)));
    EXPECT_FALSE(tinted(QPoint(72, 72))) << "the clicked cell was cleared again";
    EXPECT_FALSE(tinted(QPoint(200, 200)));
}

// Green near a point of the picture that was not green before: the
// selected polygon or line is painted there over the video.
bool TurnedGreenNear(const QImage& before, const QImage& after, QPoint point)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = point + QPoint(dx, dy);
            const QRgb now = after.pixel(at);
            const bool green = qGreen(now) > 150 && qRed(now) < 110 && qBlue(now) < 110;
            if (green && now != before.pixel(at))
                return true;
        }
    }
    return false;
}

// The operator draws a region with four clicks and, on a line page, a line by
// a drag over the live video; both show on the picture and read back.
TEST_F(EventPlayWindowTest, APolygonAndALineDrawnOverTheLiveVideoShowOnThePicture)
{
    using Area = CEventAreaController::EventAreaType;
    Started();
    m_window->SetVideoFormat(true);
    ASSERT_TRUE(m_window->StartDrawEventArea());
    m_window->SetEventAreaType(Area::RegionPolygonArea);
    m_window->SetOperateID(0);
    m_window->SetOperateType(0);
    Pass(2 * kFrameMs);
    const QImage before = Shot(QStringLiteral("event-play-window-rules-empty.png"));

    for (QPoint corner : {QPoint(60, 60), QPoint(220, 70), QPoint(240, 200), QPoint(80, 220)})
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, corner);
    Pass(2 * kFrameMs);
    const QImage polygon = Shot(QStringLiteral("event-play-window-polygon.png"));
    EXPECT_TRUE(TurnedGreenNear(before, polygon, QPoint(140, 65))) << "the top edge";
    EXPECT_TRUE(TurnedGreenNear(before, polygon, QPoint(70, 140))) << "the left edge";
    EXPECT_FALSE(TurnedGreenNear(before, polygon, QPoint(150, 140))) << "inside";
    QVector<tagCORVA_POLYGON_EX> polygons;
    m_window->GetPolygonArea(polygons);
    ASSERT_EQ(polygons.size(), 4);
    EXPECT_EQ(polygons[0].pointCount, 4u);
    EXPECT_FLOAT_EQ(polygons[0].points[2].x, 240.0f / 352.0f);

    m_window->SetEventAreaType(Area::CrossingLineArea);
    m_window->SetOperateID(1);
    m_window->SetOperateType(0);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 250));
    QTest::mouseMove(m_window.get(), QPoint(180, 180));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(320, 110));
    Pass(2 * kFrameMs);
    const QImage line = Shot(QStringLiteral("event-play-window-line.png"));
    EXPECT_TRUE(TurnedGreenNear(before, line, QPoint(100, 220)));
    EXPECT_TRUE(TurnedGreenNear(before, line, QPoint(260, 140)));
    EXPECT_FALSE(TurnedGreenNear(before, line, QPoint(140, 65))) << "the line's list replaced the polygon's";
    QVector<tagCORVA_LINE_EX> lines;
    m_window->GetPlaneArea(lines);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_FLOAT_EQ(lines[1].end.x, 320.0f / 352.0f);
}

// Whether a pixel near the point turned to the colour's strongest channel.
bool TurnedNear(const QImage& before, const QImage& after, QPoint point, int (*channel)(QRgb))
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = point + QPoint(dx, dy);
            const QRgb now = after.pixel(at);
            const int strongest = channel(now);
            const bool coloured = strongest > 150 && qRed(now) + qGreen(now) + qBlue(now) - strongest < 220;
            if (coloured && now != before.pixel(at))
                return true;
        }
    }
    return false;
}

// The tamper page's cover rectangle and the motion page's expert
// rectangles, dragged out over the live video with the mouse (the pages
// themselves come later: this window is their host here).
TEST_F(EventPlayWindowTest, CoverAndExpertRectanglesAreDraggedOutOverTheLiveVideo)
{
    using Area = CEventAreaController::EventAreaType;
    const auto drag = [this](QPoint from, QPoint to) {
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &move);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, to);
    };
    Started();
    m_window->SetVideoFormat(true);
    ASSERT_TRUE(m_window->StartDrawEventArea());
    m_window->SetEventAreaType(Area::CoverArea);
    Pass(2 * kFrameMs);
    const QImage before = Shot(QStringLiteral("event-play-window-rules-empty.png"));

    drag(QPoint(60, 50), QPoint(200, 150));
    // And moved by its inside.
    drag(QPoint(100, 100), QPoint(130, 120));
    EXPECT_EQ(m_window->GetCoverArea(), QRect(QPoint(90, 70), QPoint(230, 170)));
    Pass(2 * kFrameMs);
    const QImage cover = Shot(QStringLiteral("event-play-window-cover-area.png"));
    EXPECT_TRUE(TurnedNear(before, cover, QPoint(160, 70), qBlue)) << "the top edge";
    EXPECT_FALSE(TurnedNear(before, cover, QPoint(160, 50), qBlue)) << "where it was before the move";

    m_window->SetEventAreaType(Area::MotionExpertArea);
    CMotionAreaExpertHandler* expert = m_window->GetEventAreaController()->GetMotionExpertHandler();
    ASSERT_NE(expert, nullptr);
    const QRect drawn[2] = {QRect(QPoint(30, 30), QPoint(140, 120)), QRect(QPoint(200, 160), QPoint(320, 260))};
    for (int i = 0; i < 2; ++i) {
        expert->SetRoiIndex(i);
        drag(drawn[i].topLeft(), drawn[i].bottomRight());
        EXPECT_EQ(expert->m_rcAreas[i], drawn[i]);
    }
    EXPECT_TRUE(m_window->GetEventAreaController()->GetMotionStatus());
    Pass(2 * kFrameMs);
    const QImage rectangles = Shot(QStringLiteral("event-play-window-expert-motion-areas.png"));
    EXPECT_TRUE(TurnedNear(before, rectangles, QPoint(85, 30), qRed)) << "the first one's top";
    EXPECT_TRUE(TurnedNear(before, rectangles, QPoint(320, 210), qRed)) << "the second one's right";
}

TEST_F(EventPlayWindowTest, TheVideoLabelAndTheTipCoverTheWindowAtEverySize)
{
    m_window->resize(352, 240);
    EXPECT_EQ(Video()->geometry(), QRect(0, 0, 352, 240));
    EXPECT_EQ(Tip()->geometry(), QRect(0, 0, 352, 240));

    m_window->SetPlayWindowEnableUpdate(false);
    EXPECT_FALSE(Video()->updatesEnabled());
    m_window->SetPlayWindowEnableUpdate(true);
    EXPECT_TRUE(Video()->updatesEnabled());
}

}  // namespace event_play_window_test
