#include "CorvaGUIToolkit/WindowUtil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

namespace {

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

}  // namespace
