#include "ui/MainWindow/PageOnFirstView.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace corvane::test {
namespace page_on_first_view_test {

using Corvane::CPageOnFirstView;

// Counts the widgets it makes and the user changes each of them was told of.
class PageOnFirstViewTest : public ::testing::Test
{
protected:
    CPageOnFirstView m_page{[this] {
                                ++m_made;
                                return new QWidget;
                            },
                            [this](QWidget* page) {
                                EXPECT_EQ(page, m_page.Built()) << "the switch reaches the page held";
                                ++m_switchesTold;
                            }};
    int m_made = 0;
    int m_switchesTold = 0;
};

TEST_F(PageOnFirstViewTest, InitUiMakesNothingUntilThePageIsAskedFor)
{
    EXPECT_EQ(m_page.View(), nullptr) << "no page before InitUi";
    m_page.Want();
    EXPECT_EQ(m_page.Built(), nullptr);
    EXPECT_EQ(m_made, 0);
    QWidget* page = m_page.View();
    ASSERT_NE(page, nullptr);
    m_page.Want();
    EXPECT_EQ(m_page.View(), page) << "a second InitUi makes no second page";
    EXPECT_EQ(m_made, 1);
}

TEST_F(PageOnFirstViewTest, UserSwitchesBeforeThePageIsMadeReachItOnceWhenMade)
{
    m_page.SwitchUser();
    m_page.Want();
    m_page.SwitchUser();
    EXPECT_EQ(m_switchesTold, 0);
    m_page.View();
    EXPECT_EQ(m_switchesTold, 1) << "the page stands as if made at start and told of the switch";
    m_page.SwitchUser();
    EXPECT_EQ(m_switchesTold, 2) << "a made page is told at once";
}

TEST_F(PageOnFirstViewTest, APageAWindowDeletedComesBackOnlyAfterTheNextInitUi)
{
    m_page.Want();
    delete m_page.View();
    EXPECT_EQ(m_page.View(), nullptr);
    m_page.SwitchUser();
    m_page.Want();
    EXPECT_NE(m_page.View(), nullptr);
    EXPECT_EQ(m_made, 2);
    EXPECT_EQ(m_switchesTold, 1);
}

}  // namespace page_on_first_view_test
}  // namespace corvane::test
