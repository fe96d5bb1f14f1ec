#include "ui/Public/PublicWidget/GuideFrame.h"

#include <gtest/gtest.h>

#include <QImage>

#include "PaintedPixels.h"
#include "support/DataDirTest.h"

namespace guide_frame_test {

using Corvane::CGuideFrame;
using corvane::test::Painted;

class GuideFrameTest : public corvane::test::DataDirTest
{
protected:
    // A picture of two pixels, left and right.
    QString SavePicture(const QColor& left, const QColor& right) const
    {
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixelColor(0, 0, left);
        picture.setPixelColor(1, 0, right);
        const QString path = DataDir() + "guide.png";
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    static void Shape(QFrame& frame)
    {
        frame.setFrameShape(QFrame::Box);
        frame.resize(80, 40);
    }
};

TEST_F(GuideFrameTest, WithoutAReadablePictureItIsAPlainFrame)
{
    QFrame plain;
    Shape(plain);
    const QImage expected = Painted(plain);
    for (const QString& path : {QString(), DataDir() + "missing.png"}) {
        CGuideFrame frame;
        Shape(frame);
        frame.SetDrawPixmap(path);
        EXPECT_EQ(Painted(frame), expected) << path.toStdString();
    }
}

TEST_F(GuideFrameTest, ThePictureIsStretchedOverTheFrameAndReadAtEveryPaint)
{
    CGuideFrame frame;
    Shape(frame);
    frame.SetDrawPixmap(SavePicture(Qt::red, Qt::blue));
    QImage image = Painted(frame);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red)) << "drawn over the frame's own box";
    EXPECT_EQ(image.pixelColor(5, 39), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(79, 20), QColor(Qt::blue));

    SavePicture(Qt::green, Qt::green);
    image = Painted(frame);
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::green));
}

}  // namespace guide_frame_test
