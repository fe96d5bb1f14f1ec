// A row item's values: each column and role keeps its own value, the edit and
// display roles are one, and a value set again replaces the one before.
#include "CorvaGUIToolkit/TreeViewItem.h"

#include <gtest/gtest.h>

namespace tree_view_item_test {

using CorvaGUIToolkit::CTreeViewItem;

struct CStoreCase
{
    const char* what;
    int role;
    int column;
    QVariant expected;
};

class TreeViewItemStoreTest : public ::testing::TestWithParam<CStoreCase>
{
protected:
    // Texts in two columns, a number under another role in the second, and
    // the first column's text set twice.
    TreeViewItemStoreTest() : item(QStringLiteral("first"))
    {
        item.SetData(QStringLiteral("second"), Qt::EditRole, 1);
        item.SetData(7u, 676, 1);
        item.SetData(QStringLiteral("first again"), Qt::DisplayRole, 0);
    }

    CTreeViewItem item;
};

TEST_P(TreeViewItemStoreTest, EachColumnAndRoleKeepsItsValue)
{
    const CStoreCase& c = GetParam();
    EXPECT_EQ(item.Data(c.role, c.column), c.expected) << c.what;
    // Read in place, the same value, and none where there is none.
    const QVariant* found = item.FindData(c.role, c.column);
    EXPECT_EQ(found != nullptr, c.expected.isValid()) << c.what;
    if (found) {
        EXPECT_EQ(*found, c.expected) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, TreeViewItemStoreTest,
    ::testing::Values(
        CStoreCase{"a value set again replaces the first", Qt::DisplayRole, 0, QStringLiteral("first again")},
        CStoreCase{"the edit role reads the display value", Qt::EditRole, 0, QStringLiteral("first again")},
        CStoreCase{"a value set under the edit role is the display value", Qt::DisplayRole, 1,
                   QStringLiteral("second")},
        CStoreCase{"another role of the same column keeps its own", 676, 1, QVariant(7u)},
        CStoreCase{"a role set in one column is not in another", 676, 0, QVariant()},
        CStoreCase{"a column past the values has none", Qt::DisplayRole, 5, QVariant()},
        CStoreCase{"a negative column has none", Qt::DisplayRole, -1, QVariant()}));

TEST(TreeViewItemTest, SettingTheSameValueAgainChangesNothing)
{
    CTreeViewItem item(QStringLiteral("text"));
    EXPECT_FALSE(item.SetData(QStringLiteral("text"), Qt::EditRole));
    EXPECT_TRUE(item.SetData(QStringLiteral("other"), Qt::DisplayRole));
    EXPECT_TRUE(item.SetData(1, 676, 2));
    EXPECT_TRUE(item.SetData(1u, 676, 2)) << "a value of another type is a change";
    EXPECT_FALSE(item.SetData(QStringLiteral("x"), Qt::DisplayRole, -1));
}

TEST(TreeViewItemTest, HasRoleLooksAtEveryColumn)
{
    CTreeViewItem item(QStringLiteral("text"));
    EXPECT_FALSE(item.HasRole(676));
    item.SetData(3u, 676, 4);
    EXPECT_TRUE(item.HasRole(676));
    EXPECT_TRUE(item.HasRole(Qt::EditRole)) << "the edit role is the display role";
    // Roles 64 apart share a bit of the item's summary but are not the same role.
    item.SetData(1, 676 - 64, 1);
    EXPECT_FALSE(item.HasRole(676 + 64));
    EXPECT_TRUE(item.HasRole(676 - 64));
}

}  // namespace tree_view_item_test
