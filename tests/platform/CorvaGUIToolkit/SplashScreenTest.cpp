#include "CorvaGUIToolkit/SplashScreen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

namespace splash_screen_test {

// Dark pixels in a band across the middle of the splash, where a centred message goes.
int DarkPixelsInTheMiddle(CorvaGUIToolkit::CSplashScreen& splash)
{
    const QImage image = splash.grab().toImage();
    int dark = 0;
    for (int y = image.height() / 3; y < 2 * image.height() / 3; ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

TEST(SplashScreenTest, TheMessageIsDrawnAndOutlivesAPause)
{
    QPixmap picture(320, 120);
    picture.fill(Qt::white);
    CorvaGUIToolkit::CSplashScreen splash(picture);
    splash.show();
    ASSERT_EQ(DarkPixelsInTheMiddle(splash), 0);

    splash.SetMessageInfo("Initializing parameters,Please wait...(42%)", Qt::AlignCenter, Qt::black);
    EXPECT_EQ(splash.message(), "Initializing parameters,Please wait...(42%)");
    const int drawn = DarkPixelsInTheMiddle(splash);
    EXPECT_GT(drawn, 0);

    // A dialog during start-up hides the splash and shows it again afterwards.
    splash.hide();
    splash.show();
    EXPECT_EQ(splash.message(), "Initializing parameters,Please wait...(42%)");
    EXPECT_EQ(DarkPixelsInTheMiddle(splash), drawn);

    splash.SetMessageInfo("Closing Corvane...", Qt::AlignBottom | Qt::AlignLeft, Qt::black);
    EXPECT_EQ(DarkPixelsInTheMiddle(splash), 0) << "the new text replaces the old one, at its own place";
}

TEST(SplashScreenTest, AClickDoesNotHideTheSplash)
{
    QPixmap picture(200, 100);
    picture.fill(Qt::white);
    CorvaGUIToolkit::CSplashScreen splash(picture);
    splash.show();
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible());
}

}  // namespace splash_screen_test
