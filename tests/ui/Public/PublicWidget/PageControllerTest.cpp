#include "ui/Public/PublicWidget/PageController.h"

#include <gtest/gtest.h>

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace corvane::test {
namespace page_controller_test {

using Corvane::CPageController;

class PageControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pPager = std::make_unique<CPageController>();
        m_pPager->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPager.get()));
        m_pSpy = std::make_unique<QSignalSpy>(m_pPager.get(), qOverload<uint>(&CPageController::SignalPageChanged));
    }

    template <class T>
    T* Child(const char* name) const
    {
        return m_pPager->findChild<T*>(name);
    }

    void Click(const char* button) { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

    // The pages reported to the owner since the last call.
    std::vector<uint> Reported()
    {
        std::vector<uint> pages;
        for (const QList<QVariant>& signal : *m_pSpy)
            pages.push_back(signal.at(0).toUInt());
        m_pSpy->clear();
        return pages;
    }

    // Home, Previous, Next, Last.
    std::vector<bool> Enabled() const
    {
        std::vector<bool> enabled;
        for (const char* button : {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"})
            enabled.push_back(Child<QPushButton>(button)->isEnabled());
        return enabled;
    }

    QString PageLabel() const { return Child<QLabel>("pPageLabel")->text(); }

    std::unique_ptr<CPageController> m_pPager;
    std::unique_ptr<QSignalSpy> m_pSpy;
};

TEST_F(PageControllerTest, BeforeAnyResultsThereIsNowhereToGo)
{
    for (const char* button : {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"})
        EXPECT_FALSE(Child<QPushButton>(button)->icon().isNull()) << button;
    EXPECT_EQ(PageLabel(), "1/1");
    EXPECT_EQ(Enabled(), std::vector<bool>({false, false, false, false}));
    Child<QLineEdit>("pPageEdit")->setText("2");
    Click("pJumpBtn");
    EXPECT_TRUE(Reported().empty());
}

TEST_F(PageControllerTest, InitialisingReportsPageOne)
{
    const struct
    {
        const char* name;
        int pages;
        int total;
        QString label;
        std::vector<bool> enabled;
        int validatorTop;
    } cases[] = {
        {"no results", 0, 0, "1/1", {false, false, false, false}, 0},
        {"one page", 1, 20, "1/1", {false, false, false, false}, 1},
        {"several pages", 5, 120, "1/5", {false, false, true, true}, 5},
    };
    for (const auto& test : cases) {
        Child<QLineEdit>("pPageEdit")->setText("3");
        m_pPager->InitPageInfo(test.pages, test.total);
        EXPECT_EQ(Reported(), std::vector<uint>({1})) << test.name;
        EXPECT_EQ(PageLabel(), test.label) << test.name;
        EXPECT_EQ(Child<QLabel>("pSumLabel")->text(), QString::number(test.total)) << test.name;
        EXPECT_EQ(Enabled(), test.enabled) << test.name;
        EXPECT_EQ(Child<QLineEdit>("pPageEdit")->text(), "") << test.name;
        const auto* validator = qobject_cast<const QIntValidator*>(Child<QLineEdit>("pPageEdit")->validator());
        ASSERT_NE(validator, nullptr) << test.name;
        EXPECT_EQ(validator->bottom(), 1) << test.name;
        EXPECT_EQ(validator->top(), test.validatorTop) << test.name;
    }
}

TEST_F(PageControllerTest, ButtonsMoveBetweenThePagesAndStopAtTheEnds)
{
    m_pPager->InitPageInfo(3, 70);
    Reported();
    const struct
    {
        const char* button;
        uint page;
        std::vector<bool> enabled;
    } steps[] = {
        {"pNextBtn", 2, {true, true, true, true}},       {"pNextBtn", 3, {true, true, false, false}},
        {"pPreviousBtn", 2, {true, true, true, true}},   {"pHomePageBtn", 1, {false, false, true, true}},
        {"pLastPageBtn", 3, {true, true, false, false}},
    };
    for (const auto& step : steps) {
        Click(step.button);
        EXPECT_EQ(Reported(), std::vector<uint>({step.page})) << step.button;
        EXPECT_EQ(PageLabel(), QString("%1/3").arg(step.page)) << step.button;
        EXPECT_EQ(Enabled(), step.enabled) << step.button;
    }
    Click("pNextBtn");
    EXPECT_TRUE(Reported().empty()) << "a disabled button does nothing";
}

TEST_F(PageControllerTest, TheJumpBoxGoesToPagesThatExist)
{
    m_pPager->InitPageInfo(3, 70);
    Reported();
    const struct
    {
        const char* name;
        QString text;
        bool returnKey;
        std::vector<uint> reported;
    } cases[] = {
        {"Return on a page", "2", true, {2}},
        {"Go on a page", "3", false, {3}},
        {"the page already shown", "3", false, {}},
        {"Go with an empty box", "", false, {}},
        {"Go with blanks only", "  ", false, {}},
        {"Go past the last page", "7", false, {}},
        {"Go to page 0", "0", false, {}},
        {"Go with text that is no number", "abc", false, {}},
        {"Go with blanks around a page", " 1 ", false, {1}},
    };
    QLineEdit* edit = Child<QLineEdit>("pPageEdit");
    for (const auto& test : cases) {
        edit->setText(test.text);
        if (test.returnKey)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            Click("pJumpBtn");
        EXPECT_EQ(Reported(), test.reported) << test.name;
    }
    EXPECT_EQ(PageLabel(), "1/3");
}

}  // namespace page_controller_test
}  // namespace corvane::test
