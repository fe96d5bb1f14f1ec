#pragma once

// Choosing from the menu a tool button opens modally, as a user would.
#include <functional>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace corvane::test {

// Clicks the button and, in the menu it opens, the entry with that text;
// onShown runs while the menu is up. Answers where the menu stood, or
// (-1, -1) when none opened.
inline QPoint ChooseUnder(QToolButton* button, const QString& entry, const std::function<void()>& onShown = {})
{
    QPoint shownAt(-1, -1);
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        shownAt = popup->pos();
        for (QAction* action : popup->actions()) {
            if (action->text() == entry)
                popup->setActiveAction(action);
        }
        if (onShown)
            onShown();
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return shownAt;
}

}  // namespace corvane::test
