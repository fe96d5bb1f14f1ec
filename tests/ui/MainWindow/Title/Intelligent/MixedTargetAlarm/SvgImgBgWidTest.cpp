#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/SvgImgBgWid.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ui/Public/PublicWidget/PaintedPixels.h"

namespace svg_img_bg_wid_test {

using corvane::test::Painted;
using corvane::test::PixelsOf;

const QColor kSvgRed(255, 0, 0);
const QColor kTextColour(0x7B, 0xF6, 0xFE);

class SvgImgBgWidTest : public ::testing::Test
{
protected:
    // A square SVG, red all over.
    QString SquareSvg()
    {
        const QString path = m_dir.filePath("square.svg");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="10" height="10">)"
                   R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)");
        return path;
    }

    static QFont BigFont()
    {
        QFont font;
        font.setPixelSize(30);
        return font;
    }

    QTemporaryDir m_dir;
};

TEST_F(SvgImgBgWidTest, TheImageIsFittedOrStretched)
{
    const struct
    {
        const char* what;
        bool keepProportions;
        QSize size;
        QRect drawn;
    } cases[] = {
        {"wide widget, proportions kept", true, {100, 50}, {25, 0, 50, 50}},
        {"tall widget, proportions kept", true, {50, 100}, {0, 25, 50, 50}},
        {"stretched", false, {100, 50}, {0, 0, 100, 50}},
    };
    const QString svg = SquareSvg();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSvgImgBgWid widget;
        widget.resize(c.size);
        widget.SetScaleOrigin(c.keepProportions);
        widget.SetIcon(svg);
        EXPECT_EQ(PixelsOf(Painted(widget), kSvgRed), c.drawn);
    }
}

TEST_F(SvgImgBgWidTest, TextIsCentredAndTheImageCoversIt)
{
    CSvgImgBgWid widget;
    widget.resize(120, 80);
    widget.SetFont(BigFont());
    widget.SetString("12");
    const QRect text = PixelsOf(Painted(widget), kTextColour);
    ASSERT_TRUE(text.isValid());
    EXPECT_LE(std::abs(text.center().x() - 60), 3);
    EXPECT_LE(std::abs(text.center().y() - 40), 12);

    widget.SetScaleOrigin(false);
    widget.SetIcon(SquareSvg());
    const QImage covered = Painted(widget);
    EXPECT_FALSE(PixelsOf(covered, kTextColour).isValid());
    EXPECT_EQ(PixelsOf(covered, kSvgRed), QRect(0, 0, 120, 80));
}

TEST_F(SvgImgBgWidTest, EmptyPathOrTextHidesWhatItSet)
{
    CSvgImgBgWid widget;
    widget.resize(100, 50);
    widget.SetFont(BigFont());
    widget.SetIcon(SquareSvg());
    widget.SetIcon(QString());
    EXPECT_FALSE(PixelsOf(Painted(widget), kSvgRed).isValid());

    widget.SetString("7");
    widget.SetString(QString());
    EXPECT_FALSE(PixelsOf(Painted(widget), kTextColour).isValid());
}

TEST_F(SvgImgBgWidTest, AnIconThatDoesNotLoadDrawsNothingButTheText)
{
    CSvgImgBgWid widget;
    widget.resize(100, 50);
    widget.SetFont(BigFont());
    widget.SetIcon(SquareSvg());
    widget.SetIcon(m_dir.filePath("missing.svg"));
    widget.SetString("3");
    const QImage painted = Painted(widget);
    EXPECT_FALSE(PixelsOf(painted, kSvgRed).isValid());
    EXPECT_TRUE(PixelsOf(painted, kTextColour).isValid());
}

}  // namespace svg_img_bg_wid_test
