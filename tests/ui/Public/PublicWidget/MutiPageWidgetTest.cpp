#include "ui/Public/PublicWidget/MutiPageWidget.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/ComboBox.h"
#include "TableRows.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"

namespace corvane::test {
namespace muti_page_widget_test {

using Corvane::CFilterTreeViewEx;
using Corvane::CMutiPageWidget;

enum PerPage
{
    Adaptive = 0,
    Per100 = 1,
    Per200 = 2,
    Per300 = 3,
    Per500 = 4,
};

class MutiPageWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pModel = MakeTableModel({"Row"});
        m_pWidget = std::make_unique<CMutiPageWidget>();
        m_pWidget->resize(700, 400);
        m_pWidget->SetModel(m_pModel.get());
        m_pWidget->GetTreeView()->header()->setSortIndicator(0, Qt::AscendingOrder);
        m_pWidget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWidget.get()));
    }

    void Add(int rows)
    {
        QList<CorvaGUIToolkit::CTreeViewItem*> items = MakeItems(NumberedRows(rows));
        m_pWidget->AddTopLevelItems(items);
    }

    void ChoosePerPage(PerPage choice) { m_pWidget->GetItemPerPageComboBox()->setCurrentIndex(choice); }

    template <class T>
    T* Child(const char* name) const
    {
        return m_pWidget->findChild<T*>(name);
    }

    void Click(const char* button) { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

    std::vector<bool> Enabled() const
    {
        std::vector<bool> enabled;
        for (const char* button : {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"})
            enabled.push_back(Child<QPushButton>(button)->isEnabled());
        return enabled;
    }

    QString Total() const { return Child<QLabel>("pSumLabel")->text(); }
    QString PageLabel() const { return Child<QLabel>("pPageLabel")->text(); }
    QStringList Shown() const { return ColumnTexts(*m_pWidget->GetTreeView()->model()); }

    std::unique_ptr<CorvaGUIToolkit::CTreeViewModel> m_pModel;
    std::unique_ptr<CMutiPageWidget> m_pWidget;
};

TEST_F(MutiPageWidgetTest, OffersItemsPerPageWithAdaptiveFirst)
{
    QComboBox* box = m_pWidget->GetItemPerPageComboBox();
    ASSERT_EQ(box->count(), 5);
    const QStringList texts = {"Adaptive", "100", "200", "300", "500"};
    const QList<int> data = {0, 100, 200, 300, 500};
    for (int index = 0; index < box->count(); ++index) {
        EXPECT_EQ(box->itemText(index), texts[index]);
        EXPECT_EQ(box->itemData(index).toInt(), data[index]);
    }
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_FALSE(box->isEditable());
}

// In the client's look, in the width the log search gives its table in the
// first-start window, every caption of the bar shows whole, the chosen
// "Adaptive" too, and the bar keeps its "Go" in view.
TEST(MutiPageWidgetLookTest, TheBarShowsItsTextsWholeInTheFirstStartLogSearch)
{
    const ClientLook look;
    CMutiPageWidget widget;
    widget.resize(722, 400);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    auto* box = static_cast<CorvaGUIToolkit::CComboBox*>(widget.GetItemPerPageComboBox());
    EXPECT_EQ(box->ShownText(), "Adaptive");
    EXPECT_EQ(CutTexts(widget), "");
    const auto* go = widget.findChild<QPushButton*>("pJumpBtn");
    ASSERT_NE(go, nullptr);
    EXPECT_LE(go->mapTo(&widget, QPoint(go->width(), 0)).x(), widget.width());
}

TEST_F(MutiPageWidgetTest, TheBarFollowsEveryPaging)
{
    const struct
    {
        const char* name;
        int rows;
        PerPage perPage;
        QString label;
        std::vector<bool> enabled;
        int shown;
    } cases[] = {
        {"no rows", 0, Per100, "1/1", {false, false, false, false}, 0},
        {"less than a page", 50, Per100, "1/1", {false, false, false, false}, 50},
        {"an exact multiple", 200, Per100, "1/2", {false, false, true, true}, 100},
        {"a last partial page", 250, Per100, "1/3", {false, false, true, true}, 100},
        {"a bigger page", 250, Per200, "1/2", {false, false, true, true}, 200},
    };
    for (const auto& test : cases) {
        m_pWidget->ClearAllItems();
        ChoosePerPage(test.perPage);
        if (test.rows > 0)
            Add(test.rows);
        EXPECT_EQ(Total(), QString::number(test.rows)) << test.name;
        EXPECT_EQ(PageLabel(), test.label) << test.name;
        EXPECT_EQ(Enabled(), test.enabled) << test.name;
        EXPECT_EQ(Shown().size(), test.shown) << test.name;
    }
}

TEST_F(MutiPageWidgetTest, ButtonsWalkThePagesOfTheTable)
{
    ChoosePerPage(Per100);
    Add(250);
    const struct
    {
        const char* button;
        const char* label;
        std::vector<bool> enabled;
        const char* firstRow;
        int rows;
    } steps[] = {
        {"pNextBtn", "2/3", {true, true, true, true}, "row 100", 100},
        {"pNextBtn", "3/3", {true, true, false, false}, "row 200", 50},
        {"pHomePageBtn", "1/3", {false, false, true, true}, "row 000", 100},
        {"pLastPageBtn", "3/3", {true, true, false, false}, "row 200", 50},
        {"pPreviousBtn", "2/3", {true, true, true, true}, "row 100", 100},
    };
    for (const auto& step : steps) {
        Click(step.button);
        EXPECT_EQ(PageLabel(), step.label) << step.button;
        EXPECT_EQ(Enabled(), step.enabled) << step.button;
        ASSERT_EQ(Shown().size(), step.rows) << step.button;
        EXPECT_EQ(Shown().first(), step.firstRow) << step.button;
    }
}

TEST_F(MutiPageWidgetTest, ChangingThePageSizeReturnsToPageOne)
{
    ChoosePerPage(Per100);
    Add(450);
    Click("pLastPageBtn");
    ASSERT_EQ(PageLabel(), "5/5");

    ChoosePerPage(Per200);
    EXPECT_EQ(PageLabel(), "1/3");
    EXPECT_EQ(m_pWidget->GetTreeView()->GetItemsPerPage(), 200);
    EXPECT_FALSE(m_pWidget->GetTreeView()->IsAdaptive());

    ChoosePerPage(Adaptive);
    CFilterTreeViewEx* table = m_pWidget->GetTreeView();
    EXPECT_TRUE(table->IsAdaptive());
    const int adaptiveItems = table->GetItemsPerPage();
    table->CaculateAdaptiveHight();
    EXPECT_EQ(table->GetItemsPerPage(), adaptiveItems) << "items per page follow the table's height";
    EXPECT_LT(adaptiveItems, 100);
    EXPECT_EQ(PageLabel(), QString("1/%1").arg((450 - 1) / adaptiveItems + 1));
    EXPECT_EQ(Shown().size(), adaptiveItems);
}

TEST_F(MutiPageWidgetTest, TheJumpBoxShowsTheTypedPage)
{
    ChoosePerPage(Per100);
    Add(250);
    QLineEdit* edit = Child<QLineEdit>("pPageEdit");
    QTest::keyClicks(edit, "2");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(PageLabel(), "2/3");
    EXPECT_EQ(Shown().first(), "row 100");

    const struct
    {
        const char* name;
        QString text;
    } ignored[] = {{"an empty box", ""}, {"a page past the last", "9"}, {"no number", "x"}};
    for (const auto& test : ignored) {
        edit->setText(test.text);
        Click("pJumpBtn");
        EXPECT_EQ(PageLabel(), "2/3") << test.name;
        EXPECT_EQ(Shown().first(), "row 100") << test.name;
    }
}

TEST_F(MutiPageWidgetTest, ClearingEmptiesTheBar)
{
    ChoosePerPage(Per100);
    Add(250);
    Click("pNextBtn");
    m_pWidget->ClearAllItems();
    EXPECT_EQ(Total(), "0");
    EXPECT_EQ(PageLabel(), "1/1");
    EXPECT_EQ(Enabled(), std::vector<bool>({false, false, false, false}));
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(MutiPageWidgetTest, PageInfoFromATotalRoundsUp)
{
    ChoosePerPage(Per100);
    const struct
    {
        int total;
        int current;
        const char* label;
    } cases[] = {{250, 0, "1/3"}, {300, 2, "2/3"}, {301, 4, "4/4"}, {0, 0, "1/1"}};
    for (const auto& test : cases) {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pWidget.get(), "OnUpdatePageInfo", Q_ARG(int, test.total),
                                              Q_ARG(int, test.current)));
        EXPECT_EQ(PageLabel(), test.label) << test.total;
        EXPECT_EQ(Total(), QString::number(test.total));
    }
}

}  // namespace muti_page_widget_test
}  // namespace corvane::test
