#pragma once

#include <QSize>

#include "ui/MainWindow/MainWindow.h"

namespace corvane::test {

// The room a page has in the main window at the client's first-start size:
// the main frame's page area, inside the frame's one-pixel border, below its
// title (30) and tab bar (45) and above the alarm strip (35). A page that
// fits it shows every control without scrolling.
inline QSize FirstStartPageArea()
{
    return {Corvane::CMainWindow::kDefaultWidth - 2, Corvane::CMainWindow::kDefaultHeight - 35 - 30 - 45 - 1};
}

// The page room of the main window at 1440 by 900.
inline QSize LargePageArea()
{
    const QSize firstStart = FirstStartPageArea();
    return {firstStart.width() + 1440 - Corvane::CMainWindow::kDefaultWidth,
            firstStart.height() + 900 - Corvane::CMainWindow::kDefaultHeight};
}

}  // namespace corvane::test
