#include "CorvaGUIToolkit/BaseDialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace base_dialog_test {

TEST(BaseDialogTest, AShownDialogHasItsTitleBarOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char* name;
        QRect placed;
        QRect shown;
    } cases[] = {
        {"on the screen", QRect(screen.topLeft() + QPoint(20, 30), QSize(300, 200)),
         QRect(screen.topLeft() + QPoint(20, 30), QSize(300, 200))},
        {"moved above the screen", QRect(screen.left() + 20, screen.top() - 50, 300, 200),
         QRect(screen.left() + 20, screen.top(), 300, 200)},
        {"its close button beyond the right edge", QRect(screen.right() - 100, screen.top() + 30, 300, 200),
         QRect(screen.right() - 299, screen.top() + 30, 300, 200)},
        {"larger than the screen", QRect(screen.topLeft() - QPoint(40, 60), screen.size() + QSize(80, 120)), screen},
    };
    for (const auto& c : cases) {
        CorvaGUIToolkit::CBaseDialog dialog;
        dialog.setGeometry(c.placed);
        dialog.show();
        EXPECT_EQ(dialog.geometry(), c.shown) << c.name;
    }
}

}  // namespace base_dialog_test
