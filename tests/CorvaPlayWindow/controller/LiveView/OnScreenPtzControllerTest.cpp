// Mouse work inside the live picture turned into PTZ commands, zoom regions,
// 3D-positioning and track rectangles, and the mode switching around them.
#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QSignalSpy>
#include <QWidget>

#include "CorvaGUIToolkit/DrawWithOpenGL.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"

namespace on_screen_ptz_controller_test {

using Mode = COnScreenPtzController::LiveViewWindowPTZType;

class OnScreenPtzControllerTest : public ::testing::Test
{
protected:
    // A picture of the given size, all of it visible.
    void Lay(int width, int height)
    {
        m_controller.m_rectVideo = QRect(0, 0, width, height);
        m_controller.m_rectVisiblePicture = m_controller.m_rectVideo;
    }

    void Open(Mode mode)
    {
        m_controller.SetWindowPTZState(mode, true);
    }

    bool Press(QPoint pos)
    {
        QCursor cursor;
        return m_controller.MouseLeftButtonPress(pos, cursor);
    }

    bool Move(QPoint pos, bool held = true)
    {
        QCursor cursor;
        return m_controller.MouseMove(pos, cursor, held);
    }

    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        Move(to);
        m_controller.MouseLeftButtonRelease(to);
    }

    QWidget m_video;
    COnScreenPtzController& m_controller = *new COnScreenPtzController(&m_video, nullptr);
    QSignalSpy m_ptz{&m_controller, &COnScreenPtzController::SignalOnScreenPtzCtrl};
    QSignalSpy m_zoom{&m_controller, &COnScreenPtzController::SignalEZoomCtrl};
    // The shape lists sent, in order.
    std::vector<QVector<Avlink::Sharp>> m_drawn;
    QMetaObject::Connection m_drawing = QObject::connect(
        &m_controller, &COnScreenPtzController::SignalDrawDigitalZoom,
        [this](const QVector<Avlink::Sharp>& shapes) { m_drawn.push_back(shapes); });
};

TEST_F(OnScreenPtzControllerTest, WithoutAModeTheMouseIsNotUsed)
{
    Lay(704, 576);
    EXPECT_FALSE(Press(QPoint(10, 10)));
    EXPECT_FALSE(Move(QPoint(20, 20)));
    EXPECT_FALSE(m_controller.MouseLeftButtonRelease(QPoint(20, 20)));
    EXPECT_TRUE(m_ptz.isEmpty());
    EXPECT_TRUE(m_drawn.empty());
}

// The picture is cut into 3 x 3 regions; a 300-pixel side gives thirds of 100.
TEST_F(OnScreenPtzControllerTest, EachRegionOfThePictureIsADirection)
{
    struct Case
    {
        QPoint pos;
        int command;
        const char* what;
    } cases[] = {
        {{99, 99}, 17, "x and y 99 are the first column and row"},
        {{100, 50}, 10, "x 100 is already the middle column"},
        {{200, 50}, 10, "x 200 is still the middle column"},
        {{201, 50}, 11, "x 201 is the right column"},
        {{50, 150}, 16, "middle left"},
        {{150, 150}, 9, "the centre is auto pan"},
        {{250, 150}, 12, "middle right"},
        {{50, 250}, 15, "bottom left"},
        {{150, 201}, 14, "bottom middle"},
        {{299, 299}, 13, "bottom right"},
    };
    Lay(300, 300);
    for (const Case& c : cases) {
        QPoint pos = c.pos;
        EXPECT_EQ(int(m_controller.GetWindowPtzCtrlType(&pos)), c.command) << c.what;
    }
    EXPECT_TRUE(COnScreenPtzController::DirectionCursorImage(9).endsWith("PtzAutoCursor.png"));
    EXPECT_TRUE(COnScreenPtzController::DirectionCursorImage(3).endsWith("PtzUpLeftCursor.png"))
        << "a command that is no direction shows the up-left picture";
}

TEST_F(OnScreenPtzControllerTest, WindowPtzStartsOnPressChangesOnMoveAndStopsOnRelease)
{
    Lay(300, 300);
    Open(COnScreenPtzController::WINDOW_PTZ_DIRECTION);
    ASSERT_TRUE(Press(QPoint(150, 150)));
    ASSERT_EQ(m_ptz.size(), 1);
    EXPECT_EQ(m_ptz.at(0).at(0).toInt(), 9);
    m_controller.MouseLeftButtonRelease(QPoint(150, 150));
    EXPECT_EQ(m_ptz.size(), 1) << "an auto pan runs on after the release";

    m_ptz.clear();
    Press(QPoint(10, 150));
    Move(QPoint(20, 150));
    EXPECT_EQ(m_ptz.size(), 1) << "a move within the region sends nothing";
    Move(QPoint(10, 10));
    ASSERT_EQ(m_ptz.size(), 2);
    EXPECT_EQ(m_ptz.at(1).at(0).toInt(), 17);
    EXPECT_FALSE(m_ptz.at(1).at(1).toBool()) << "the new direction starts without a stop";
    m_controller.MouseLeftButtonRelease(QPoint(10, 10));
    ASSERT_EQ(m_ptz.size(), 3);
    EXPECT_EQ(m_ptz.at(2).at(0).toInt(), 10) << "the stop is always sent as command 10";
    EXPECT_TRUE(m_ptz.at(2).at(1).toBool());
}

TEST_F(OnScreenPtzControllerTest, APressOffTheVisiblePictureIsNotUsed)
{
    Lay(300, 300);
    m_controller.m_rectVisiblePicture = QRect(0, 0, 300, 250);
    Open(COnScreenPtzController::WINDOW_PTZ_DIRECTION);
    EXPECT_FALSE(Press(QPoint(150, 280)));
    EXPECT_TRUE(m_ptz.isEmpty());
}

TEST_F(OnScreenPtzControllerTest, ClosingWindowPtzStopsTheRunningDirectionFirst)
{
    Lay(300, 300);
    QSignalSpy restored(&m_controller, &COnScreenPtzController::SignalRestoreMouseCursor);
    int stopAt = -1;
    int restoredAt = -1;
    int order = 0;
    QObject::connect(&m_controller, &COnScreenPtzController::SignalOnScreenPtzCtrl,
                     [&](CPTZControlWnd::PtzControlType, bool stop, bool) { stopAt = stop ? order++ : stopAt; });
    QObject::connect(&m_controller, &COnScreenPtzController::SignalRestoreMouseCursor,
                     [&] { restoredAt = order++; });
    Open(COnScreenPtzController::WINDOW_PTZ_DIRECTION);
    Press(QPoint(10, 10));
    m_controller.SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_DIRECTION, false);
    EXPECT_EQ(stopAt, 0);
    EXPECT_EQ(restoredAt, 1);
    EXPECT_EQ(m_controller.GetWindowPTZState(), COnScreenPtzController::WINDOW_PTZ_NONE);
}

TEST_F(OnScreenPtzControllerTest, AZoomDragShowsItsRectangleAndZoomsIntoIt)
{
    Lay(400, 300);
    Open(COnScreenPtzController::WINDOW_PTZ_EZOOM);
    Press(QPoint(100, 75));
    Move(QPoint(300, 225));
    ASSERT_EQ(m_drawn.size(), 1u);
    const Avlink::Sharp rect = m_drawn.back().at(0);
    EXPECT_EQ(rect.kind, 1);
    EXPECT_EQ(rect.color, 0xA8A8AC);
    EXPECT_EQ(rect.points.at(0).x, 100);
    EXPECT_EQ(rect.points.at(1).y, 225);
    m_controller.MouseLeftButtonRelease(QPoint(300, 225));
    ASSERT_EQ(m_zoom.size(), 1);
    EXPECT_FLOAT_EQ(m_zoom.at(0).at(0).toFloat(), 0.25f);
    EXPECT_FLOAT_EQ(m_zoom.at(0).at(1).toFloat(), 0.25f);
    EXPECT_FLOAT_EQ(m_zoom.at(0).at(2).toFloat(), 0.75f);
    EXPECT_FLOAT_EQ(m_zoom.at(0).at(3).toFloat(), 0.75f);
    EXPECT_TRUE(m_drawn.back().isEmpty()) << "the release clears the rectangle";
}

TEST_F(OnScreenPtzControllerTest, AZoomClickOrADragUpLeftShowsTheWholePicture)
{
    struct Case
    {
        QPoint from;
        QPoint to;
        const char* what;
    } cases[] = {
        {{100, 100}, {100, 100}, "a click"},
        {{200, 200}, {100, 100}, "a drag to the upper left"},
        {{100, 200}, {200, 100}, "a drag upwards"},
    };
    Lay(400, 300);
    Open(COnScreenPtzController::WINDOW_PTZ_EZOOM);
    for (const Case& c : cases) {
        m_zoom.clear();
        Drag(c.from, c.to);
        ASSERT_EQ(m_zoom.size(), 1) << c.what;
        EXPECT_EQ(m_zoom.at(0).at(0).toFloat(), 1.0f) << c.what;
        EXPECT_EQ(m_zoom.at(0).at(2).toFloat(), 0.0f) << c.what;
        EXPECT_EQ(m_controller.RealScaleValue(), QVector<float>({0, 0, 1, 1})) << c.what;
    }
}

TEST_F(OnScreenPtzControllerTest, ZoomingStopsAtFourPicturePixels)
{
    Lay(400, 300);
    Open(COnScreenPtzController::WINDOW_PTZ_EZOOM);
    Drag(QPoint(100, 100), QPoint(101, 102));
    ASSERT_EQ(m_zoom.size(), 1);
    EXPECT_EQ(m_controller.ZoomRect(), QRect(100, 100, 4, 4)) << "a narrower drag still zooms to 4 pixels";
    EXPECT_NEAR(m_zoom.at(0).at(2).toFloat() - m_zoom.at(0).at(0).toFloat(), 4.0f / 400, 1e-6);

    // Zoomed to less than 4 pixels already: a release changes nothing.
    const float tiny[4] = {0.5f, 0.5f, 0.505f, 0.505f};
    m_controller.SetRealScaleValue(tiny);
    m_zoom.clear();
    Drag(QPoint(10, 10), QPoint(200, 200));
    EXPECT_TRUE(m_zoom.isEmpty());

    // A wheel step in that would leave less than 4 pixels changes nothing.
    const float small[4] = {0.5f, 0.5f, 0.51f, 0.6f};
    m_controller.SetRealScaleValue(small);
    m_controller.CalcRealScaleValueZoomIn(QPoint(200, 150));
    EXPECT_EQ(m_controller.RealScaleValue(), QVector<float>({0.5f, 0.5f, 0.51f, 0.6f}));
}

TEST_F(OnScreenPtzControllerTest, WheelStepsMoveTheRegionByAFiftiethAroundTheCursor)
{
    Lay(400, 300);
    Open(COnScreenPtzController::WINDOW_PTZ_EZOOM);
    m_controller.CalcRealScaleValueZoomIn(QPoint(0, 0));
    QVector<float> region = m_controller.RealScaleValue();
    EXPECT_FLOAT_EQ(region[0], 0);
    EXPECT_FLOAT_EQ(region[2], 1 - 1.0f / 50) << "the point under the cursor stays";
    m_controller.DoZoom();
    ASSERT_EQ(m_zoom.size(), 1);
    EXPECT_FLOAT_EQ(m_zoom.at(0).at(2).toFloat(), 0.98f);

    // Out again from a region at the left edge: the left stays at 0.
    m_controller.CalcRealScaleValueZoomOut(QPoint(300, 100));
    region = m_controller.RealScaleValue();
    EXPECT_EQ(region[0], 0.0f);
    EXPECT_EQ(region[2], 1.0f);
    m_controller.SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_DIRECTION, true);
    m_controller.CalcRealScaleValueZoomIn(QPoint(10, 10));
    EXPECT_EQ(m_controller.RealScaleValue(), QVector<float>({0, 0, 1, 1})) << "only in electronic zoom";
}

TEST_F(OnScreenPtzControllerTest, ThreeDPositioningIsScaledTo255)
{
    struct Case
    {
        QPoint from;
        QPoint to;
        QVector<int> sent;
        const char* what;
    } cases[] = {
        {{0, 0}, {703, 575}, {0, 0, 254, 254}, "the whole window"},
        {{352, 288}, {704, 576}, {127, 127, 254, 254}, "the end is clamped into the picture"},
        {{100, 50}, {200, 100}, {36, 22, 72, 44}, "multiplied first, then divided"},
    };
    Lay(704, 576);
    Open(COnScreenPtzController::WINDOW_PTZ_3DPOSITION);
    QSignalSpy positions(&m_controller, &COnScreenPtzController::Signal3DPosition);
    for (const Case& c : cases) {
        positions.clear();
        Drag(c.from, c.to);
        ASSERT_EQ(positions.size(), 1) << c.what;
        QVector<int> sent;
        for (const QVariant& value : positions.at(0))
            sent << value.toInt();
        EXPECT_EQ(sent, c.sent) << c.what;
    }
}

TEST_F(OnScreenPtzControllerTest, TrackRectanglesGoOutAsFractions)
{
    Lay(400, 200);
    QSignalSpy tracks(&m_controller, &COnScreenPtzController::SignalManualTrack);
    QSignalSpy linkages(&m_controller, &COnScreenPtzController::SignalBallLinkage);
    Open(COnScreenPtzController::WINDOW_PTZ_MANUALTRACK);
    Press(QPoint(100, 50));
    ASSERT_EQ(m_drawn.size(), 1u);
    const Avlink::Sharp marker = m_drawn.back().at(0);
    EXPECT_EQ(marker.kind, 3);
    EXPECT_EQ(marker.flag, 1);
    EXPECT_EQ(marker.points.at(0).x, 87);
    EXPECT_EQ(marker.points.at(1).y, 63);
    Move(QPoint(200, 100));
    m_controller.MouseLeftButtonRelease(QPoint(300, 150));
    ASSERT_EQ(tracks.size(), 1);
    EXPECT_FLOAT_EQ(tracks.at(0).at(0).toFloat(), 0.25f);
    EXPECT_FLOAT_EQ(tracks.at(0).at(2).toFloat(), 0.75f) << "the release point ends the rectangle";
    EXPECT_FLOAT_EQ(tracks.at(0).at(3).toFloat(), 0.75f);

    Open(COnScreenPtzController::WINDOW_PTZ_BALLLINKAGE);
    Drag(QPoint(0, 0), QPoint(200, 100));
    ASSERT_EQ(linkages.size(), 1);
    EXPECT_EQ(linkages.at(0).at(4).toInt(), 1);
}

TEST_F(OnScreenPtzControllerTest, ModesOpenOnceAndThePanelSlotsFollowIt)
{
    Lay(400, 300);
    CPTZControlWnd panel(nullptr, false, false, false);
    m_controller.SetPtzControlWindow(&panel);
    QSignalSpy restored(&m_controller, &COnScreenPtzController::SignalRestoreMouseCursor);
    emit panel.SignalOpen3DPos(true);
    EXPECT_EQ(m_controller.GetWindowPTZState(), COnScreenPtzController::WINDOW_PTZ_3DPOSITION);
    EXPECT_EQ(m_controller.m_eClosePTZState, COnScreenPtzController::WINDOW_PTZ_3DPOSITION);
    EXPECT_TRUE(panel.Is3DPosition());
    m_controller.SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_3DPOSITION, true);
    EXPECT_TRUE(restored.isEmpty()) << "opening the mode that runs does nothing";

    emit panel.SignalOpenManualTrack(true);
    EXPECT_FALSE(panel.Is3DPosition()) << "the 3D mode closed on the way";
    EXPECT_TRUE(panel.IsManualTrack());
    EXPECT_EQ(restored.size(), 1);
    emit panel.SignalPTZWndClosed();
    EXPECT_EQ(m_controller.GetWindowPTZState(), COnScreenPtzController::WINDOW_PTZ_MANUALTRACK)
        << "closing the panel ends window PTZ and 3D positioning only";
    emit panel.SignalOpenManualTrack(false);
    EXPECT_EQ(m_controller.GetWindowPTZState(), COnScreenPtzController::WINDOW_PTZ_NONE);
    EXPECT_EQ(m_controller.m_eClosePTZState, COnScreenPtzController::WINDOW_PTZ_NONE);
}

TEST_F(OnScreenPtzControllerTest, LeavingThePictureClearsTheDrawing)
{
    Open(COnScreenPtzController::WINDOW_PTZ_EZOOM);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&m_video, &leave);
    ASSERT_EQ(m_drawn.size(), 1u);
    EXPECT_TRUE(m_drawn.back().isEmpty());
    Open(COnScreenPtzController::WINDOW_PTZ_MANUALTHERMOMETRY);
    QCoreApplication::sendEvent(&m_video, &leave);
    EXPECT_EQ(m_drawn.size(), 1u) << "the thermometry rules stay";
}

// The render thread draws the drag's outline from a copy of its corners.
TEST_F(OnScreenPtzControllerTest, TheRenderThreadDrawsTheDragOutline)
{
    Lay(400, 300);
    Open(COnScreenPtzController::WINDOW_PTZ_EZOOM);
    Press(QPoint(10, 20));
    Move(QPoint(110, 220));
    CorvaGUIToolkit::CDrawWithOpenGL::CSurface surface(nullptr);
    m_controller.DrawWithOpenGL();
    const std::vector<CorvaGUIToolkit::DrawnLine>& lines = surface.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].from, QPoint(10, 20));
    EXPECT_EQ(lines[0].to, QPoint(10, 220));
    EXPECT_EQ(lines[1].to, QPoint(110, 20));
    EXPECT_EQ(lines[0].color, QColor(172, 168, 168));
    EXPECT_EQ(lines[0].lineWidth, 1);
    EXPECT_EQ(lines[2].from, QPoint(110, 220));
    EXPECT_EQ(lines[3].color, QColor(169, 172, 172));
    EXPECT_EQ(lines[3].lineWidth, 2);
    EXPECT_EQ(lines[3].width, 400);
    EXPECT_EQ(lines[3].height, 300);
}

}  // namespace on_screen_ptz_controller_test
