#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"

// Held by every cell of the rows of a test, so that the rows still alive can be counted.
using TreeViewModelRowToken = std::shared_ptr<int>;
Q_DECLARE_METATYPE(TreeViewModelRowToken)

namespace tree_view_model_test {

using CorvaGUIToolkit::CTreeViewItem;
using CorvaGUIToolkit::CTreeViewModel;

std::unique_ptr<CTreeViewItem> Item(const QString& text)
{
    return std::make_unique<CTreeViewItem>(text);
}

TEST(TreeViewModelTest, KeepsAnyRolePerCellAndTellsItsViewsOfEachChange)
{
    CTreeViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetColumnCount(2);
    CTreeViewItem* group = model.AppendItem(nullptr, Item("Lobby"));
    model.AppendItem(group, Item("Door"));
    model.AppendItem(group, Item("Desk"));
    const QModelIndex groupIndex = model.index(0, 0);
    const QModelIndex desk = model.index(1, 0, groupIndex);
    ASSERT_TRUE(desk.isValid());
    EXPECT_EQ(desk.data().toString(), "Desk");
    EXPECT_EQ(model.parent(desk), groupIndex);
    EXPECT_EQ(model.ItemFromIndex(desk), group->Child(1));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(desk, 7u, 676));
    EXPECT_TRUE(model.setData(desk.sibling(1, 1), "second column", Qt::EditRole));
    EXPECT_TRUE(model.setData(desk, 7u, 676)) << "an unchanged value is accepted";
    EXPECT_EQ(changed.count(), 2) << "an unchanged value raises nothing";
    EXPECT_EQ(desk.data(676).toUInt(), 7u);
    EXPECT_EQ(desk.sibling(1, 1).data(Qt::DisplayRole).toString(), "second column");
    EXPECT_FALSE(desk.data(677).isValid());

    EXPECT_TRUE(model.setHeaderData(0, Qt::Horizontal, "All"));
    EXPECT_TRUE(model.setHeaderData(0, Qt::Horizontal, 386, 386));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, 386).toInt(), 386);
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
}

TEST(TreeViewModelTest, RowsAreInsertedTakenAndRemovedWhereAsked)
{
    CTreeViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CTreeViewItem* group = model.AppendItem(nullptr, Item("Lobby"));
    model.AppendItem(group, Item("Door"));
    model.InsertItem(group, 0, Item("Gate"));
    model.InsertItem(group, 99, Item("Yard"));
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 3);
    EXPECT_EQ(model.index(0, 0, model.index(0, 0)).data().toString(), "Gate");
    EXPECT_EQ(model.index(2, 0, model.index(0, 0)).data().toString(), "Yard") << "a row past the end is appended";

    std::unique_ptr<CTreeViewItem> taken = model.TakeItem(group, 1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Data(Qt::DisplayRole).toString(), "Door");
    EXPECT_EQ(taken->Parent(), nullptr);
    EXPECT_EQ(model.TakeItem(group, 5), nullptr);
    EXPECT_FALSE(model.RemoveItem(nullptr, 1));
    EXPECT_TRUE(model.RemoveItem(nullptr, 0));
    EXPECT_EQ(model.rowCount(), 0);
}

// A block goes in where asked, in its order, before the rows from there on,
// and the views hear of it once.
TEST(TreeViewModelTest, ABlockOfRowsGoesInAtItsRowAsOneInsertion)
{
    const struct
    {
        const char* name;
        int row;
        QStringList rows;
    } cases[] = {
        {"at the top", 0, {"x", "y", "A", "B"}},
        {"between rows", 1, {"A", "x", "y", "B"}},
        {"past the end", 9, {"A", "B", "x", "y"}},
        {"before the top", -3, {"x", "y", "A", "B"}},
    };
    for (const auto& test : cases) {
        CTreeViewModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.AppendItem(nullptr, Item("A"));
        model.AppendItem(nullptr, Item("B"));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        std::vector<std::unique_ptr<CTreeViewItem>> block;
        block.push_back(Item("x"));
        block.push_back(nullptr);
        block.push_back(Item("y"));
        model.InsertItems(nullptr, test.row, std::move(block));
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            rows << model.index(row, 0).data().toString();
            EXPECT_EQ(model.InvisibleRootItem()->Child(row)->Parent(), model.InvisibleRootItem()) << test.name;
        }
        EXPECT_EQ(rows, test.rows) << test.name << ": a null item is left out";
        ASSERT_EQ(inserted.count(), 1) << test.name;
        EXPECT_EQ(inserted[0][2].toInt() - inserted[0][1].toInt(), 1) << test.name;
    }
}

using RowToken = TreeViewModelRowToken;

long LiveRows(const RowToken& token)
{
    return token.use_count() - 1;
}

// Rows each holding the token, the even ones with a child holding it too.
void AppendTokenRows(CTreeViewModel& model, const RowToken& token, int rows)
{
    for (int row = 0; row < rows; ++row) {
        auto item = Item(QString::number(row));
        item->SetData(QVariant::fromValue(token), Qt::UserRole);
        if (row % 2 == 0) {
            auto child = Item("child");
            child->SetData(QVariant::fromValue(token), Qt::UserRole);
            item->AppendChild(std::move(child));
        }
        model.AppendItem(nullptr, std::move(item));
    }
}

// Runs the thread's events until no more than `left` cells hold the token,
// at most `rounds` times: a count of turns, not a time.
bool FreedDownTo(const RowToken& token, long left, int rounds = 100000)
{
    for (int round = 0; round < rounds && LiveRows(token) > left; ++round)
        QCoreApplication::processEvents();
    return LiveRows(token) == left;
}

// The model is empty at once, as after Clear; the old rows go afterwards, as
// the thread's events run, and the model takes rows again meanwhile.
TEST(TreeViewModelTest, ClearInSlicesEmptiesAtOnceAndFreesTheRowsAfterwards)
{
    CTreeViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const RowToken token = std::make_shared<int>(0);
    AppendTokenRows(model, token, 600);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.ClearInSlices();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(LiveRows(token), 900) << "no row is freed before the thread's events run";

    AppendTokenRows(model, token, 10);
    model.ClearInSlices();
    EXPECT_EQ(LiveRows(token), 915) << "a second clear waits behind the first";
    AppendTokenRows(model, token, 2);
    EXPECT_TRUE(FreedDownTo(token, 3)) << LiveRows(token) << " cells left; the 3 of the rows added since stay";
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), "1");
}

TEST(TreeViewModelTest, RowsLeftToFreeGoWithTheModel)
{
    const RowToken token = std::make_shared<int>(0);
    {
        CTreeViewModel model;
        AppendTokenRows(model, token, 50);
        model.ClearInSlices();
        model.ClearInSlices();
        EXPECT_EQ(LiveRows(token), 75) << "clearing an empty model leaves nothing to free";
    }
    EXPECT_EQ(LiveRows(token), 0);
}

}  // namespace tree_view_model_test
