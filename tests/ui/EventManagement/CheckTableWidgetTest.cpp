#include "ui/EventManagement/CheckTableWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include "CorvaGUIToolkit/HeaderView.h"
#include "Dataloom/InformationMgr.h"
#include "support/ShownNotices.h"

namespace corvane::test {
namespace check_table_widget_test {

QStringList Notices(int count, int limit)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString("Reach maximum number %1.").arg(limit);
    return texts;
}

// A shown table of count rows, the 1-based rows in checked ticked.
std::unique_ptr<CCheckTableWidget> MakeTable(int count, const std::vector<int>& checked = {}, int limit = -1)
{
    auto table = std::make_unique<CCheckTableWidget>(nullptr);
    if (limit >= 0)
        table->SetMaxCheckedNum(limit);
    for (int row = 0; row < count; ++row) {
        table->AddBottomLevelItem();
        table->SetText(row, 0, QString("A->%1").arg(row + 1));
        table->SetCheckState(row, 0, false);
    }
    for (int row : checked)
        table->SetCheckState(row - 1, 0, true);
    table->resize(240, 260);
    table->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    return table;
}

// The 1-based rows that are checked.
std::vector<int> Checked(const CCheckTableWidget& table)
{
    std::vector<int> rows;
    for (int row = 0; row < table.TopLevelItemCount(); ++row) {
        if (table.GetCheckState(row, 0) == Qt::Checked)
            rows.push_back(row + 1);
    }
    return rows;
}

void ClickRow(CCheckTableWidget& table, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.rect = table.visualRect(table.GetIndex(row - 1, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = table.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &table);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, box.center());
}

void ClickHeader(CCheckTableWidget& table)
{
    QWidget* header = table.header()->viewport();
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
}

class CheckTableWidgetTest : public ::testing::Test
{
protected:
    void TearDown() override { CloseNotices(); }
    static void CloseNotices() { Dataloom::CInformationMgr().CloseAllNotices(); }
};

TEST_F(CheckTableWidgetTest, ANewTableIsOneCheckableColumnWithoutALimit)
{
    CCheckTableWidget table(nullptr);
    EXPECT_STREQ(table.metaObject()->className(), "CCheckTableWidget");
    EXPECT_EQ(table.ColumnCount(), 1);
    EXPECT_EQ(table.GetMaxCheckedNum(), -1);
    ASSERT_NE(table.GetHeaderView(), nullptr);
    EXPECT_TRUE(table.GetHeaderView()->IsSectionCheckable(0));
    EXPECT_EQ(table.GetHeaderView()->SectionCheckState(0), Qt::Unchecked);
    EXPECT_TRUE(table.GetHeaderView()->IsAutoChangeCheckbox());

    CCheckTableWidgetEx actions(nullptr);
    EXPECT_STREQ(actions.metaObject()->className(), "CCheckTableWidgetEx");
    EXPECT_EQ(actions.ColumnCount(), 2);
    EXPECT_EQ(actions.columnWidth(0), 120);
    EXPECT_EQ(actions.model()->headerData(1, Qt::Horizontal).toString(), QString());
    EXPECT_TRUE(actions.GetHeaderView()->IsSectionCheckable(0));
    EXPECT_EQ(actions.GetHeaderView()->SectionCheckState(0), Qt::Unchecked);
}

TEST_F(CheckTableWidgetTest, ClearCheckStateUnchecksEveryRowHiddenOrNot)
{
    CCheckTableWidget empty(nullptr);
    empty.ClearCheckState();
    EXPECT_EQ(empty.TopLevelItemCount(), 0);

    auto table = MakeTable(5, {1, 2, 3, 4, 5});
    table->setRowHidden(2, QModelIndex(), true);
    QSignalSpy changes(table->model(), &QAbstractItemModel::dataChanged);
    table->ClearCheckState();
    EXPECT_TRUE(Checked(*table).empty());
    EXPECT_EQ(changes.count(), 5) << "one change per row";
}

TEST_F(CheckTableWidgetTest, WithoutALimitAnyNumberOfRowsMayBeChecked)
{
    auto table = MakeTable(4);
    ClickHeader(*table);
    EXPECT_EQ(Checked(*table), std::vector<int>({1, 2, 3, 4}));
    ClickRow(*table, 2);
    EXPECT_EQ(Checked(*table), std::vector<int>({1, 3, 4}));
    EXPECT_EQ(table->GetHeaderView()->SectionCheckState(0), Qt::PartiallyChecked);
    EXPECT_TRUE(ShownNotices().isEmpty());
}

TEST_F(CheckTableWidgetTest, TheFirstCheckedRowsFromTheTopStayWithinTheLimit)
{
    const struct
    {
        const char* what;
        int limit;
        std::vector<int> before;
        int clicked;
        std::vector<int> after;
        int notices;
    } cases[] = {
        {"a row above the kept ones pushes the lowest out", 2, {1, 4}, 2, {1, 2}, 1},
        {"a row below the kept ones is undone", 2, {1, 4}, 5, {1, 4}, 1},
        {"within the limit", 2, {4}, 1, {1, 4}, 0},
        {"unchecking is always allowed", 2, {1, 4}, 4, {1}, 0},
        {"limit 0 undoes every check", 0, {}, 3, {}, 1},
    };
    for (const auto& c : cases) {
        auto table = MakeTable(5, c.before, c.limit);
        ASSERT_EQ(Checked(*table), c.before) << c.what;
        ASSERT_TRUE(ShownNotices().isEmpty()) << c.what;
        ClickRow(*table, c.clicked);
        EXPECT_EQ(Checked(*table), c.after) << c.what;
        EXPECT_EQ(ShownNotices(), Notices(c.notices, c.limit)) << c.what;
        CloseNotices();
    }
}

TEST_F(CheckTableWidgetTest, TheHeaderBoxChecksNoMoreRowsThanTheLimit)
{
    const struct
    {
        const char* what;
        int rows;
        std::vector<int> before;
        std::vector<int> after;
        int notices;
    } cases[] = {
        {"five unchecked rows", 5, {}, {1, 2}, 1},
        {"two rows fit", 2, {}, {1, 2}, 0},
        {"a checked row below the kept ones goes, with its own notice", 5, {5}, {1, 2}, 2},
    };
    for (const auto& c : cases) {
        auto table = MakeTable(c.rows, c.before, 2);
        EXPECT_FALSE(table->GetHeaderView()->IsAutoChangeCheckbox()) << c.what;
        ClickHeader(*table);
        EXPECT_EQ(Checked(*table), c.after) << c.what;
        EXPECT_EQ(ShownNotices(), Notices(c.notices, 2)) << c.what;
        CloseNotices();
    }

    auto full = MakeTable(2, {1, 2}, 2);
    ClickHeader(*full);
    EXPECT_TRUE(Checked(*full).empty()) << "the header unchecks every row";
    EXPECT_TRUE(ShownNotices().isEmpty());
}

TEST_F(CheckTableWidgetTest, ALimitIsConnectedOnceHoweverOftenItIsSet)
{
    auto table = MakeTable(5);
    table->SetMaxCheckedNum(3);
    table->SetMaxCheckedNum(4);
    table->SetMaxCheckedNum(4);
    table->SetMaxCheckedNum(-1);
    EXPECT_EQ(table->GetMaxCheckedNum(), 4) << "a negative limit is refused";
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal, Qt::UserRole + 1).toInt(), 4);
    // Each connection of the header would check row 5 once more and tell once more.
    ClickHeader(*table);
    EXPECT_EQ(Checked(*table), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(ShownNotices(), Notices(1, 4));
}

TEST_F(CheckTableWidgetTest, AForeignHeaderKeepsTheTableUnlimited)
{
    auto table = MakeTable(3);
    table->setHeader(new QHeaderView(Qt::Horizontal, table.get()));
    table->SetMaxCheckedNum(1);
    EXPECT_EQ(table->GetMaxCheckedNum(), 1);
    ClickRow(*table, 1);
    ClickRow(*table, 3);
    EXPECT_EQ(Checked(*table), std::vector<int>({1, 3}));
    EXPECT_TRUE(ShownNotices().isEmpty());
}

}  // namespace check_table_widget_test
}  // namespace corvane::test
