// Four video windows of a host's 2 x 2 grid over the simulated site: three
// show their cameras' moving pictures, the fourth, whose channel is offline,
// shows why over a black picture. With CORVANE_WINDOW_SHOT set to a file
// name the grid is also saved there, for a look by eye: the screen when the
// platform can grab it (under an X server the bars floating over the video
// are on it), else the grid alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "StreamPlayWindowFixture.h"
#include "support/BuildPaths.h"

namespace stream_play_window_grid_test {

using stream_play_window_test::Action;
using stream_play_window_test::kConnectDelayMs;
using stream_play_window_test::kDeskID;
using stream_play_window_test::kGateID;
using stream_play_window_test::PlaybackAction;
using stream_play_window_test::StreamPlayWindowTest;

void SaveShot(const QString& file, QWidget& grid)
{
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, grid.x(), grid.y(), grid.width(), grid.height());
    if (shot.isNull())
        shot = grid.grab();
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
}

// Whether the area of the picture holds more than one colour.
bool ShowsAPicture(const QImage& image, const QRect& area)
{
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

class StreamPlayWindowGridTest : public StreamPlayWindowTest
{
protected:
    static constexpr unsigned int kYardID = 11;
    static constexpr unsigned int kDockID = 12;

    void SetUp() override
    {
        StreamPlayWindowTest::SetUp();
        simsite::DeviceInfo recorder;
        recorder.guid = "REC-2";
        recorder.name = "Yard Recorder";
        recorder.loginID = 2;
        recorder.channels = {{"CAM-3", 1, "Yard"}, {"CAM-4", 2, "Dock"}};
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(recorder));
        using live_view_test::CameraRecord;
        m_host.cameras[kYardID] = std::make_unique<live_view_test::CCamera>(CameraRecord(kYardID, "Yard", "CAM-3", 1));
        m_host.cameras[kDockID] = std::make_unique<live_view_test::CCamera>(CameraRecord(kDockID, "Dock", "CAM-4", 2));

        QFile style(corvane::test::SourcePath(QStringLiteral("ui/MainWindow/Qss/Corvane/Corvane.qss")));
        ASSERT_TRUE(style.open(QIODevice::ReadOnly));
        m_grid.setStyleSheet(
            QString::fromUtf8(style.readAll()) +
            QStringLiteral("CStreamPlayWindow { background: black; border: 1px solid #3c3c3c; }"
                           "CStreamPlayWindow#m_pStreamPlayWindow_Selected { border-color: #e0a030; }"));
        m_grid.setAutoFillBackground(true);
        auto* layout = new QGridLayout(&m_grid);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
        QList<Action> actions = {CLiveViewMenuMgr::ActionStopPreview, CLiveViewMenuMgr::ActionSnapshot,
                                 CLiveViewMenuMgr::ActionRecord, CLiveViewMenuMgr::ActionPlayback};
        QList<PlaybackAction> playback = {PlaybackAction::Preview};
        for (int i = 0; i < 4; ++i) {
            m_windows[i] = new CStreamPlayWindow(actions, playback, &m_host, nullptr, &m_grid);
            m_windows[i]->SetWindowIndex(i);
            layout->addWidget(m_windows[i], i / 2, i % 2);
        }
        m_grid.resize(644, 372);
        m_grid.show();
    }

    // The windows go while the site and the clocks stand.
    void TearDown() override
    {
        for (CStreamPlayWindow*& window : m_windows) {
            delete window;
            window = nullptr;
        }
        StreamPlayWindowTest::TearDown();
    }

    QWidget m_grid;
    CStreamPlayWindow* m_windows[4] = {};
};

TEST_F(StreamPlayWindowGridTest, ThreeCamerasPlayAndTheOfflineOneSaysWhy)
{
    ASSERT_TRUE(simsite::CSite::Instance()->SetElementOnline("CAM-4", false));
    const unsigned int cameras[4] = {kGateID, kDeskID, kYardID, kDockID};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(m_windows[i]->StartLiveView(cameras[i], Livecore::CBasePreview::kMainStream));
    Settle(kConnectDelayMs);
    m_windows[1]->OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionRecord, -1, 1);
    Settle(400);
    for (CStreamPlayWindow* window : m_windows)
        window->setMainViewMultiShow(true);
    m_windows[0]->SetPlayWindowSelected(true);
    // The mouse over the selected window brings its tool bar and close button.
    stream_play_window_test::MouseEnters(*m_windows[0]);
    QApplication::processEvents();

    const QImage shot = m_grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString file = qEnvironmentVariable("CORVANE_WINDOW_SHOT");
    if (!file.isEmpty())
        SaveShot(file, m_grid);
    for (int i = 0; i < 3; ++i) {
        const QRect picture = m_windows[i]->GetPictureRect().translated(m_windows[i]->pos());
        EXPECT_TRUE(ShowsAPicture(shot, picture.adjusted(4, 4, -4, -4))) << "window " << i;
    }
    EXPECT_TRUE(m_windows[0]->findChild<CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider*>()->isVisible())
        << "the tool bar follows the mouse";
    const auto* stateBar = m_windows[1]->findChild<CStreamPlayStateBar*>("Windows_m_pStateBar");
    EXPECT_TRUE(stateBar->isVisible() && !stateBar->findChild<QLabel*>("m_pLabRecordState")->isHidden())
        << "the recording shows";
    const auto* tip = m_windows[3]->findChild<CLiveViewEventTip*>("m_pLiveViewEventTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->toolTip(), "The camera is offline or disabled.");
    EXPECT_TRUE(ShowsAPicture(shot, tip->geometry().translated(m_windows[3]->pos()))) << "the tip is painted";
}

}  // namespace stream_play_window_grid_test
