#include <gtest/gtest.h>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QSplashScreen>

#include "ui/CorvaApplication/CorvaApplication.h"
#include "ui/CorvaApplication/InitAppControlSplashObjct.h"
#include "ui/CorvaApplication/InitAppCursor.h"

namespace start_up_objects_test {

using Corvane::CCorvaApplication;
using Corvane::CInitAppControlSplashObjct;
using Corvane::CInitAppCursor;

// The depth of the override-cursor stack and the cursor on top.
int OverrideDepth()
{
    int depth = 0;
    std::vector<Qt::CursorShape> shapes;
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        shapes.push_back(cursor->shape());
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape)
        QGuiApplication::setOverrideCursor(QCursor(*shape));
    return depth;
}

TEST(InitAppCursorTest, HoldsTheCursorForItsLifetime)
{
    ASSERT_EQ(OverrideDepth(), 0);
    {
        const CInitAppCursor wait{QCursor(Qt::WaitCursor)};
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(OverrideDepth(), 0);
}

TEST(InitAppControlSplashObjctTest, WithoutSplashNothingChangesNotEvenTheCursor)
{
    CInitAppControlSplashObjct control;
    const CInitAppCursor wait{QCursor(Qt::WaitCursor)};
    control.PauseSplash();
    EXPECT_EQ(OverrideDepth(), 1);
    control.RestoreSplash();
    EXPECT_EQ(OverrideDepth(), 1);
}

TEST(InitAppControlSplashObjctTest, SplashStepsAsideForADialogAndComesBack)
{
    QPixmap picture(64, 32);
    picture.fill(Qt::gray);
    QSplashScreen splash(picture);
    splash.show();
    CInitAppControlSplashObjct control;
    control.SetSplashScreen(&splash);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));

    control.PauseSplash();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(OverrideDepth(), 0);

    control.RestoreSplash();
    EXPECT_TRUE(splash.isVisible());
    ASSERT_EQ(OverrideDepth(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
}

TEST(InitAppControlSplashObjctTest, ForgetsASplashThatWasDeleted)
{
    CInitAppControlSplashObjct control;
    {
        QSplashScreen splash;
        control.SetSplashScreen(&splash);
    }
    EXPECT_EQ(control.GetSplashScreen(), nullptr);
    control.RestoreSplash();
    EXPECT_EQ(OverrideDepth(), 0);
}

TEST(CorvaApplicationDesktopTest, OneScreenWideEnoughAndOneHighEnough)
{
    const struct
    {
        const char* name;
        QList<QRect> screens;
        bool available;
    } cases[] = {
        {"exactly 1024 x 768", {QRect(0, 0, 1024, 768)}, true},
        {"1280 x 720 is not high enough", {QRect(0, 0, 1280, 720)}, false},
        {"1023 x 768 is not wide enough", {QRect(0, 0, 1023, 768)}, false},
        {"one wide, another high", {QRect(0, 0, 1280, 720), QRect(1280, 0, 800, 1024)}, true},
        {"a screen right of another counts by its right edge", {QRect(0, 0, 800, 600), QRect(800, 0, 300, 800)}, true},
        {"no screen at all", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCorvaApplication::IsAvailableDesktop(c.screens), c.available) << c.name;
}

}  // namespace start_up_objects_test
