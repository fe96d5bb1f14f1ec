#include "CorvaGUIToolkit/BaseDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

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

TEST(BaseDialogTest, TitleWidgetsStandLeftOfTheCloseButtonNewestFirst)
{
    CorvaGUIToolkit::CBaseDialog dialog;
    auto* first = new QLabel("first");
    auto* second = new QLabel("second");
    dialog.AddTitleWidget(first);
    dialog.AddTitleWidget(second);
    dialog.AddTitleWidget(nullptr);
    QWidget* titleBar = dialog.GetCloseBtn()->parentWidget();
    ASSERT_EQ(first->parentWidget(), titleBar);
    const QLayout* layout = titleBar->layout();
    const int close = layout->indexOf(dialog.GetCloseBtn());
    EXPECT_LT(layout->indexOf(second), layout->indexOf(first));
    EXPECT_EQ(layout->indexOf(first), close - 1);
}

TEST(BaseDialogTest, MaximiseFillsTheScreenAndTheTitlesDoubleClickSwitchesBackWhenEnabled)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CorvaGUIToolkit::CBaseDialog dialog;
    dialog.setFixedSize(300, 200);
    dialog.move(screen.topLeft() + QPoint(10, 10));
    dialog.show();
    const QRect normal = dialog.geometry();
    QWidget* titleBar = dialog.GetCloseBtn()->parentWidget();

    QTest::mouseDClick(titleBar, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsMaximize()) << "double clicks are off until enabled";

    dialog.SetTitleDoubleClickEnable(true);
    QTest::mouseDClick(titleBar, Qt::LeftButton);
    EXPECT_TRUE(dialog.IsMaximize());
    EXPECT_EQ(dialog.geometry(), screen) << "a fixed size notwithstanding";
    QTest::mouseDClick(titleBar, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsMaximize());
    EXPECT_EQ(dialog.geometry(), normal);

    dialog.Maximize();
    ASSERT_TRUE(dialog.IsMaximize());
    dialog.showNormal();
    EXPECT_FALSE(dialog.IsMaximize());
}

TEST(BaseDialogTest, DraggingTheTitleBarBelowTheScreenKeepsItAndTheCloseButtonInReach)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CorvaGUIToolkit::CBaseDialog dialog;
    dialog.setFixedSize(300, 200);
    dialog.move(screen.topLeft() + QPoint(20, 20));
    dialog.show();
    QWidget* titleBar = dialog.GetCloseBtn()->parentWidget();
    const QPoint grip(40, titleBar->height() / 2);
    auto send = [&](QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, titleBar->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(titleBar, &event);
    };
    const QPoint start = titleBar->mapToGlobal(grip);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), screen.topLeft() + QPoint(80, 60)) << "on the screen the dialog follows the mouse";
    send(QEvent::MouseMove, QPoint(start.x(), screen.bottom() + 400), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(start.x(), screen.bottom() + 400), Qt::LeftButton, Qt::NoButton);

    const QRect title(titleBar->mapToGlobal(QPoint(0, 0)), titleBar->size());
    EXPECT_TRUE(screen.contains(title));
    EXPECT_EQ(title.bottom(), screen.bottom()) << "moved no further than the edge";
    const QRect close(dialog.GetCloseBtn()->mapToGlobal(QPoint(0, 0)), dialog.GetCloseBtn()->size());
    EXPECT_TRUE(screen.contains(close));
}

// A dialog made once and shown again, as the menus keep their tools, over a
// window that shrank in between, as View's sizes shrink the main window.
TEST(BaseDialogTest, AReshownDialogIsCentredOnItsWindowAsThatWindowIsNow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(QRect(screen.topLeft() + QPoint(40, 30), QSize(700, 520)));
    window.show();
    CorvaGUIToolkit::CBaseDialog dialog(&window);
    dialog.resize(300, 200);
    const QSize sizes[] = {{700, 520}, {700, 520}, {420, 300}, {320, 210}};
    for (const QSize& size : sizes) {
        window.resize(size);
        dialog.show();
        const QString at = QStringLiteral("over a window of %1 x %2").arg(size.width()).arg(size.height());
        EXPECT_TRUE(window.frameGeometry().contains(dialog.frameGeometry())) << at.toStdString();
        EXPECT_LE((dialog.frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 1)
            << at.toStdString();
        dialog.hide();
    }

    // A place its caller (or the operator's drag) gave it is the dialog's own.
    const QPoint placed = screen.topLeft() + QPoint(5, 8);
    dialog.move(placed);
    for (int showing = 0; showing < 2; ++showing) {
        window.resize(700 - 100 * showing, 520);
        dialog.show();
        EXPECT_EQ(dialog.pos(), placed) << "showing " << showing;
        dialog.hide();
    }
}

}  // namespace base_dialog_test
