#include "ui/Public/PublicWidget/DrawButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "PaintedPixels.h"

namespace draw_button_test {

using Corvane::CDrawButton;
using corvane::test::Painted;
using corvane::test::PixelsOf;

// The frame pen is half a pixel wide, so its colour shows blended with
// what lies under it: grey when still, reddish under the mouse.
bool IsGrey(const QColor& color)
{
    return std::abs(color.red() - color.green()) <= 2 && std::abs(color.green() - color.blue()) <= 2;
}

bool IsReddish(const QColor& color)
{
    return color.red() - color.green() > 40 && std::abs(color.green() - color.blue()) <= 2;
}

TEST(DrawButtonTest, AButtonWithNothingSetShowsItsFrameAndTheGlowOnHover)
{
    CDrawButton plain;
    plain.resize(100, 90);
    plain.setText("Native caption");
    const QImage still = Painted(plain);

    CDrawButton hovered;
    hovered.resize(100, 90);
    hovered.setAttribute(Qt::WA_UnderMouse, true);
    const QImage hover = Painted(hovered);

    const QColor face = still.pixelColor(50, 45);
    for (const QPoint onFrame : {QPoint(1, 45), QPoint(50, 1), QPoint(99, 45), QPoint(50, 89)}) {
        const QColor frame = still.pixelColor(onFrame);
        EXPECT_TRUE(IsGrey(frame)) << onFrame.x() << "," << onFrame.y();
        EXPECT_LT(frame.lightness(), face.lightness()) << onFrame.x() << "," << onFrame.y();
        EXPECT_TRUE(IsReddish(hover.pixelColor(onFrame))) << onFrame.x() << "," << onFrame.y();
    }
    for (const QPoint offFrame : {QPoint(3, 45), QPoint(50, 3)})
        EXPECT_EQ(still.pixelColor(offFrame), face) << "only the outline is drawn";
    EXPECT_NE(hover.pixelColor(50, 45), face) << "the glow fills the face on hover";
    EXPECT_TRUE(PixelsOf(still, Qt::black).isNull()) << "the button's own caption is not painted";
}

TEST(DrawButtonTest, TheIconAndTheCaptionAreCentred)
{
    CDrawButton button;
    button.resize(100, 90);
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    button.SetItemPixmap(icon);
    button.SetItemText("Filter");

    const QImage image = Painted(button);
    EXPECT_EQ(PixelsOf(image, Qt::blue), QRect(42, 24, 16, 16));

    QFont captionFont = button.font();
    captionFont.setWeight(QFont::Normal);
    const QFontMetrics metrics(captionFont);
    const int width = metrics.horizontalAdvance("Filter");
    const QRect captionRect((100 - width) / 2, 64, width, metrics.height());
    const QRect caption = PixelsOf(image, Qt::black);
    ASSERT_FALSE(caption.isNull());
    EXPECT_TRUE(captionRect.contains(caption))
        << caption.x() << "," << caption.y() << " " << caption.width() << "x" << caption.height();
}

}  // namespace draw_button_test
