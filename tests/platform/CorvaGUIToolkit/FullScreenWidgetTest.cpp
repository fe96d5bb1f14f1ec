#include "CorvaGUIToolkit/FullScreenWidget.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>

namespace full_screen_widget_test {

TEST(FullScreenWidgetTest, LeavesItsPlaceForTheScreenAndComesBack)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* above = new QWidget(&window);
    auto* view = new CorvaGUIToolkit::CFullScreenWidget(&window);
    layout->addWidget(above);
    layout->addWidget(view);
    window.resize(400, 300);
    window.show();

    view->SetFullScreen(true);
    EXPECT_TRUE(view->IsFullScreen());
    EXPECT_TRUE(view->isWindow());
    EXPECT_TRUE(view->windowState() & Qt::WindowFullScreen);

    view->SetFullScreen(false);
    EXPECT_FALSE(view->IsFullScreen());
    EXPECT_FALSE(view->isWindow());
    EXPECT_EQ(view->parentWidget(), &window);
    EXPECT_EQ(layout->indexOf(view), 1) << "back in its place in the layout";
    EXPECT_TRUE(view->isVisible());
}

}  // namespace full_screen_widget_test
