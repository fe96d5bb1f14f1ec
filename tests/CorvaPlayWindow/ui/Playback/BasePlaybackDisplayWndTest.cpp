// The playback display window over a camera playback of the simulated
// recorder: its draw delegates and digital zoom, the wheel in single-frame
// mode, temperature read-outs on a click, the precise position and the
// snapshot and panoramic-view requests of its menu.
#include "CorvaPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <thread>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/PrintCaptureDialog.h"
#include "CorvaGUIToolkit/WarningExDlg.h"
#include "CorvaPlayWindow/controller/Playback/AbstractSyncPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/DigitalZoomDelegate.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackThermometricData.h"
#include "Dataloom/SendEmailDlg.h"
#include "controller/Playback/PlaybackControllerSite.h"
#include "controller/LiveView/ThermometryDelivery.h"
#include "support/Screenshot.h"

namespace base_playback_display_wnd_test {

using namespace playback_controller_site;
using CorvaGUIToolkit::CDialogScript;
using CorvaPlayWindow::CAbstractDrawDelegate;
using CorvaPlayWindow::CBasePlaybackDisplayWnd;
using CorvaPlayWindow::CDigitalZoomDelegate;
using CorvaPlayWindow::PlaybackMenuParam;

// A host's synchronised playback that only records what it is asked.
class CSyncPlayback : public CorvaPlayWindow::CAbstractSyncPlaybackController
{
public:
    bool IsSyncPlayback() override { return running; }
    void StopSyncPlayback() override
    {
        running = false;
        ++stops;
    }
    void SetSyncPlaybackTime(std::time_t time) override { times.push_back(time); }

    bool running = true;
    int stops = 0;
    std::vector<std::time_t> times;
};

// The local picture store, which tells a snapshot's size.
class CSizedPictures : public client_controller_site::CFileRecords
{
public:
    bool FindPictureFileByPath(corvane::PictureFileStruct& picture, const std::string& path) const override
    {
        picture.FilePath = path;
        picture.FileSize = size;
        picture.OccurTime = kT0;
        return true;
    }

    std::uint32_t size = 0;
};

class BasePlaybackDisplayWndTest : public CPlaybackControllerSiteTest
{
protected:
    void SetUp() override
    {
        CPlaybackControllerSiteTest::SetUp();
        CDialogScript::Clear();
        m_display.resize(400, 300);
        m_display.SetPlaybackMenu(&m_menu);
        BindDisplay();
        m_display.SetSyncPlaybackController(&m_sync);
    }

    // The playback renders into the display from now on.
    void BindDisplay()
    {
        m_display.SetDisplayController(m_controller.get());
        ASSERT_TRUE(m_controller->SetPlaybackParams(&m_camera, Pointers(m_files), false));
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        CPlaybackControllerSiteTest::TearDown();
    }

    void Request(PlaybackMenuParam::PlaybackActionType type)
    {
        PlaybackMenuParam request;
        request.actionType = type;
        emit m_menu.SignalPlaybackMenuTriggered(request);
    }

    void Mouse(QEvent::Type type, QPoint at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&m_display, &event);
    }

    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from);
        Mouse(QEvent::MouseMove, to);
        Mouse(QEvent::MouseButtonRelease, to);
    }

    void Wheel(int delta)
    {
        QWheelEvent event(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_display, &event);
    }

    static long Calls(const std::string& function)
    {
        const auto journal = simsite::CSite::Instance()->GetJournal();
        return std::count_if(journal.begin(), journal.end(),
                             [&](const simsite::SdkCall& call) { return call.function == function; });
    }

    CDigitalZoomDelegate& Zoom()
    {
        return static_cast<CDigitalZoomDelegate&>(*m_display.GetDelegate(CAbstractDrawDelegate::DigitalZoom));
    }

    CBasePlaybackDisplayWnd m_display;
    CSyncPlayback m_sync;
};

TEST_F(BasePlaybackDisplayWndTest, DelegatesAreRegisteredOnceAndLookedUpByType)
{
    CAbstractDrawDelegate* own = m_display.GetDelegate(CAbstractDrawDelegate::DigitalZoom);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(m_display.AddDelegate(own));
    auto* second = new CDigitalZoomDelegate(&m_display);
    EXPECT_TRUE(m_display.AddDelegate(second));
    EXPECT_EQ(m_display.GetDelegate(CAbstractDrawDelegate::DigitalZoom), own) << "the first of a type while it lives";
    delete own;
    EXPECT_EQ(m_display.GetDelegate(CAbstractDrawDelegate::DigitalZoom), second);
    EXPECT_TRUE(m_display.AddDelegate(nullptr));
}

TEST_F(BasePlaybackDisplayWndTest, WithoutAControllerNoDrawOpens)
{
    CBasePlaybackDisplayWnd bare;
    EXPECT_FALSE(bare.OpenDraw(CAbstractDrawDelegate::DigitalZoom));
    EXPECT_FALSE(bare.IsDrawing(CAbstractDrawDelegate::DigitalZoom));
}

TEST_F(BasePlaybackDisplayWndTest, TheZoomRequestTogglesTheZoomAndAStopClosesIt)
{
    StartAt(kT0 + 10);
    Request(PlaybackMenuParam::DigitalZoom);
    EXPECT_TRUE(m_display.IsDrawing(CAbstractDrawDelegate::DigitalZoom));
    Request(PlaybackMenuParam::DigitalZoom);
    EXPECT_FALSE(m_display.IsDrawing(CAbstractDrawDelegate::DigitalZoom));
    Request(PlaybackMenuParam::DigitalZoom);
    m_controller->StopPlayback();
    Deliver();
    EXPECT_FALSE(m_display.IsDrawing(CAbstractDrawDelegate::DigitalZoom)) << "a stop closes every draw";
}

// The render thread draws the drag's outline over the playing picture.
TEST_F(BasePlaybackDisplayWndTest, TheDragOutlineIsDrawnOverThePlayingPicture)
{
    m_display.show();
    StartAt(kT0 + 10);
    ASSERT_TRUE(m_display.OpenDraw(CAbstractDrawDelegate::DigitalZoom));
    Mouse(QEvent::MouseButtonPress, {100, 80});
    Mouse(QEvent::MouseMove, {300, 220});
    Deliver(500);
    QApplication::processEvents();
    // While playing the window's own painting is off and the library paints
    // past it; a grab goes through Qt's painting, so it is let through.
    const bool updates = m_display.updatesEnabled();
    m_display.setUpdatesEnabled(true);
    const QImage shown = m_display.grab().toImage();
    m_display.setUpdatesEnabled(updates);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(100, 150), QColor(172, 168, 168)) << "the outline's left side";
    EXPECT_NE(shown.pixelColor(200, 150), QColor(172, 168, 168)) << "the picture inside it";
    corvane::test::Screenshot("playback-digital-zoom-drag", &m_display);
    Mouse(QEvent::MouseButtonRelease, {300, 220});
}

// While stopped the controller refuses every region: the zoom forgets the
// dragged one, so the next wheel step starts from the whole picture.
TEST_F(BasePlaybackDisplayWndTest, ARefusedRegionFallsBackToTheWholePicture)
{
    ASSERT_TRUE(m_display.OpenDraw(CAbstractDrawDelegate::DigitalZoom));
    QSignalSpy regions(&Zoom(), &CDigitalZoomDelegate::SignalDigitalZoomRegion);
    Drag({100, 100}, {300, 250});
    Wheel(120);
    ASSERT_EQ(regions.size(), 2);
    EXPECT_NEAR(regions.at(1).at(0).toFloat(), 0.01F, 1e-4);
    EXPECT_NEAR(regions.at(1).at(2).toFloat(), 0.99F, 1e-4);
}

TEST_F(BasePlaybackDisplayWndTest, TheWheelStepsFramesOnlyTowardsTheOperatorAndNotWhileZooming)
{
    StartAt(kT0 + 10);
    ASSERT_TRUE(m_controller->Frame());
    Deliver();
    ASSERT_TRUE(m_controller->IsFrame());
    const long before = Calls("Rewindcore.Frame");
    Wheel(120);
    EXPECT_EQ(Calls("Rewindcore.Frame"), before);
    Wheel(-120);
    EXPECT_EQ(Calls("Rewindcore.Frame"), before + 1);
    ASSERT_TRUE(m_display.OpenDraw(CAbstractDrawDelegate::DigitalZoom));
    Wheel(-120);
    EXPECT_EQ(Calls("Rewindcore.Frame"), before + 1);
}

TEST_F(BasePlaybackDisplayWndTest, APrecisePositionGoesThroughTheSynchronisedPlaybackWhileItRuns)
{
    PlaybackMenuParam request;
    request.actionType = PlaybackMenuParam::PrecisePosition;
    request.precisePosition = QDateTime::fromSecsSinceEpoch(kT0 + 120);
    emit m_menu.SignalPlaybackMenuTriggered(request);
    EXPECT_EQ(m_sync.times, (std::vector<std::time_t>{kT0 + 120}));
    m_sync.running = false;
    StartAt(kT0 + 10);
    emit m_menu.SignalPlaybackMenuTriggered(request);
    EXPECT_EQ(m_sync.times.size(), 1u);
    Deliver(rewindcore_site::kConnectDelayMs);
    EXPECT_GE(m_controller->GetOSDTime(), kT0 + 120);
}

// A camera that cannot play synchronously asks before it leaves the
// synchronised playback; declining changes nothing.
TEST_F(BasePlaybackDisplayWndTest, SequencePlayOfACameraWithoutSyncAsksFirst)
{
    m_camera.Record().CompanyType = 2;
    m_controller = NewController();
    BindDisplay();
    CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");
    Request(PlaybackMenuParam::SequencePlay);
    EXPECT_EQ(m_sync.stops, 0);
    EXPECT_FALSE(m_controller->IsPlayback());
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    Request(PlaybackMenuParam::SequencePlay);
    EXPECT_EQ(m_sync.stops, 1);
    Deliver(rewindcore_site::kConnectDelayMs);
    EXPECT_TRUE(m_controller->IsPlayback());
}

class TemperatureClickTest : public BasePlaybackDisplayWndTest
{
protected:
    // One rule: a line from (100, 150) to (300, 150) of the 400 x 300 display.
    void SetUp() override
    {
        BasePlaybackDisplayWndTest::SetUp();
        thermometry_test::CDelivery delivery;
        delivery.SetRegionsPresent(1);
        delivery.SetRegion(0, 2, 20.0F, 30.0F, 25.0F, 0.0F, {QPoint(250, 500), QPoint(750, 500)});
        m_controller->GetThermometricData()->SetWndSize(400, 300);
        m_controller->GetThermometricData()->GetDataCallBack(delivery.Data(),
                                                             thermometry_test::CThermometryRecord::kBufferSize);
        m_controller->SetEnableShowTherData(true);
        QToolTip::hideText();
    }

    QString TipAfterClick(QPoint at)
    {
        QToolTip::hideText();
        Mouse(QEvent::MouseButtonPress, at);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// The band around a line reaches 5 pixels on both sides all along it, also
// where the two ends' outlines would cross.
TEST_F(TemperatureClickTest, AClickBesideALineReadsTheLineOut)
{
    m_display.SetPlaybackDisplayWndSize(400, 300);
    struct Click
    {
        const char* name;
        QPoint at;
        bool readOut;
    };
    const Click clicks[] = {
        {"on the line", {200, 150}, true},
        {"4 pixels under a quarter of the way", {150, 154}, true},
        {"4 pixels over three quarters of the way", {250, 146}, true},
        {"7 pixels away", {200, 157}, false},
        {"past the end", {320, 150}, false},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.name);
        const QString tip = TipAfterClick(click.at);
        EXPECT_EQ(!tip.isEmpty(), click.readOut) << tip.toStdString();
        if (click.readOut) {
            EXPECT_EQ(tip.count(QLatin1Char('\n')), 2) << "three lines for a line rule";
        }
    }
}

// The display sits in a host widget: a press that opens a read-out goes no
// further (Qt's tip closes at any press it sees), one that reads nothing out
// reaches the host as before.
TEST_F(TemperatureClickTest, AReadOutStaysOpenInsideAHost)
{
    struct CHost : QWidget
    {
        void mousePressEvent(QMouseEvent* event) override
        {
            ++presses;
            QWidget::mousePressEvent(event);
        }
        int presses = 0;
    } host;
    m_display.setParent(&host);
    m_display.SetPlaybackDisplayWndSize(400, 300);
    EXPECT_FALSE(TipAfterClick({200, 150}).isEmpty()) << "on the line";
    EXPECT_EQ(host.presses, 0);
    EXPECT_TRUE(TipAfterClick({200, 250}).isEmpty()) << "away from it";
    EXPECT_EQ(host.presses, 1);
    m_display.setParent(nullptr);
}

TEST_F(TemperatureClickTest, AClickBeforeTheHostReportsASizeReadsNothingOut)
{
    EXPECT_TRUE(TipAfterClick({200, 150}).isEmpty());
}

TEST_F(BasePlaybackDisplayWndTest, AnEmailedSnapshotMayBeFiveMegabytesAndNoMore)
{
    m_operator.granted.insert(Right::SendEmail);
    CSizedPictures pictures;
    m_localRecords.files = &pictures;
    client_controller_site::CMailConfig mail;
    mail.server = "smtp.example";
    mail.recipient = "guard@example";
    m_system.mailConfig = &mail;
    StartAt(kT0 + 10);
    for (const std::uint32_t size : {5242880u, 5242881u}) {
        SCOPED_TRACE(size);
        pictures.size = size;
        QString body;
        if (size == 5242880u)
            CDialogScript::Push({"CSendEmailDlg", 0, [&body](CorvaGUIToolkit::CBaseDialog& dialog) {
                                     body = static_cast<CSendEmailDlg&>(dialog).GetBody();
                                 }});
        Information().ClearEventList();
        Request(PlaybackMenuParam::EmailSnapshot);
        EXPECT_EQ(Told("The size of file(s) should be less than 5M."), size > 5242880u);
        EXPECT_EQ(body.startsWith("Camera Name: "), size == 5242880u) << body.toStdString();
        Information().CloseAllNotices();
    }
}

TEST_F(BasePlaybackDisplayWndTest, WithoutTheMailRightNoSnapshotIsTaken)
{
    StartAt(kT0 + 10);
    const long before = Calls("Rewindcore.Snapshot");
    Request(PlaybackMenuParam::EmailSnapshot);
    EXPECT_EQ(Calls("Rewindcore.Snapshot"), before);
    EXPECT_TRUE(CDialogScript::Journal().empty());
}

// The client's controller gone (its end released it): a mailed snapshot
// makes none, takes no picture and opens nothing.
TEST_F(BasePlaybackDisplayWndTest, WithoutTheClientControllerNoSnapshotIsMailedAndNoneIsMade)
{
    m_operator.granted.insert(Right::SendEmail);
    StartAt(kT0 + 10);
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    const long before = Calls("Rewindcore.Snapshot");
    Request(PlaybackMenuParam::EmailSnapshot);
    EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance(), nullptr);
    EXPECT_EQ(Calls("Rewindcore.Snapshot"), before);
    EXPECT_TRUE(CDialogScript::Journal().empty());
}

TEST_F(BasePlaybackDisplayWndTest, APrintedSnapshotNamesItsCameraAndFile)
{
    StartAt(kT0 + 10);
    QString path;
    QString name;
    CDialogScript::Push({"CorvaGUIToolkit::CPrintCaptureDialog", 0, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                             auto& print = static_cast<CorvaGUIToolkit::CPrintCaptureDialog&>(dialog);
                             path = print.GetPixmapPath();
                             name = print.GetName();
                         }});
    Request(PlaybackMenuParam::PrintSnapshot);
    EXPECT_EQ(name, QString::fromStdString(m_camera.Record().CameraName));
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

// Without the graphics runtime the window cannot expand a panorama: the
// request warns, with OK only, over the window and leaves the view as it was.
TEST_F(BasePlaybackDisplayWndTest, PanoramicViewWithoutSupportWarnsAndChangesNothing)
{
    ASSERT_FALSE(m_display.IsSupportFishEyeAndVantixFuc());
    m_display.show();
    StartAt(kT0 + 10);
    QSignalSpy vantix(m_controller.get(), &CorvaPlayWindow::CBaseCameraPlaybackController::SignalVantixStateChanged);
    QAction* action = m_menu.GetAction(PlaybackMenuParam::PanoramicView);
    ASSERT_NE(action, nullptr);
    const QString label = action->text();
    QWidget* parent = nullptr;
    bool cancelShown = true;
    CDialogScript::Push({"CorvaGUIToolkit::CWarningExDlg", 1, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                             auto& warning = static_cast<CorvaGUIToolkit::CWarningExDlg&>(dialog);
                             parent = warning.parentWidget();
                             cancelShown = warning.GetCancelBtn()->isVisibleTo(&warning);
                             corvane::test::Screenshot("playback-panoramic-warning", &warning);
                         }});
    Request(PlaybackMenuParam::PanoramicView);
    const auto shown = CDialogScript::Journal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().Title, QStringLiteral("Warning"));
    EXPECT_EQ(parent, &m_display);
    EXPECT_FALSE(cancelShown) << "a warning, not a question";
    EXPECT_EQ(action->text(), label);
    EXPECT_EQ(label, QStringLiteral("Panoramic View"));
    EXPECT_FALSE(m_controller->IsVantixExpand());
    EXPECT_EQ(vantix.size(), 0);
    EXPECT_TRUE(m_controller->IsPlayback());
}

// The library's thread paints pictures, reading the drag rectangle, while the
// GUI thread drags it and then stops the playback; run under
// ThreadSanitizer this shows the rectangle is shared under the lock only.
TEST_F(BasePlaybackDisplayWndTest, TheZoomIsDraggedWhileTheRenderThreadDrawsAndPlaybackStops)
{
    StartAt(kT0 + 10);
    ASSERT_TRUE(m_display.OpenDraw(CAbstractDrawDelegate::DigitalZoom));
    QSignalSpy regions(&Zoom(), &CDigitalZoomDelegate::SignalDigitalZoomRegion);
    std::atomic<bool> advanced{false};
    // Ten seconds of pictures, painted on the library's thread meanwhile.
    std::thread library([&advanced] { advanced = Advance(10000); });
    for (int i = 0; i < 50; ++i) {
        Mouse(QEvent::MouseButtonPress, {100, 100});
        for (int step = 1; step <= 10; ++step)
            Mouse(QEvent::MouseMove, {100 + 20 * step, 100 + 15 * step});
        Mouse(QEvent::MouseButtonRelease, {300, 250});
    }
    m_controller->StopPlayback();
    library.join();
    EXPECT_TRUE(advanced);
    Deliver();
    EXPECT_FALSE(m_controller->IsPlayback());
    EXPECT_FALSE(m_display.IsDrawing(CAbstractDrawDelegate::DigitalZoom));
    EXPECT_GE(regions.size(), 2) << "the first drag and the close";
}

}  // namespace base_playback_display_wnd_test
