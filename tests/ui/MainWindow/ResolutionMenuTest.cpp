#include "ui/MainWindow/ResolutionMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "CorvaGUIToolkit/WidgetMaximizeManager.h"
#include "CorvaGUIToolkit/WidgetSizeFactory.h"

namespace corvane::test {
namespace resolution_menu_test {

using CorvaGUIToolkit::CWidgetMaximizeManager;
using Corvane::CResolutionMenu;

// A size-aware window, as the main window and the auxiliary frames are.
class CSizedWindow : public QWidget, public CorvaGUIToolkit::CWidgetSizeFactory
{
};

// The menu stands in a title bar inside the window, as the titles make it.
class ResolutionMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousMode = CWidgetMaximizeManager::GetWidgetMaximizeMode();
        m_window.resize(640, 480);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void TearDown() override { CWidgetMaximizeManager::SetWidgetMaximizeMode(m_previousMode); }

    QString Checked() const
    {
        for (QAction* action : m_menu->actions()) {
            if (action->isChecked())
                return action->text();
        }
        return QString();
    }

    QAction* Action(const QString& text) const
    {
        for (QAction* action : m_menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // The window's state is settled once the event loop has run.
    void Settle() { QCoreApplication::processEvents(); }

    int m_previousMode = 0;
    CSizedWindow m_window;
    QWidget* m_pTitle = new QWidget(&m_window);
    CResolutionMenu* m_menu = new CResolutionMenu(m_pTitle);
};

TEST_F(ResolutionMenuTest, OffersFourSizesAndMaximizeOneCheckedAtATime)
{
    QStringList texts;
    for (QAction* action : m_menu->actions()) {
        EXPECT_TRUE(action->isCheckable()) << action->text().toStdString();
        texts.append(action->text());
    }
    EXPECT_EQ(texts, (QStringList{"1024*768", "1280*1024", "1440*900", "1680*1050", "Maximize"}));
    EXPECT_EQ(Checked(), QString());

    Action("1280*1024")->trigger();
    Action("1440*900")->trigger();
    EXPECT_EQ(Checked(), "1440*900");
}

TEST_F(ResolutionMenuTest, ChoosingASizeShowsTheWindowNormalAtThatSize)
{
    const struct
    {
        const char* text;
        QSize size;
    } cases[] = {
        {"1024*768", {1024, 768}},
        {"1280*1024", {1280, 1024}},
        {"1440*900", {1440, 900}},
        {"1680*1050", {1680, 1050}},
    };
    for (const auto& c : cases) {
        m_window.showMaximized();
        Settle();
        Action(c.text)->trigger();
        Settle();
        EXPECT_FALSE(m_window.isMaximized()) << c.text;
        EXPECT_EQ(m_window.size(), c.size) << c.text;
    }
}

TEST_F(ResolutionMenuTest, MaximizeFollowsTheMaximiseMode)
{
    const struct
    {
        int mode;
        bool fullScreen;
    } cases[] = {{CWidgetMaximizeManager::Maximized, false}, {CWidgetMaximizeManager::FullScreen, true}};
    for (const auto& c : cases) {
        m_window.showNormal();
        Settle();
        CWidgetMaximizeManager::SetWidgetMaximizeMode(c.mode);
        Action("Maximize")->trigger();
        Settle();
        EXPECT_EQ(m_window.isFullScreen(), c.fullScreen) << "mode " << c.mode;
        EXPECT_EQ(m_window.isMaximized(), !c.fullScreen) << "mode " << c.mode;
    }
}

TEST_F(ResolutionMenuTest, ShowResolutionSizesTheWindowAndChecksItsEntry)
{
    m_menu->OnShowResolution(1280, 1024);
    Settle();
    EXPECT_EQ(m_window.size(), QSize(1280, 1024));
    EXPECT_EQ(Checked(), "1280*1024");

    CWidgetMaximizeManager::SetWidgetMaximizeMode(CWidgetMaximizeManager::FullScreen);
    m_menu->OnShowResolution(-1, -1);
    Settle();
    EXPECT_TRUE(m_window.isFullScreen());
    EXPECT_EQ(Checked(), "Maximize");

    m_window.showNormal();
    m_window.resize(700, 500);
    Settle();
    for (const QSize& other : {QSize(1500, 900), QSize(-1, 768), QSize(0, 0)}) {
        m_menu->OnShowResolution(other.width(), other.height());
        Settle();
        EXPECT_EQ(m_window.size(), QSize(700, 500)) << other.width() << "x" << other.height();
        EXPECT_EQ(Checked(), "Maximize") << "a size not offered changes nothing";
    }
}

TEST_F(ResolutionMenuTest, UpdateChecksTheEntryOfTheWindowsPresentSize)
{
    m_menu->OnShowResolution(1024, 768);
    Settle();
    const struct
    {
        const char* name;
        QSize size;
        bool maximized;
        const char* checked;
    } cases[] = {
        {"resized by hand to an offered size", {1440, 900}, false, "1440*900"},
        {"a size not offered keeps the mark", {1500, 900}, false, "1440*900"},
        {"maximised", {}, true, "Maximize"},
        {"back to an offered size", {1680, 1050}, false, "1680*1050"},
    };
    for (const auto& c : cases) {
        if (c.maximized) {
            m_window.showMaximized();
        } else {
            m_window.showNormal();
            m_window.resize(c.size);
        }
        Settle();
        m_menu->OnUpdateResolution();
        EXPECT_EQ(Checked(), c.checked) << c.name;
    }
}

TEST_F(ResolutionMenuTest, OpeningTheMenuGreysOutTheSizesTheScreenCannotHold)
{
    // The test screen is smaller than every fixed size.
    const QSize available = m_window.screen()->availableGeometry().size();
    ASSERT_TRUE(available.width() < 1024 || available.height() < 768) << "a screen of 1024 by 768 or more";
    for (QAction* action : m_menu->actions())
        ASSERT_TRUE(action->isEnabled()) << "before the menu opens: " << action->text().toStdString();

    m_menu->popup(m_window.geometry().topLeft());
    Settle();
    QStringList offered;
    for (QAction* action : m_menu->actions()) {
        if (action->isEnabled())
            offered.append(action->text());
    }
    m_menu->close();
    EXPECT_EQ(offered, QStringList{"Maximize"});
}

TEST_F(ResolutionMenuTest, ASizeReachingPastTheScreenMovesTheWindowOntoIt)
{
    m_window.move(200, 150);
    Settle();
    Action("1024*768")->trigger();
    Settle();
    EXPECT_EQ(m_window.size(), QSize(1024, 768)) << "the size asked for";
    EXPECT_EQ(m_window.frameGeometry().topLeft(), m_window.screen()->availableGeometry().topLeft())
        << "larger than the screen: its top-left corner on the screen's";
}

TEST_F(ResolutionMenuTest, WithoutASizeAwareWindowNothingHappens)
{
    QWidget plain;
    plain.resize(640, 480);
    plain.show();
    CResolutionMenu alone(nullptr);
    for (CResolutionMenu* menu : {new CResolutionMenu(new QWidget(&plain)), &alone}) {
        menu->OnShowResolution(1024, 768);
        menu->actions().at(2)->trigger();
        menu->OnShowResolution(-1, -1);
        Settle();
        EXPECT_EQ(plain.size(), QSize(640, 480));
        EXPECT_FALSE(plain.isMaximized());
        EXPECT_FALSE(plain.isFullScreen());
        QStringList checked;
        for (QAction* action : menu->actions()) {
            if (action->isChecked())
                checked.append(action->text());
        }
        EXPECT_EQ(checked, QStringList{"1440*900"}) << "only the entry the operator chose";
    }
}

}  // namespace resolution_menu_test
}  // namespace corvane::test
