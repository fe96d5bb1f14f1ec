#include "CorvaGUIToolkit/Wait.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

namespace wait_test {

TEST(WaitTest, EventsGoOnWhileWaiting)
{
    int fired = 0;
    QTimer::singleShot(0, [&fired] { ++fired; });
    QTimer::singleShot(10, [&fired] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    CorvaGUIToolkit::qWait(60);
    EXPECT_GE(clock.elapsed(), 55);
    EXPECT_EQ(fired, 2);

    QTimer::singleShot(0, [&fired] { ++fired; });
    CorvaGUIToolkit::qWait(0);
    EXPECT_EQ(fired, 3) << "no wait still handles what is pending";
}

}  // namespace wait_test
