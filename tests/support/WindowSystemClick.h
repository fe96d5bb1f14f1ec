#pragma once

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace corvane::test {

// A click as the window system delivers it, through the button's window and
// every filter of the application, so that a modal window or a lock in the
// way would swallow it. True when the button took it.
inline bool ClickTakes(QAbstractButton& button)
{
    QWindow* window = button.window()->windowHandle();
    if (!window)
        return false;
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(window, Qt::LeftButton, {}, button.mapTo(button.window(), button.rect().center()));
    return clicked.size() == 1;
}

}  // namespace corvane::test
