#include "CorvaGUIToolkit/WindowUtil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

namespace window_util_test {

using CorvaGUIToolkit::GetAvailablePoint;
using CorvaGUIToolkit::GetIndependentWindow;
using CorvaGUIToolkit::GetParentWindow;

// A main window with a page, a lock dialog over it and a field in that dialog.
struct Windows
{
    QMainWindow main;
    QWidget* page = new QWidget(&main);
    QDialog* dialog = new QDialog(&main);
    QWidget* field = new QWidget(dialog);
    QTimer* helper = new QTimer(page);  // a plain QObject under a widget
};

TEST(WindowUtilTest, ParentWindowIsTheTopLevelWindowOfTheNearestWidget)
{
    Windows windows;
    EXPECT_EQ(GetParentWindow(windows.page), &windows.main);
    EXPECT_EQ(GetParentWindow(windows.field), windows.dialog) << "a dialog is a window of its own";
    EXPECT_EQ(GetParentWindow(windows.helper), &windows.main);
    EXPECT_EQ(GetParentWindow(qApp), nullptr);
    EXPECT_EQ(GetParentWindow(nullptr), nullptr);
}

TEST(WindowUtilTest, IndependentWindowIsTheRootOfTheParentChain)
{
    Windows windows;
    EXPECT_EQ(GetIndependentWindow(windows.dialog), &windows.main);
    EXPECT_EQ(GetIndependentWindow(windows.field), &windows.main);
    EXPECT_EQ(GetIndependentWindow(&windows.main), nullptr) << "nothing holds the main window";
    EXPECT_EQ(GetIndependentWindow(windows.dialog, "QMainWindow"), &windows.main);
    EXPECT_EQ(GetIndependentWindow(windows.dialog, "QDialog"), nullptr);
    EXPECT_EQ(GetIndependentWindow(nullptr), nullptr);
}

TEST(WindowUtilTest, PointsAreKeptOnTheDesktop)
{
    ASSERT_TRUE(CorvaGUIToolkit::IsAvailableDesktop());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char* name;
        QPoint point;
        QPoint kept;
    } cases[] = {
        {"inside", area.center(), area.center()},
        {"top-left corner", area.topLeft(), area.topLeft()},
        {"bottom-right corner", area.bottomRight(), area.bottomRight()},
        {"beyond the right edge", QPoint(area.right() + 50, area.top() + 10), QPoint(area.right(), area.top() + 10)},
        {"above and left", area.topLeft() - QPoint(5, 7), area.topLeft()},
        {"far below", QPoint(area.left() + 3, area.bottom() + 4000), QPoint(area.left() + 3, area.bottom())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAvailablePoint(c.point), c.kept) << c.name;
}

TEST(WindowUtilTest, WindowsAreCentredOnTheirScreen)
{
    QWidget window;
    window.resize(200, 100);
    CorvaGUIToolkit::MoveToScreenCenter(&window);
    EXPECT_EQ(window.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    CorvaGUIToolkit::MoveToScreenCenter(nullptr);
}

}  // namespace window_util_test
