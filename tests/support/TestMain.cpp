#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs with a QApplication, so widget tests and Qt event
// loops work; the offscreen platform keeps it headless.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
