#include "CorvaGUIToolkit/RankSlider.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace rank_slider_test {

using CorvaGUIToolkit::CRankSlider;

// Counts the pixels of a band that differ from the band's first pixel.
int MarkedPixels(const QImage& image, const QRect& band)
{
    const QRgb background = image.pixel(band.topLeft());
    int marked = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            marked += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return marked;
}

TEST(RankSliderTest, ReservesRoomBesideTheGrooveForItsTexts)
{
    const QStringList texts{"Lowest", "Low", "Normal", "High", "Highest"};
    struct Case
    {
        Qt::Orientation orientation;
        const char* what;
    };
    for (const Case& c : {Case{Qt::Horizontal, "horizontal"}, Case{Qt::Vertical, "vertical"}}) {
        CRankSlider slider;
        slider.setOrientation(c.orientation);
        const QSize bare = slider.sizeHint();
        slider.SetTickStrings(texts);
        const QSize labelled = slider.sizeHint();
        const QFontMetrics metrics(slider.font());
        if (c.orientation == Qt::Horizontal) {
            EXPECT_GE(labelled.height(), bare.height() + metrics.height()) << c.what;
            EXPECT_EQ(labelled.width(), bare.width()) << c.what;
        } else {
            EXPECT_GE(labelled.width(), bare.width() + metrics.horizontalAdvance("Highest")) << c.what;
            EXPECT_EQ(labelled.height(), bare.height()) << c.what;
        }
        EXPECT_EQ(slider.GetTickStrings(), texts);
    }
}

TEST(RankSliderTest, DrawsTheTextsUnderTheGroove)
{
    CRankSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 2);
    slider.resize(240, 60);
    const int room = QFontMetrics(slider.font()).height();
    const QRect band(0, slider.height() - room, slider.width(), room);

    const int before = MarkedPixels(slider.grab().toImage(), band);
    slider.SetTickStrings({"Low", "Mid", "High"});
    const QImage drawn = slider.grab().toImage();

    EXPECT_EQ(before, 0) << "the band under the groove is empty without texts";
    const QRect groove(0, 0, slider.width(), band.top());
    EXPECT_GT(MarkedPixels(drawn, groove), 100) << "the groove and handle are still drawn above the texts";
    EXPECT_GT(MarkedPixels(drawn, band), 30);
    // One text per position: the left, middle and right thirds each hold one.
    for (int third = 0; third < 3; ++third) {
        const QRect part(third * 80, band.top(), 80, band.height());
        EXPECT_GT(MarkedPixels(drawn, part), 5) << "third " << third;
    }
}

// Ranks a single step apart (levels 0 to 5 shown as 0 to 100 in steps of
// 20): each text stands at its own stop, spread along the whole groove.
TEST(RankSliderTest, SpreadsTheTextsOverStopsOneStepApart)
{
    CRankSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setSingleStep(20);
    slider.resize(360, 60);
    slider.SetTickStrings({"0", "20", "40", "60", "80", "100"});
    const int room = QFontMetrics(slider.font()).height();
    const QImage drawn = slider.grab().toImage();
    for (int sixth = 0; sixth < 6; ++sixth) {
        const QRect part(sixth * 60, slider.height() - room, 60, room);
        EXPECT_GT(MarkedPixels(drawn, part), 3) << "sixth " << sixth;
    }
}

TEST(RankSliderTest, PressingTheDrawnHandleGrabsIt)
{
    CRankSlider slider;
    slider.setOrientation(Qt::Vertical);
    slider.setRange(0, 5);
    slider.SetTickStrings({"Lowest", "Lower", "Low", "Normal", "High", "Highest"});
    slider.resize(slider.sizeHint().width() + 40, 174);
    slider.show();
    // The handle's height along the groove, then its drawn place across it:
    // the first marked pixel of that row, since the texts stand to its right.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 5;
    option.sliderPosition = slider.value();
    option.upsideDown = true;  // a vertical slider has its minimum at the foot
    const int y =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center().y();
    const QImage image = slider.grab().toImage();
    int x = 0;
    while (x < image.width() && image.pixel(x, y) == image.pixel(0, y)) {
        ++x;
    }
    ASSERT_LT(x, slider.width() / 2) << "the handle is drawn left of the texts";

    QMouseEvent press(QEvent::MouseButtonPress, QPoint(x + 3, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &press);
    EXPECT_TRUE(slider.isSliderDown());
    QMouseEvent move(QEvent::MouseMove, QPoint(x + 3, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &move);
    EXPECT_EQ(slider.value(), 5) << "dragging to the top reaches the highest rank";
}

}  // namespace rank_slider_test
