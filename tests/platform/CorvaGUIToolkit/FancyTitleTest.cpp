#include "CorvaGUIToolkit/FancyTitle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/WidgetMaximizeManager.h"

namespace fancy_title_test {

using CorvaGUIToolkit::CFancyTitle;
using CorvaGUIToolkit::CWidgetMaximizeManager;

// A frameless window whose top is the title.
class FancyTitleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nPreviousMode = CWidgetMaximizeManager::GetWidgetMaximizeMode();
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_pTitle);
        layout->addStretch();
        m_pTitle->setFixedHeight(30);
        m_window.setGeometry(100, 100, 400, 300);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void TearDown() override { CWidgetMaximizeManager::SetWidgetMaximizeMode(m_nPreviousMode); }

    void Send(QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, m_pTitle->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_pTitle, &event);
    }

    void Drag(const QPoint& from, const QPoint& to)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    int m_nPreviousMode = 0;
    QWidget m_window{nullptr, Qt::FramelessWindowHint};
    CFancyTitle* m_pTitle = new CFancyTitle(&m_window);
};

TEST_F(FancyTitleTest, DraggingTheTitleMovesTheWindowAndAClickIsReported)
{
    QSignalSpy clicks(m_pTitle, &CFancyTitle::SignalClicked);
    const QPoint start = m_window.pos();
    Drag(QPoint(50, 10), QPoint(90, 40));
    EXPECT_EQ(m_window.pos(), start + QPoint(40, 30));
    EXPECT_EQ(clicks.count(), 0) << "a drag is no click";

    Drag(QPoint(50, 10), QPoint(50, 10));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(m_window.pos(), start + QPoint(40, 30));
}

TEST_F(FancyTitleTest, ADragBeyondTheScreensEdgeKeepsTheTitleOnTheScreen)
{
    const QRect area = m_window.screen()->availableGeometry();
    const QPoint inside(50, 10);
    for (const QPoint& far : {QPoint(50, area.height() + 900), QPoint(area.width() + 900, 10), QPoint(-900, -900)}) {
        Drag(inside, far);
        const QRect title(m_pTitle->mapToGlobal(QPoint(0, 0)), m_pTitle->size());
        EXPECT_TRUE(area.contains(title)) << far.x() << "," << far.y();
    }
}

TEST_F(FancyTitleTest, DoubleClickSwitchesBetweenNormalAndTheMaximiseModeOnceEnabled)
{
    const QPoint inside(50, 10);
    QTest::mouseDClick(m_pTitle, Qt::LeftButton, {}, inside);
    EXPECT_FALSE(m_window.isMaximized()) << "double-clicks are off at first";

    struct Case
    {
        int mode;
        bool fullScreen;
    };
    m_pTitle->SetOpenDoubleClickEnable(true);
    for (const Case& test :
         {Case{CWidgetMaximizeManager::Maximized, false}, Case{CWidgetMaximizeManager::FullScreen, true}}) {
        CWidgetMaximizeManager::SetWidgetMaximizeMode(test.mode);
        QSignalSpy stateChanges(m_pTitle, &CFancyTitle::SignalWndSizeStatusChanged);
        QTest::mouseDClick(m_pTitle, Qt::LeftButton, {}, inside);
        EXPECT_EQ(m_window.isFullScreen(), test.fullScreen) << test.mode;
        EXPECT_EQ(m_window.isMaximized(), !test.fullScreen) << test.mode;

        const QPoint before = m_window.pos();
        Drag(inside, inside + QPoint(30, 30));
        EXPECT_EQ(m_window.pos(), before) << "a maximised window stays put";

        m_pTitle->OnImitateDoubleClick();
        EXPECT_FALSE(m_window.isMaximized() || m_window.isFullScreen()) << test.mode;
        EXPECT_EQ(stateChanges.count(), 2) << test.mode;
    }
}

TEST_F(FancyTitleTest, AStandaloneTitleHasNoWindowToMove)
{
    CFancyTitle alone;
    alone.show();
    const QPoint start = alone.pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), alone.mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&alone, &press);
    QMouseEvent move(QEvent::MouseMove, QPoint(50, 50), alone.mapToGlobal(QPoint(50, 50)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&alone, &move);
    alone.OnImitateDoubleClick();
    EXPECT_EQ(alone.pos(), start);
    EXPECT_FALSE(alone.isMaximized());
}

}  // namespace fancy_title_test
