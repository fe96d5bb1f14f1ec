#include "CorvaGUIToolkit/WidgetSizeFactory.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include "CorvaGUIToolkit/WidgetMaximizeManager.h"

namespace widget_size_factory_test {

using CorvaGUIToolkit::CWidgetMaximizeManager;

class CSizedWindow : public QWidget, public CorvaGUIToolkit::CWidgetSizeFactory
{
};

TEST(WidgetSizeFactoryTest, TheWindowSwitchesBetweenItsSizeStates)
{
    CSizedWindow window;
    const struct
    {
        const char* name;
        void (*show)(CSizedWindow&);
        bool maximized;
        bool fullScreen;
    } steps[] = {
        {"maximised", [](CSizedWindow& w) { w.ShowMaximized(&w); }, true, false},
        {"full screen", [](CSizedWindow& w) { w.ShowFullScreen(&w); }, false, true},
        {"normal", [](CSizedWindow& w) { w.ShowNormal(&w, QSize(640, 480)); }, false, false},
    };
    for (const auto& step : steps) {
        step.show(window);
        EXPECT_TRUE(window.isVisible()) << step.name;
        EXPECT_EQ(window.IsMaximized(), step.maximized) << step.name;
        EXPECT_EQ(window.IsFullScreen(), step.fullScreen) << step.name;
    }
    EXPECT_EQ(window.size(), QSize(640, 480));
}

TEST(WidgetSizeFactoryTest, ANormalSizeKeepsTheWindowInPlace)
{
    CSizedWindow window;
    window.move(30, 40);
    window.ShowNormal(&window, QSize(300, 200));
    EXPECT_EQ(window.pos(), QPoint(30, 40));
    EXPECT_EQ(window.size(), QSize(300, 200));
    window.ShowNormal(nullptr, QSize(10, 10));
    EXPECT_EQ(window.size(), QSize(300, 200));
}

TEST(WidgetSizeFactoryTest, ANormalSizeReachingPastTheScreenMovesTheWindowBackOntoIt)
{
    CSizedWindow window;
    window.ShowNormal(&window, QSize(100, 100));
    const QRect area = window.screen()->availableGeometry();
    const QSize margins = window.frameGeometry().size() - window.size();
    const struct
    {
        const char* name;
        QPoint from;
        QSize size;
        QPoint frameTopLeft;
    } cases[] = {
        {"past the right and bottom edges", area.bottomRight() - QPoint(150, 100), {300, 200},
         area.bottomRight() - QPoint(299, 199) - QPoint(margins.width(), margins.height())},
        {"larger than the screen", area.topLeft() + QPoint(40, 30), area.size() + QSize(200, 100), area.topLeft()},
    };
    for (const auto& c : cases) {
        window.move(c.from);
        window.ShowNormal(&window, c.size);
        EXPECT_EQ(window.size(), c.size) << c.name;
        EXPECT_EQ(window.frameGeometry().topLeft(), c.frameTopLeft) << c.name;
    }
}

TEST(WidgetSizeFactoryTest, TheMaximiseModeIsKeptProcessWide)
{
    EXPECT_EQ(CWidgetMaximizeManager::GetWidgetMaximizeMode(), CWidgetMaximizeManager::Maximized);
    CWidgetMaximizeManager::SetWidgetMaximizeMode(CWidgetMaximizeManager::FullScreen);
    EXPECT_EQ(CWidgetMaximizeManager::GetWidgetMaximizeMode(), 1);
    CWidgetMaximizeManager::SetWidgetMaximizeMode(CWidgetMaximizeManager::Maximized);
}

}  // namespace widget_size_factory_test
