#include "ui/MainWindow/Title/Intelligent/Chart/FaceCapturePieChartWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWindow>

namespace facecapturepiechartwidget_test {

using Corvane::CFaceCapturePieChartWidget;
using Corvane::ColorAndValue;

const QColor kFirst(0xff, 0xe0, 0x80);
const QColor kSecond(0x80, 0xe0, 0xff);
const QColor kThird(0xc0, 0xff, 0xc0);

// Counts its paintings, to tell a repaint at once from one left to the event loop.
class CountingPie : public CFaceCapturePieChartWidget
{
public:
    CountingPie() : CFaceCapturePieChartWidget(nullptr) { resize(500, 400); }

    int m_paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++m_paints;
        CFaceCapturePieChartWidget::paintEvent(event);
    }
};

bool HasDarkPixel(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                return true;
    return false;
}

// A 500 x 400 pie: centre (249, 199), pie square (100, 50) side 300, label square (145, 102) side 195.
class FaceCapturePieChartWidgetTest : public ::testing::Test
{
protected:
    QImage Draw(double total, const QVector<ColorAndValue>& slices)
    {
        m_pie.SetMaxValue(total, slices);
        return m_pie.grab().toImage();
    }

    CountingPie m_pie;
};

TEST_F(FaceCapturePieChartWidgetTest, WithNoSlicesOnlyTheBackgroundIsPainted)
{
    const QImage image = Draw(0, {});
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixel(x, y), background) << x << "," << y;
}

TEST_F(FaceCapturePieChartWidgetTest, TwoEqualSlicesSplitThePieAtTwelveAndSixAndLabelTheirMiddles)
{
    const QImage image = Draw(20, {{kFirst, 10}, {kSecond, 10}});
    EXPECT_EQ(QColor(image.pixel(329, 119)), kFirst);
    EXPECT_EQ(QColor(image.pixel(329, 279)), kFirst);
    EXPECT_EQ(QColor(image.pixel(169, 119)), kSecond);
    EXPECT_EQ(QColor(image.pixel(169, 279)), kSecond);
    EXPECT_EQ(QColor(image.pixel(249, 30)), QColor(image.pixel(0, 0)));

    // "50%" starts on its base line at the three o'clock point of the label ellipse.
    const QRectF labelSquare(145, 102, 195, 195);
    EXPECT_EQ(m_pie.FindEllipseCoords(labelSquare, 0), QPointF(340, 199.5));
    EXPECT_TRUE(HasDarkPixel(image, QRect(340, 185, 40, 15)));
    EXPECT_FALSE(HasDarkPixel(image, QRect(300, 210, 80, 40)));
    EXPECT_TRUE(HasDarkPixel(image, QRect(145, 185, 40, 15)));
}

TEST_F(FaceCapturePieChartWidgetTest, OnlySlicesOfAtLeastOnePercentAreLabelled)
{
    const struct
    {
        double value;
        bool labelled;
    } cases[] = {{0.4, false}, {0.99, false}, {1.0, true}, {2.0, true}};
    // The small slice starts at twelve o'clock: its label stands just right of the label square's top.
    for (const auto& c : cases) {
        const QImage image = Draw(100, {{kFirst, c.value}, {kSecond, 100 - c.value}});
        EXPECT_EQ(HasDarkPixel(image, QRect(238, 85, 50, 20)), c.labelled) << c.value;
    }
}

TEST_F(FaceCapturePieChartWidgetTest, SlicesOfZeroOrLessTakeNoAngleAndLeaveNoGap)
{
    const QImage skipped = Draw(90, {{kFirst, 30}, {Qt::black, 0}, {Qt::black, -5}, {kSecond, 30}, {kThird, 30}});
    const QImage plain = Draw(90, {{kFirst, 30}, {kSecond, 30}, {kThird, 30}});
    EXPECT_EQ(skipped, plain);
}

TEST_F(FaceCapturePieChartWidgetTest, AZeroTotalWithASliceAboveZeroPaintsWithoutCrashing)
{
    const QImage image = Draw(0, {{kFirst, 5}});
    EXPECT_EQ(image.size(), QSize(500, 400));
}

TEST_F(FaceCapturePieChartWidgetTest, AWidgetWithinItsMarginsPaintsNoPie)
{
    m_pie.resize(90, 300);
    const QImage image = Draw(10, {{kFirst, 10}});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), image.pixel(0, 0)) << x << "," << y;
}

TEST_F(FaceCapturePieChartWidgetTest, SetMaxValueAndResizeRepaintAtOnceWithTheNewSize)
{
    m_pie.show();
    // Lets the window be exposed and take its first painting; nothing after this runs the loop.
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_pie.windowHandle()->isExposed());
    const int shown = m_pie.m_paints;
    m_pie.SetMaxValue(10, {{kFirst, 10}});
    EXPECT_EQ(m_pie.m_paints, shown + 1);

    m_pie.resize(300, 300);
    EXPECT_EQ(m_pie.m_paints, shown + 2);
    // 300 x 300 leaves a pie of side 200 round (149, 149).
    const QImage image = m_pie.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(149, 55)), kFirst);
    EXPECT_EQ(QColor(image.pixel(149, 45)), QColor(image.pixel(0, 0)));
    EXPECT_EQ(QColor(image.pixel(55, 149)), kFirst);
}

TEST(FaceCapturePieChartPositionTest, PointsLieOnTheInscribedEllipseAndNegativeAnglesShiftLeft)
{
    CFaceCapturePieChartWidget pie(nullptr);
    const QRectF rect(100, 50, 200, 100);
    const struct
    {
        double angle;
        QPointF onEllipse;
        QPointF text;
    } cases[] = {
        {0, {300, 100}, {300, 100}},   {90, {200, 50}, {200, 50}},    {180, {100, 100}, {100, 100}},
        {-90, {200, 150}, {195, 150}}, {-180, {100, 100}, {95, 100}},
    };
    for (const auto& c : cases) {
        const QPointF point = pie.FindEllipseCoords(rect, c.angle);
        const QPointF text = pie.FindTextPosition(rect, c.angle);
        EXPECT_NEAR(point.x(), c.onEllipse.x(), 1e-9) << c.angle;
        EXPECT_NEAR(point.y(), c.onEllipse.y(), 1e-9) << c.angle;
        EXPECT_NEAR(text.x(), c.text.x(), 1e-9) << c.angle;
        EXPECT_NEAR(text.y(), c.text.y(), 1e-9) << c.angle;
    }
}

}  // namespace facecapturepiechartwidget_test
