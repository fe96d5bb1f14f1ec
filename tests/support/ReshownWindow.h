#pragma once

// A window the client makes once and shows again, opened over the main window
// at one size and again after the main window shrank, as View's sizes shrink it.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace corvane::test {

// open() shows the window as its menu entry does; find() gives the one made.
// Each showing must lie over the main window as the main window is then.
inline void ExpectShownOverTheMainWindowAsItIsNow(QWidget& main, const std::function<void()>& open,
                                                  const std::function<QWidget*()>& find, const std::string& name)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    main.setGeometry(QRect(screen.topLeft() + QPoint(30, 20), QSize(700, 520)));
    main.show();
    open();
    QWidget* window = find();
    ASSERT_NE(window, nullptr) << name;
    window->hide();
    // Small enough to lie over the smaller main window on the tests' small screen.
    window->setFixedSize(240, 160);
    for (const QSize& size : {QSize(700, 520), QSize(360, 260)}) {
        main.resize(size);
        open();
        EXPECT_EQ(find(), window) << name << ": made once";
        EXPECT_TRUE(window->isVisible()) << name;
        const QRect over = main.frameGeometry();
        const QRect shown = window->frameGeometry();
        EXPECT_TRUE(over.contains(shown)) << name << " at " << shown.x() << ", " << shown.y() << " over a main window of "
                                          << over.width() << " x " << over.height() << " at " << over.x() << ", "
                                          << over.y();
        EXPECT_EQ(shown.center(), over.center()) << name << ": centred on it, as every dialog is";
        window->hide();
    }
}

}  // namespace corvane::test
