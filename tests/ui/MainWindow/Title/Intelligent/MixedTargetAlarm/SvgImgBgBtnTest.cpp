#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/SvgImgBgBtn.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ui/Public/PublicWidget/PaintedPixels.h"

namespace svg_img_bg_btn_test {

using corvane::test::Painted;
using corvane::test::PixelsOf;

bool SvgImgBgBtnTestAllOf(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

// Only the image is drawn: no face, frame or text of the button.
TEST(SvgImgBgBtnTest, DrawsItsImageStretchedAndNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.svg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10" width="20" height="10">)"
               R"(<rect x="0" y="0" width="20" height="10" fill="#ff0000"/></svg>)");
    file.close();

    CSvgImgBgBtn button;
    button.setText("Press");
    button.resize(60, 60);
    const QImage plain = Painted(button);
    EXPECT_TRUE(SvgImgBgBtnTestAllOf(plain, plain.pixelColor(0, 0))) << "one colour: no text, no frame";

    button.SetIcon(path);
    EXPECT_TRUE(SvgImgBgBtnTestAllOf(Painted(button), QColor(255, 0, 0)));

    button.SetIcon(QString());
    EXPECT_FALSE(PixelsOf(Painted(button), QColor(255, 0, 0)).isValid());
}

}  // namespace svg_img_bg_btn_test
