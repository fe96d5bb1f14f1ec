// The local player's video surface: a double click is told, no event is
// swallowed, and a drag on the picture becomes a digital-zoom region.
#include "ui/MainWindow/ToolDialogs/PlayWndFrame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <vector>

namespace play_wnd_frame_test {

// Counts the presses that reach the frame itself.
class CPressCountingFrame : public CPlayWndFrame
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        CPlayWndFrame::mousePressEvent(event);
    }
};

TEST(PlayWndFrameTest, ADoubleClickIsToldAndNoEventIsSwallowed)
{
    CPressCountingFrame frame;
    frame.resize(352, 288);
    frame.show();
    QSignalSpy doubleClicked(&frame, &CPlayWndFrame::SignalDoubleClicked);

    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(0, doubleClicked.count()) << "a single click is no double click";
    QTest::mouseDClick(&frame, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(1, doubleClicked.count());
    EXPECT_EQ(2, frame.presses) << "the presses still reach the frame";
}

// Whatever was on the screen where the frame stands (another page's icons
// when its tab comes back), the frame without a picture paints over it all.
TEST(PlayWndFrameTest, WithoutAPictureTheFramePaintsItsWholeAreaBlack)
{
    QWidget page;
    auto* frame = new CPlayWndFrame(&page);
    frame->setGeometry(10, 10, 352, 288);
    page.resize(400, 320);
    page.show();
    frame->winId();  // the playback library renders into its native window
    for (const char* when : {"shown", "after a resize"}) {
        QImage screen(frame->size(), QImage::Format_RGB32);
        screen.fill(Qt::magenta);
        frame->render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
        int stale = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x)
                stale += screen.pixel(x, y) != qRgb(0, 0, 0);
        }
        EXPECT_EQ(0, stale) << when;
        frame->resize(200, 150);
    }
}

using Fractions = std::array<float, 4>;

// A 352 x 288 frame showing its whole picture, and what it tells.
class PlayWndFrameZoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame.resize(352, 288);
        m_frame.SetFrameRectSize(QSize(352, 288));
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_frame, &event);
    }

    void Drag(QPoint from, QPoint to)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        if (to != from)
            Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    std::vector<Fractions> Told() const
    {
        std::vector<Fractions> told;
        for (const QList<QVariant>& args : m_spy)
            told.push_back({args[0].toFloat(), args[1].toFloat(), args[2].toFloat(), args[3].toFloat()});
        return told;
    }

    CPlayWndFrame m_frame;
    QSignalSpy m_spy{&m_frame, &CPlayWndFrame::SignalEZoomCtrl};
};

const Fractions kWhole = {1, 1, 0, 0};
const QRect kWholeRegion(0, 0, 352, 288);

const struct DragCase
{
    const char* shows;
    QPoint from;
    QPoint to;
    QRect region;
    Fractions told;
} kDrags[] = {
    {"a drag down and right selects a quarter",
     {88, 72},
     {264, 216},
     QRect(QPoint(88, 72), QPoint(263, 215)),
     {0.25f, 0.25f, 0.75f, 0.75f}},
    {"a drag up and left restores", {264, 216}, {88, 72}, kWholeRegion, kWhole},
    {"a drag up restores", {88, 216}, {264, 72}, kWholeRegion, kWhole},
    {"a drag left restores", {264, 72}, {88, 216}, kWholeRegion, kWhole},
    {"a click without moving restores", {100, 100}, {100, 100}, kWholeRegion, kWhole},
    {"three pixels wide keep the region and tell it again", {10, 10}, {13, 100}, kWholeRegion, {0, 0, 1, 1}},
    {"three pixels high keep the region and tell it again", {10, 10}, {100, 13}, kWholeRegion, {0, 0, 1, 1}},
    {"a drag out of the frame is cut at its last pixel",
     {176, 144},
     {500, 400},
     QRect(QPoint(176, 144), QPoint(350, 286)),
     {0.5f, 0.5f, 351 / 352.0f, 287 / 288.0f}},
};

TEST_F(PlayWndFrameZoomTest, EachDragGivesItsRegionAndFractions)
{
    for (const DragCase& drag : kDrags) {
        m_frame.SetFrameRectSize(QSize(352, 288));
        m_spy.clear();
        Drag(drag.from, drag.to);
        EXPECT_EQ(m_frame.GetCurrentRegion(), drag.region) << drag.shows;
        ASSERT_EQ(Told().size(), 1u) << drag.shows;
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(Told()[0][i], drag.told[i]) << drag.shows << ", fraction " << i;
    }
}

TEST_F(PlayWndFrameZoomTest, ADragOnAZoomedPictureSelectsWithinThePartShown)
{
    Drag({88, 72}, {264, 216});
    Drag({0, 0}, {176, 144});
    EXPECT_EQ(m_frame.GetCurrentRegion(), QRect(QPoint(88, 72), QPoint(175, 143)));
    ASSERT_EQ(Told().size(), 2u);
    EXPECT_EQ(Told()[1], (Fractions{0.25f, 0.25f, 0.5f, 0.5f}));

    // A release without a new left press applies the last drag once more.
    Send(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(m_frame.GetCurrentRegion(), QRect(QPoint(88, 72), QPoint(131, 107)));
}

TEST_F(PlayWndFrameZoomTest, TheWholePictureComesBackWithoutADrag)
{
    Drag({88, 72}, {264, 216});
    m_spy.clear();
    m_frame.SetZoomCursor(false);
    EXPECT_EQ(m_frame.GetCurrentRegion(), kWholeRegion) << "zoom off shows the whole frame";
    EXPECT_TRUE(m_spy.isEmpty()) << "and tells nothing";
    EXPECT_EQ(m_frame.cursor().shape(), Qt::ArrowCursor);

    m_frame.SetZoomCursor(true);
    EXPECT_EQ(m_frame.cursor().shape(), Qt::BitmapCursor) << "the zoom picture";
    EXPECT_EQ(m_frame.cursor().hotSpot(), QPoint(11, 11));
    EXPECT_FALSE(m_frame.cursor().pixmap().isNull());

    Drag({88, 72}, {264, 216});
    m_spy.clear();
    m_frame.SetFrameRectSize(QSize(704, 576));
    EXPECT_EQ(m_frame.GetCurrentRegion(), QRect(0, 0, 704, 576));
    EXPECT_TRUE(m_spy.isEmpty());

    m_frame.RestoreDigitalZoom();
    EXPECT_EQ(m_frame.GetCurrentRegion(), kWholeRegion);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0], kWhole);
}

}  // namespace play_wnd_frame_test
