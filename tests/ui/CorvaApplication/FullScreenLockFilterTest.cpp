#include "ui/CorvaApplication/FullScreenLockFilter.h"

#include <gtest/gtest.h>

#include <memory>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "CorvaGUIToolkit/FullScreenWidget.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "ui/CorvaApplication/CorvaApplicationManager.h"
#include "ui/CorvaApplication/FullScreenLockWidget.h"

namespace Corvane {
namespace full_screen_lock_filter_test {

class FullScreenLockFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pBar = std::make_unique<CFullScreenLockWidget>();
        m_pBar->hide();
        m_pFilter = std::make_unique<CFullScreenLockFilter>(m_pBar.get());
        m_pView = std::make_unique<CorvaGUIToolkit::CFullScreenWidget>();
        m_pView->setObjectName("_kelmar_MainView_Lock");
        m_pVideo = new QWidget(m_pView.get());
        m_pView->SetFullScreen(true);
    }

    void TearDown() override
    {
        m_pFilter.reset();
        m_pView.reset();
        m_pBar.reset();
        CCorvaApplicationManager::Instance()->SetLockState(SoftWare::Unlocked);
        CCorvaApplicationManager::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    }

    // What the bar covers when it is brought up on the screen.
    static QRect BarGeometry()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return QRect(screen.topLeft(), QSize(screen.width(), 45));
    }

    bool Filter(QObject* watched, QEvent&& event) { return m_pFilter->eventFilter(watched, &event); }

    static QMouseEvent Move(double screenY)
    {
        const QPointF at(100, screenY);
        return QMouseEvent(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    }
    static QMouseEvent Press(QEvent::Type type)
    {
        const QPointF at(300, 300);
        return QMouseEvent(type, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    }
    static QKeyEvent Key(Qt::Key key) { return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier); }

    std::unique_ptr<CFullScreenLockWidget> m_pBar;
    std::unique_ptr<CFullScreenLockFilter> m_pFilter;
    std::unique_ptr<CorvaGUIToolkit::CFullScreenWidget> m_pView;
    QWidget* m_pVideo = nullptr;
};

TEST_F(FullScreenLockFilterTest, UnlockedThePointerAtTheTopBringsTheBarUpAndEscapeHidesIt)
{
    EXPECT_FALSE(Filter(m_pVideo, Move(20.0)));
    EXPECT_FALSE(m_pBar->isVisible()) << "20 pixels down is too far";

    EXPECT_FALSE(Filter(m_pVideo, Move(19.4))) << "the event goes on";
    EXPECT_TRUE(m_pBar->isVisible()) << "19.4 rounds to 19";
    EXPECT_EQ(m_pBar->geometry(), BarGeometry());

    EXPECT_FALSE(Filter(m_pVideo, Key(Qt::Key_A)));
    EXPECT_TRUE(m_pBar->isVisible());
    EXPECT_FALSE(Filter(m_pVideo, Press(QEvent::MouseButtonPress))) << "clicks are the view's while unlocked";
    EXPECT_FALSE(Filter(m_pVideo, Key(Qt::Key_Escape)));
    EXPECT_FALSE(m_pBar->isVisible());
}

TEST_F(FullScreenLockFilterTest, LockedClicksAndKeysBringTheBarUpAndGoNoFurther)
{
    m_pBar->SetLockState(SoftWare::Locked);
    struct Case
    {
        const char* what;
        std::function<bool()> filter;
        bool consumed;
    };
    const Case cases[] = {
        {"press", [&] { return Filter(m_pVideo, Press(QEvent::MouseButtonPress)); }, true},
        {"release", [&] { return Filter(m_pVideo, Press(QEvent::MouseButtonRelease)); }, true},
        {"key", [&] { return Filter(m_pVideo, Key(Qt::Key_Escape)); }, true},
        {"pointer at the top", [&] { return Filter(m_pVideo, Move(0.0)); }, true},
        {"pointer lower down", [&] { return Filter(m_pVideo, Move(300.0)); }, false},
    };
    for (const Case& c : cases) {
        m_pBar->hide();
        EXPECT_EQ(c.filter(), c.consumed) << c.what;
        EXPECT_EQ(m_pBar->isVisible(), c.consumed) << c.what;
        if (c.consumed) {
            EXPECT_EQ(m_pBar->geometry(), BarGeometry()) << c.what;
        }
    }
}

TEST_F(FullScreenLockFilterTest, OnlyAMainViewShownFullScreenCounts)
{
    QWidget elsewhere;
    EXPECT_FALSE(Filter(&elsewhere, Move(0.0)));
    EXPECT_FALSE(m_pBar->isVisible()) << "not inside the main view";

    QWidget* onBar = new QWidget(m_pBar.get());
    EXPECT_FALSE(Filter(onBar, Move(0.0)));
    EXPECT_FALSE(m_pBar->isVisible()) << "the bar's own events";

    m_pView->SetFullScreen(false);
    EXPECT_FALSE(Filter(m_pVideo, Move(0.0)));
    EXPECT_FALSE(m_pBar->isVisible()) << "the view is in its window";

    m_pView->SetFullScreen(true);
    m_pBar.reset();
    EXPECT_FALSE(Filter(m_pVideo, Move(0.0))) << "a bar that is gone is not shown";
}

}  // namespace full_screen_lock_filter_test
}  // namespace Corvane
