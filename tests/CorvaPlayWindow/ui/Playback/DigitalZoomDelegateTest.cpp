// The digital zoom over a 400 x 300 widget, driven by the mouse events the
// widget would get, and read back from its signals and its drawn outline.
#include "CorvaPlayWindow/ui/Playback/DigitalZoomDelegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWidget>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/DrawWithOpenGL.h"

namespace digital_zoom_delegate_test {

using CorvaPlayWindow::CAbstractDrawDelegate;
using CorvaPlayWindow::CDigitalZoomDelegate;

struct Region
{
    float left;
    float top;
    float right;
    float bottom;
};

class DigitalZoomDelegateTest : public ::testing::Test
{
public:

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
        QApplication::sendEvent(&m_widget, &event);
    }

    void Drag(QPointF from, QPointF to)
    {
        Mouse(QEvent::MouseButtonPress, from);
        Mouse(QEvent::MouseMove, to);
        Mouse(QEvent::MouseButtonRelease, to);
    }

    void Wheel(QPointF at, int delta, bool vertical = true)
    {
        const QPoint angle = vertical ? QPoint(0, delta) : QPoint(delta, 0);
        QWheelEvent event(at, m_widget.mapToGlobal(at.toPoint()), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_widget, &event);
    }

protected:
    void SetUp() override
    {
        m_widget.resize(400, 300);
        ASSERT_TRUE(m_zoom.OpenDraw(&m_widget));
    }

    // The outline the render thread would draw now.
    std::vector<CorvaGUIToolkit::DrawnLine> Drawn()
    {
        QImage frame(400, 300, QImage::Format_RGB32);
        QPainter painter(&frame);
        const CorvaGUIToolkit::CDrawWithOpenGL::CSurface surface(&painter);
        m_zoom.Draw(0, &painter, 0);
        return surface.Lines();
    }

    QWidget m_widget;
    CDigitalZoomDelegate m_zoom;
};

void ExpectRegion(const QList<QVariant>& reported, const Region& expected)
{
    ASSERT_EQ(reported.size(), 4);
    EXPECT_NEAR(reported[0].toFloat(), expected.left, 1e-4);
    EXPECT_NEAR(reported[1].toFloat(), expected.top, 1e-4);
    EXPECT_NEAR(reported[2].toFloat(), expected.right, 1e-4);
    EXPECT_NEAR(reported[3].toFloat(), expected.bottom, 1e-4);
}

struct ZoomCase
{
    const char* name;
    std::function<void(DigitalZoomDelegateTest&)> act;
    // The regions reported, in order.
    std::vector<Region> reported;
};

class DigitalZoomCases : public DigitalZoomDelegateTest, public ::testing::WithParamInterface<ZoomCase>
{
};

TEST_P(DigitalZoomCases, ReportsTheRegionOfTheWholePicture)
{
    QSignalSpy regions(&m_zoom, &CDigitalZoomDelegate::SignalDigitalZoomRegion);
    GetParam().act(*this);
    ASSERT_EQ(static_cast<std::size_t>(regions.size()), GetParam().reported.size());
    for (std::size_t i = 0; i < GetParam().reported.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectRegion(regions.at(static_cast<int>(i)), GetParam().reported[i]);
    }
    EXPECT_TRUE(Drawn().empty()) << "no outline stays after the drag";
}

const Region kFirstDrag{0.25F, 1.0F / 3, 0.75F, 5.0F / 6};
const Region kWhole{-1, -1, -1, -1};

INSTANTIATE_TEST_SUITE_P(
    DigitalZoom, DigitalZoomCases,
    ::testing::Values(
        ZoomCase{"a drag without an earlier zoom",
                 [](DigitalZoomDelegateTest& test) { test.Drag({100, 100}, {300, 250}); },
                 {kFirstDrag}},
        ZoomCase{"the same drag inside the zoomed picture maps into the first",
                 [](DigitalZoomDelegateTest& test) {
                     test.Drag({100, 100}, {300, 250});
                     test.Drag({100, 100}, {300, 250});
                 },
                 {kFirstDrag, {0.375F, 0.5F, 0.625F, 0.75F}}},
        ZoomCase{"a drag to the left resets to the whole picture",
                 [](DigitalZoomDelegateTest& test) {
                     test.Drag({100, 100}, {300, 250});
                     test.Drag({300, 100}, {100, 250});
                 },
                 {kFirstDrag, kWhole}},
        ZoomCase{"a drag upwards resets to the whole picture",
                 [](DigitalZoomDelegateTest& test) { test.Drag({100, 250}, {300, 100}); },
                 {kWhole}},
        ZoomCase{"a drag of 30 x 30 pixels is ignored and the region stays",
                 [](DigitalZoomDelegateTest& test) {
                     test.Drag({100, 100}, {300, 250});
                     test.Drag({100, 100}, {130, 130});
                     test.Wheel({200, 150}, 120);
                 },
                 {kFirstDrag,
                  {0.25F + 0.5F / 50 * 0.5F, 1.0F / 3 + 0.5F / 50 * 0.5F, 0.75F - 0.5F / 50 * 0.5F,
                   5.0F / 6 - 0.5F / 50 * 0.5F}}},
        ZoomCase{"a drag past the lower right is clamped to the picture's edges",
                 [](DigitalZoomDelegateTest& test) { test.Drag({100, 150}, {600, 500}); },
                 {{0.25F, 0.5F, 1.0F, 1.0F}}},
        ZoomCase{"one wheel step up in the centre", [](DigitalZoomDelegateTest& test) { test.Wheel({200, 150}, 120); },
                 {{0.01F, 0.01F, 0.99F, 0.99F}}},
        ZoomCase{"a wheel step down without a region does nothing",
                 [](DigitalZoomDelegateTest& test) { test.Wheel({200, 150}, -120); }, {}},
        ZoomCase{"a region at the left edge zooms out anchored at that edge",
                 [](DigitalZoomDelegateTest& test) {
                     test.Drag({0, 30}, {200, 180});
                     test.Wheel({300, 150}, -120);
                 },
                 {{0.0F, 0.1F, 0.5F, 0.6F},
                  {0.0F, 0.1F - (0.1F / 0.6F) / 50 * 0.5F, 0.5F + 1.0F / 50 * 0.5F,
                   0.6F + (1 - 0.1F / 0.6F) / 50 * 0.5F}}},
        ZoomCase{"zooming out ends at the whole picture, still a region",
                 [](DigitalZoomDelegateTest& test) {
                     test.Wheel({200, 150}, 120);
                     test.Wheel({200, 150}, -120);
                     test.Wheel({200, 150}, -120);
                 },
                 {{0.01F, 0.01F, 0.99F, 0.99F}, {0, 0, 1, 1}, {0, 0, 1, 1}}},
        ZoomCase{"a horizontal wheel and a wheel outside the widget change nothing",
                 [](DigitalZoomDelegateTest& test) {
                     test.Wheel({200, 150}, 120, false);
                     test.Wheel({450, 150}, 120);
                 },
                 {}},
        ZoomCase{"a right-button press starts no drag",
                 [](DigitalZoomDelegateTest& test) {
                     test.Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton);
                     test.Mouse(QEvent::MouseMove, {300, 250}, Qt::RightButton);
                     test.Mouse(QEvent::MouseButtonRelease, {300, 250}, Qt::RightButton);
                 },
                 {}}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(DigitalZoomDelegateTest, ADragDrawsItsOutlineUntilReleased)
{
    std::vector<QVector<Avlink::Sharp>> shapes;
    QObject::connect(&m_zoom, &CAbstractDrawDelegate::SignalDrawDigitalZoom,
                     [&shapes](const QVector<Avlink::Sharp>& drawn) { shapes.push_back(drawn); });
    Mouse(QEvent::MouseButtonPress, {100, 100});
    Mouse(QEvent::MouseMove, {300, 250});
    ASSERT_EQ(shapes.size(), 1u);
    const QVector<Avlink::Sharp>& outline = shapes.front();
    ASSERT_EQ(outline.size(), 1);
    EXPECT_EQ(outline.front().kind, 1);
    EXPECT_EQ(outline.front().color, 11053228);
    EXPECT_EQ(outline.front().style, 2);
    ASSERT_EQ(outline.front().points.size(), 2u);
    EXPECT_EQ(outline.front().points[1].x, 300);
    EXPECT_EQ(outline.front().points[1].y, 250);

    const auto lines = Drawn();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].from, QPoint(100, 100));
    EXPECT_EQ(lines[0].to, QPoint(100, 250));
    EXPECT_EQ(lines[2].from, QPoint(300, 250));
    EXPECT_EQ(lines[0].color, QColor(172, 168, 168));

    Mouse(QEvent::MouseButtonRelease, {300, 250});
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(shapes.back().isEmpty());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DigitalZoomDelegateTest, ClosingReportsTheWholePictureOnceAndOnlyWhenOpen)
{
    QSignalSpy regions(&m_zoom, &CDigitalZoomDelegate::SignalDigitalZoomRegion);
    QSignalSpy opened(&m_zoom, &CDigitalZoomDelegate::SignalDigitalZoomChanged);
    m_zoom.CloseDraw();
    EXPECT_FALSE(m_zoom.IsDrawing());
    ASSERT_EQ(regions.size(), 1);
    ExpectRegion(regions.at(0), kWhole);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened.at(0).at(0).toBool());
    m_zoom.CloseDraw();
    EXPECT_EQ(regions.size(), 1);
    EXPECT_EQ(opened.size(), 1);
    Drag({100, 100}, {300, 250});
    EXPECT_EQ(regions.size(), 1) << "a closed zoom hears no mouse";
    EXPECT_FALSE(m_zoom.OpenDraw(nullptr));
}

TEST_F(DigitalZoomDelegateTest, AGoneWidgetEndsTheZoom)
{
    auto widget = std::make_unique<QWidget>();
    widget->resize(400, 300);
    CDigitalZoomDelegate zoom;
    ASSERT_TRUE(zoom.OpenDraw(widget.get()));
    widget.reset();
    EXPECT_FALSE(zoom.IsDrawing());
    EXPECT_FALSE(zoom.IsValidRegion(0, 0, 1, 1));
    QSignalSpy regions(&zoom, &CDigitalZoomDelegate::SignalDigitalZoomRegion);
    zoom.CloseDraw();
    EXPECT_EQ(regions.size(), 0);
}

TEST(DrawDelegateCallbackTest, TheCallbackDrawsOnlyWithADelegate)
{
    QWidget widget;
    widget.resize(400, 300);
    CDigitalZoomDelegate zoom;
    ASSERT_TRUE(zoom.OpenDraw(&widget));
    QMouseEvent press(QEvent::MouseButtonPress, {10, 10}, {10, 10}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, {200, 200}, {200, 200}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &move);
    QImage frame(400, 300, QImage::Format_RGB32);
    frame.fill(Qt::black);
    {
        QPainter painter(&frame);
        CAbstractDrawDelegate::DrawCallback(0, &painter, nullptr);
    }
    EXPECT_EQ(frame.pixelColor(10, 100), QColor(Qt::black));
    {
        QPainter painter(&frame);
        CAbstractDrawDelegate::DrawCallback(0, &painter, &zoom);
    }
    EXPECT_NE(frame.pixelColor(10, 100), QColor(Qt::black)) << "the outline's left side is painted";
}

}  // namespace digital_zoom_delegate_test
