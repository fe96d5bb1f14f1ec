#include "CorvaGUIToolkit/WindowUtil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>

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

// A small screen whose available area starts below a panel and right of a dock.
const QRect kSmallScreen(100, 30, 800, 570);

TEST(WindowUtilTest, AWindowIsFittedWholeOnTheArea)
{
    const struct
    {
        const char* name;
        QRect frame;
        QRect fitted;
    } cases[] = {
        {"inside: unchanged", QRect(150, 80, 300, 200), QRect(150, 80, 300, 200)},
        {"filling the area exactly", kSmallScreen, kSmallScreen},
        {"title bar above the area", QRect(150, -84, 300, 200), QRect(150, 30, 300, 200)},
        {"left of the area", QRect(-500, 80, 300, 200), QRect(100, 80, 300, 200)},
        {"beyond the right edge: the close button comes back", QRect(800, 80, 300, 200), QRect(600, 80, 300, 200)},
        {"below the bottom edge", QRect(150, 590, 300, 200), QRect(150, 400, 300, 200)},
        {"larger than the area, centred the old way", QRect(-12, -69, 1024, 768), kSmallScreen},
        {"wider only", QRect(50, 100, 1000, 200), QRect(100, 100, 800, 200)},
        {"taller only, below", QRect(200, 500, 300, 900), QRect(200, 30, 300, 570)},
    };
    for (const auto& c : cases) {
        const QRect fitted = CorvaGUIToolkit::FitOnArea(c.frame, kSmallScreen);
        EXPECT_EQ(fitted, c.fitted) << c.name;
        EXPECT_TRUE(kSmallScreen.contains(fitted)) << c.name;
    }
    const QRect anywhere(-40, -50, 300, 200);
    EXPECT_EQ(CorvaGUIToolkit::FitOnArea(anywhere, QRect()), anywhere) << "no screen: nothing to fit on";
}

TEST(WindowUtilTest, CentringOnAnAreaSmallerThanTheWindowKeepsItsTitleBarOnTheArea)
{
    EXPECT_EQ(CorvaGUIToolkit::CentreOnArea(QSize(1024, 768), kSmallScreen), kSmallScreen);
    EXPECT_EQ(CorvaGUIToolkit::CentreOnArea(QSize(200, 100), kSmallScreen), QRect(400, 265, 200, 100));
    EXPECT_EQ(CorvaGUIToolkit::CentreOnArea(QSize(200, 100), kSmallScreen).center(), kSmallScreen.center());
    // Without fitting, the plain centre of a larger window starts off the area.
    EXPECT_EQ(CorvaGUIToolkit::CentredTopLeft(kSmallScreen, QSize(1024, 768)), QPoint(-12, -69));
}

TEST(WindowUtilTest, AWindowIsKeptOverTheWindowItOpensOverWhereItFitsThere)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect over(screen.topLeft() + QPoint(100, 50), QSize(400, 300));
    const struct
    {
        const char* name;
        QRect placed;
        QRect kept;
    } cases[] = {
        {"over it already: unchanged", QRect(over.topLeft() + QPoint(20, 10), QSize(200, 150)),
         QRect(over.topLeft() + QPoint(20, 10), QSize(200, 150))},
        {"past its right edge: back no further than the edge",
         QRect(over.topLeft() + QPoint(350, 10), QSize(200, 150)),
         QRect(over.topLeft() + QPoint(200, 10), QSize(200, 150))},
        {"above and left of it", QRect(over.topLeft() - QPoint(60, 40), QSize(200, 150)), QRect(over.topLeft(), QSize(200, 150))},
        {"its very size, elsewhere", QRect(screen.topLeft(), over.size()), over},
        {"wider than it: left where it is across, kept over it down",
         QRect(screen.left() + 10, over.bottom() - 20, 500, 150), QRect(screen.left() + 10, over.bottom() - 149, 500, 150)},
    };
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(over);
    window.show();
    for (const auto& c : cases) {
        QWidget placed;
        placed.setGeometry(c.placed);
        CorvaGUIToolkit::KeepOverWindow(&placed, &window);
        EXPECT_EQ(placed.geometry(), c.kept) << c.name;
    }
    QWidget alone;
    alone.setGeometry(QRect(screen.topLeft(), QSize(200, 150)));
    window.hide();
    CorvaGUIToolkit::KeepOverWindow(&alone, &window);
    CorvaGUIToolkit::KeepOverWindow(&alone, nullptr);
    EXPECT_EQ(alone.geometry(), QRect(screen.topLeft(), QSize(200, 150))) << "nothing shown to lie over";
}

TEST(WindowUtilTest, ADraggedWindowKeepsItsWholeTitleBarOnTheArea)
{
    // A 300 x 200 window whose 30-pixel title bar starts 2 pixels below its frame's top.
    const QRect title(0, 2, 300, 30);
    const struct
    {
        const char* name;
        QPoint wanted;
        QPoint kept;
    } cases[] = {
        {"on the area: as dragged", QPoint(150, 80), QPoint(150, 80)},
        {"the rest of the window may leave the area", QPoint(150, 560), QPoint(150, 560)},
        {"below the bottom edge: the title bar stays on it", QPoint(150, 900), QPoint(150, 568)},
        {"above the top edge", QPoint(150, -40), QPoint(150, 28)},
        {"beyond the right edge: the close button stays in reach", QPoint(700, 80), QPoint(600, 80)},
        {"beyond the left edge", QPoint(-50, 80), QPoint(100, 80)},
        {"beyond a corner", QPoint(2000, 2000), QPoint(600, 568)},
    };
    for (const auto& c : cases) {
        const QPoint kept = CorvaGUIToolkit::KeepTitleBarOnArea(c.wanted, title, kSmallScreen);
        EXPECT_EQ(kept, c.kept) << c.name;
        EXPECT_TRUE(kSmallScreen.contains(title.translated(kept))) << c.name;
    }
    const QRect wide(0, 0, 1000, 30);
    EXPECT_EQ(CorvaGUIToolkit::KeepTitleBarOnArea(QPoint(300, 50), wide, kSmallScreen), QPoint(100, 50))
        << "a title bar wider than the area spans it";
    EXPECT_EQ(CorvaGUIToolkit::KeepTitleBarOnArea(QPoint(-400, 50), wide, kSmallScreen), QPoint(-100, 50));
    EXPECT_EQ(CorvaGUIToolkit::KeepTitleBarOnArea(QPoint(150, 900), title, QRect()), QPoint(150, 900))
        << "no screen: nothing to keep it on";
}

TEST(WindowUtilTest, WindowsOpenAndAreSavedWithTheirTitleBarOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize larger = screen.size() + QSize(224, 168);
    QWidget window;
    window.setGeometry(QRect(screen.topLeft() - QPoint(40, 84), QSize(300, 200)));
    EXPECT_EQ(CorvaGUIToolkit::GetOnScreenGeometry(&window), QRect(screen.topLeft(), QSize(300, 200)));
    EXPECT_EQ(window.pos(), screen.topLeft() - QPoint(40, 84)) << "asking moves nothing";
    CorvaGUIToolkit::KeepOnScreen(&window);
    EXPECT_EQ(window.geometry(), QRect(screen.topLeft(), QSize(300, 200)));

    window.resize(larger);
    CorvaGUIToolkit::MoveToScreenCenter(&window);
    EXPECT_EQ(window.geometry(), screen) << "a window larger than the screen takes the screen";

    window.setGeometry(QRect(screen.bottomRight() - QPoint(10, 10), larger));
    CorvaGUIToolkit::KeepOnScreen(&window);
    EXPECT_EQ(window.geometry(), screen);

    CorvaGUIToolkit::KeepOnScreen(nullptr);
    EXPECT_EQ(CorvaGUIToolkit::GetOnScreenGeometry(nullptr), QRect());
}

TEST(WindowUtilTest, DroppedFilesBecomeTheBoxsItemInTurnAndNoBoxTakesNone)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/logs/first.xml")),
                   QUrl(QStringLiteral("https://example.invalid/page")),
                   QUrl::fromLocalFile(QStringLiteral("/logs/second.xml"))});
    QComboBox box;
    box.addItem(QStringLiteral("earlier.xml"));
    QStringList loaded;
    QObject::connect(&box, QOverload<int>::of(&QComboBox::currentIndexChanged),
                     [&](int index) {
                         if (index >= 0)
                             loaded << box.itemText(index);
                     });
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    EXPECT_TRUE(CorvaGUIToolkit::DropFilesInto(&enter, &box));
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    EXPECT_TRUE(CorvaGUIToolkit::DropFilesInto(&drop, &box));
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(loaded, (QStringList{"/logs/first.xml", "/logs/second.xml"}));
    EXPECT_EQ(box.count(), 1);

    // A dialog's events before its form is built: left to the dialog.
    for (QEvent* event : std::initializer_list<QEvent*>{&enter, &drop}) {
        event->ignore();
        EXPECT_FALSE(CorvaGUIToolkit::DropFilesInto(event, nullptr));
        EXPECT_FALSE(event->isAccepted());
    }
    QEvent other(QEvent::Show);
    EXPECT_FALSE(CorvaGUIToolkit::DropFilesInto(&other, &box));
}

}  // namespace window_util_test
