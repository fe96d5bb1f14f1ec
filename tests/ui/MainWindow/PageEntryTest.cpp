#include "ui/MainWindow/PageEntry.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

namespace corvane::test {
namespace page_entry_test {

using Corvane::CPageEntry;
using Corvane::PageTexts;

const PageTexts kTexts{"Fake", "Fake", "Fake Page", "A page of the test.", ":/none/panel.png", nullptr, nullptr};

// A page that is its own view and notes each call that reaches it.
class CFakePage : public QWidget, public corvane::IAbstractWidget
{
public:
    explicit CFakePage(QStringList& calls) : m_calls(calls) { m_calls << "made"; }

    QString GetFrameID() const override { return QStringLiteral("Fake"); }
    QString GetPanelName() const override { return QString(); }
    QString GetPanelDescription() const override { return QString(); }
    QPixmap GetPanelIcon() const override { return QPixmap(); }
    QString GetTabName() const override { return QString(); }
    QPixmap GetTabIcon() const override { return QPixmap(); }
    QString GetMenuName() const override { return QString(); }
    QPixmap GetMenuIcon() const override { return QPixmap(); }
    QWidget* GetOperatorView() const override { return const_cast<CFakePage*>(this); }
    void InitUi() override { m_calls << "InitUi"; }
    bool ShowView() override { return Note("ShowView", false); }
    void HideView() override { m_calls << "HideView"; }
    void UpdateAfterSwitchUser() override { m_calls << "UpdateAfterSwitchUser"; }
    bool IsWorking() const override { return Note("IsWorking", true); }
    void StopWorking() override { m_calls << "StopWorking"; }
    QString GetWorkInfomation() const override
    {
        m_calls << "GetWorkInfomation";
        return QStringLiteral("busy");
    }
    void Close() override { m_calls << "Close"; }

private:
    bool Note(const char* call, bool answer) const
    {
        m_calls << QString::fromLatin1(call);
        return answer;
    }

    QStringList& m_calls;
};

class PageEntryTest : public ::testing::Test
{
protected:
    QStringList m_calls;
    CPageEntry m_entry{kTexts, [this] { return new CFakePage(m_calls); }};
};

TEST_F(PageEntryTest, TheEntryNamesThePageWithoutMakingIt)
{
    EXPECT_EQ(m_entry.GetFrameID(), "Fake");
    EXPECT_EQ(m_entry.GetPanelName(), "Fake Page");
    EXPECT_EQ(m_entry.GetTabName(), "Fake Page");
    EXPECT_EQ(m_entry.GetMenuName(), "Fake Page");
    EXPECT_EQ(m_entry.GetPanelDescription(), "A page of the test.");
    EXPECT_TRUE(m_entry.GetTabIcon().isNull()) << "no icon named";
    m_entry.InitUi();
    EXPECT_TRUE(m_calls.isEmpty()) << m_calls.join(',').toStdString();
}

// Before the page is made nothing reaches it and the entry answers as a page
// without work; once made, each call goes to the page and its answer back.
TEST_F(PageEntryTest, CallsReachThePageOnlyOnceItIsMade)
{
    struct Answers
    {
        bool shown;
        bool working;
        QString information;
    };
    const auto ask = [this] {
        const Answers answers{m_entry.ShowView(), m_entry.IsWorking(), m_entry.GetWorkInfomation()};
        m_entry.HideView();
        m_entry.StopWorking();
        m_entry.Close();
        return answers;
    };
    m_entry.UpdateAfterSwitchUser();
    const Answers before = ask();
    EXPECT_TRUE(before.shown);
    EXPECT_FALSE(before.working);
    EXPECT_TRUE(before.information.isEmpty());
    EXPECT_TRUE(m_calls.isEmpty()) << m_calls.join(',').toStdString();

    QWidget* view = m_entry.GetOperatorView();
    ASSERT_NE(view, nullptr) << "a view without InitUi, as a page made with the registry has";
    m_entry.InitUi();
    EXPECT_EQ(m_entry.GetOperatorView(), view) << "one page";
    EXPECT_EQ(m_calls, (QStringList{"made", "UpdateAfterSwitchUser"})) << "the user change made before it";
    m_calls.clear();
    const Answers after = ask();
    EXPECT_FALSE(after.shown);
    EXPECT_TRUE(after.working);
    EXPECT_EQ(after.information, "busy");
    EXPECT_EQ(m_calls, (QStringList{"ShowView", "IsWorking", "GetWorkInfomation", "HideView", "StopWorking", "Close"}));
}

}  // namespace page_entry_test
}  // namespace corvane::test
