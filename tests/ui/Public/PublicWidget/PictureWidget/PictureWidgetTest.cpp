#include "ui/Public/PublicWidget/PictureWidget/PictureWidget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include "support/LogCapture.h"
#include "ui/Public/PublicWidget/PaintedPixels.h"

namespace picture_widget_test {

using corvane::AlarmPictureRect;
using Corvane::CPictureWidget;

const QColor kInside(220, 30, 30);
const QColor kOutside(30, 30, 220);
const QColor kFrameGrey(0xAA, 0xAA, 0xAA);

// A scene whose region (100, 50, 200, 100) is kInside on a kOutside ground.
QImage Scene(int width = 400, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kOutside);
    for (int y = height / 4; y < height / 4 + height / 2; ++y)
        for (int x = width / 4; x < width / 4 + width / 2; ++x)
            image.setPixelColor(x, y, kInside);
    return image;
}

std::vector<unsigned char> Encoded(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// Hands a copy over and frees it at once, as the alarm layer may.
void Hand(CPictureWidget& widget, const QImage& image, const AlarmPictureRect& rect, bool mark = false)
{
    std::vector<unsigned char> bytes = Encoded(image);
    widget.ShowPictureByBuffer(bytes.data(), static_cast<unsigned int>(bytes.size()), rect, mark);
    std::vector<unsigned char>().swap(bytes);
}

QPixmap Shown(const CPictureWidget& widget)
{
    return widget.pixmap(Qt::ReturnByValue);
}

QColor ShownAt(const CPictureWidget& widget, int x, int y)
{
    return Shown(widget).toImage().pixelColor(x, y);
}

// A shown widget inside a window, so that it may take any size, 0 x 0 too.
struct PictureWidgetTestHost
{
    explicit PictureWidgetTestHost(QSize size)
    {
        host.resize(500, 500);
        widget.resize(size);
        host.show();
    }

    QWidget host;
    CPictureWidget widget{&host};
};

constexpr AlarmPictureRect kWhole{0.0f, 0.0f, 1.0f, 1.0f};
constexpr AlarmPictureRect kNone{0.0f, 0.0f, 0.0f, 0.0f};
constexpr AlarmPictureRect kMiddle{0.25f, 0.25f, 0.5f, 0.5f};

TEST(PictureWidgetTest, ScalesTheCutToTheSizeOfTheResize)
{
    const struct
    {
        const char* what;
        QSize picture;
        AlarmPictureRect rect;
        int scaleType;
        QSize widget;
        QSize shown;  // invalid: an empty picture
        bool wholeScene;
    } cases[] = {
        {"wide picture fitted", {400, 200}, kWhole, 1, {100, 100}, {100, 50}, true},
        {"tall picture fitted", {200, 400}, kWhole, 1, {100, 100}, {50, 100}, true},
        {"all-zero rectangle is the whole picture", {400, 200}, kNone, 1, {100, 100}, {100, 50}, true},
        {"stretched", {400, 200}, kWhole, 0, {100, 100}, {100, 100}, true},
        {"cut to the middle, stretched", {400, 200}, kMiddle, 0, {200, 100}, {200, 100}, false},
        {"cut to the middle, fitted", {400, 200}, kMiddle, 1, {400, 100}, {200, 100}, false},
        {"empty widget", {400, 200}, kWhole, 1, {0, 0}, {}, true},
        {"unknown scale type", {400, 200}, kWhole, 2, {100, 100}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PictureWidgetTestHost host(QSize(10, 10));
        CPictureWidget& widget = host.widget;
        widget.SetPictureScaleType(c.scaleType);
        Hand(widget, Scene(c.picture.width(), c.picture.height()), c.rect);
        ASSERT_TRUE(Shown(widget).isNull()) << "a picture waits for the next resize";
        widget.resize(c.widget);

        EXPECT_FALSE(widget.HasPendingPicture());
        const QPixmap shown = Shown(widget);
        if (!c.shown.isValid()) {
            EXPECT_TRUE(shown.isNull() || shown.size().isEmpty());
            continue;
        }
        ASSERT_EQ(shown.size(), c.shown);
        const QColor corner = c.wholeScene ? kOutside : kInside;
        EXPECT_EQ(ShownAt(widget, 0, 0), corner);
        EXPECT_EQ(ShownAt(widget, c.shown.width() - 1, c.shown.height() - 1), corner);
        EXPECT_EQ(ShownAt(widget, c.shown.width() / 2, c.shown.height() / 2), kInside);
    }
}

TEST(PictureWidgetTest, AShownPictureKeepsItsFirstSize)
{
    PictureWidgetTestHost host(QSize(10, 10));
    CPictureWidget& widget = host.widget;
    Hand(widget, Scene(), kWhole);
    widget.resize(100, 100);
    widget.resize(300, 300);
    EXPECT_EQ(Shown(widget).size(), QSize(100, 50));
}

TEST(PictureWidgetTest, ShownAtOnceWhenNotWaitingForAResize)
{
    PictureWidgetTestHost host(QSize(100, 100));
    CPictureWidget& widget = host.widget;
    widget.SetShowImgOnResize(false);
    Hand(widget, Scene(), kWhole);
    EXPECT_EQ(Shown(widget).size(), QSize(100, 50));
}

TEST(PictureWidgetTest, NoBytesChangeNothing)
{
    PictureWidgetTestHost host(QSize(100, 100));
    CPictureWidget& widget = host.widget;
    widget.SetShowImgOnResize(false);
    Hand(widget, Scene(), kWhole);
    const std::vector<unsigned char> bytes = Encoded(Scene(40, 40));
    widget.ShowPictureByBuffer(nullptr, 100, kWhole, false);
    widget.ShowPictureByBuffer(bytes.data(), 0, kWhole, false);
    EXPECT_EQ(Shown(widget).size(), QSize(100, 50));
}

TEST(PictureWidgetTest, UndecodableBytesAreLoggedAndTheLabelKeepsItsPicture)
{
    PictureWidgetTestHost host(QSize(10, 10));
    CPictureWidget& widget = host.widget;
    Hand(widget, Scene(), kWhole);
    widget.resize(100, 100);
    ASSERT_EQ(Shown(widget).size(), QSize(100, 50));

    corvane::test::LogCapture log;
    const unsigned char garbage[] = {'n', 'o', 'p', 'i', 'c'};
    widget.ShowPictureByBuffer(garbage, sizeof garbage, kWhole, false);
    widget.resize(200, 200);

    EXPECT_TRUE(log.Contains("CPictureWidget::ShowPictureByBuffer: Load Image data failed.dwLength: 5"));
    EXPECT_EQ(Shown(widget).size(), QSize(100, 50));
    EXPECT_FALSE(widget.HasPendingPicture());
}

TEST(PictureWidgetTest, ClearImgDropsTheShownAndThePendingPicture)
{
    PictureWidgetTestHost host(QSize(10, 10));
    CPictureWidget& widget = host.widget;
    Hand(widget, Scene(), kWhole);
    widget.resize(100, 100);
    Hand(widget, Scene(), kWhole);
    widget.ClearImg();
    EXPECT_TRUE(Shown(widget).isNull());
    widget.resize(200, 200);
    EXPECT_TRUE(Shown(widget).isNull()) << "nothing was left pending";
}

TEST(PictureWidgetTest, TheFrameIsGreyAndTheMarkIsGreen)
{
    PictureWidgetTestHost host(QSize(200, 100));
    CPictureWidget& widget = host.widget;
    widget.SetShowImgOnResize(false);
    EXPECT_FALSE(corvane::test::PixelsOf(corvane::test::Painted(widget), kFrameGrey).isValid())
        << "no frame before a picture";

    Hand(widget, Scene(), kMiddle, true);
    const QImage painted = corvane::test::Painted(widget);
    // The frame runs round the widget's edge, over the picture.
    const QRect frame = corvane::test::PixelsOf(painted, kFrameGrey);
    EXPECT_EQ(frame.topLeft(), QPoint(0, 0));
    EXPECT_GE(frame.right(), 198);
    EXPECT_GE(frame.bottom(), 98);
    EXPECT_EQ(painted.pixelColor(0, 50), kFrameGrey);
    EXPECT_EQ(painted.pixelColor(100, 0), kFrameGrey);
    // The mark stands where the rectangle lies in the widget: (50, 25) to (149, 74).
    const QRect mark = corvane::test::PixelsOf(painted, Qt::green);
    EXPECT_LE(std::abs(mark.left() - 50), 1);
    EXPECT_LE(std::abs(mark.top() - 25), 1);
    EXPECT_LE(std::abs(mark.right() - 149), 1);
    EXPECT_LE(std::abs(mark.bottom() - 74), 1);
    // In marking mode the whole scene is shown.
    EXPECT_EQ(Shown(widget).size(), QSize(200, 100));
    EXPECT_EQ(ShownAt(widget, 0, 0), kOutside);
}

}  // namespace picture_widget_test
