#include "ui/Public/PublicWidget/RowOrderModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include "TableRows.h"
#include "ui/Public/PublicWidget/TextRowSort.h"

namespace corvane::test {
namespace row_order_model_test {

using Corvane::CRowOrderModel;

// Every cell of every row, top to bottom, so that ties show which row is where.
QStringList RowsOf(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

// A table whose column 0 holds the key and column 1 the row's source position;
// the row parentRow, if any, has a row of its own under it.
std::unique_ptr<QAbstractItemModel> KeyedTable(int rows, const std::function<QVariant(int)>& key, int parentRow = -1)
{
    auto model = std::make_unique<QStandardItemModel>();
    for (int row = 0; row < rows; ++row) {
        auto* cell = new QStandardItem();
        cell->setData(key(row), Qt::DisplayRole);
        if (row == parentRow)
            cell->appendRow({new QStandardItem("child"), new QStandardItem("-")});
        model->appendRow({cell, new QStandardItem(QString::number(row))});
    }
    return model;
}

// The same table in the toolkit's tree model, whose keys the order reads
// from its items rather than through data().
std::unique_ptr<QAbstractItemModel> KeyedTree(int rows, const std::function<QVariant(int)>& key, int parentRow = -1)
{
    auto model = std::make_unique<CorvaGUIToolkit::CTreeViewModel>();
    model->SetColumnCount(2);
    std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> items;
    for (int row = 0; row < rows; ++row) {
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
        if (key(row).isValid())
            item->SetData(key(row), Qt::DisplayRole, 0);
        item->SetData(QString::number(row), Qt::DisplayRole, 1);
        if (row == parentRow)
            item->AppendChild(std::make_unique<CorvaGUIToolkit::CTreeViewItem>("child"));
        items.push_back(std::move(item));
    }
    model->AppendItems(nullptr, std::move(items));
    return model;
}

// The same stable sorts, one after the other, must leave the rows where Qt's
// sort/filter proxy leaves them: ties in the order of the sort before.
TEST(RowOrderModelTest, SortsOneAfterTheOtherAsQtsProxySorts)
{
    const QStringList texts = {"b", "B", "a", "c", "b", "A", "a", "", "b", "C"};
    const struct
    {
        const char* name;
        int rows;
        std::function<QVariant(int)> key;
        int parentRow = -1;
    } cases[] = {
        {"texts with ties and case", 10, [&texts](int row) { return texts[row]; }},
        {"numbers", 6, [](int row) { return QVariant((row * 7) % 4 - 1); }},
        {"texts and an empty cell", 5, [](int row) { return row == 2 ? QVariant() : QVariant(QString::number(row % 2)); }},
        {"texts and one number", 5, [](int row) { return row == 3 ? QVariant(3) : QVariant(QString::number(row % 2)); }},
        {"texts and a row with a child", 6, [&texts](int row) { return texts[row]; }, 4},
        {"many rows in order with ties", 40000, [](int row) { return QString::asprintf("%06d", row / 10); }},
        {"many rows out of order", 40000, [](int row) { return QString::asprintf("%03d", (row * 7919) % 997); }},
    };
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<QAbstractItemModel>(int, const std::function<QVariant(int)>&, int)> make;
    } sources[] = {{"standard model", KeyedTable}, {"tree model", KeyedTree}};
    const std::vector<std::pair<int, Qt::SortOrder>> sorts = {
        {0, Qt::DescendingOrder}, {1, Qt::AscendingOrder}, {0, Qt::AscendingOrder},
        {0, Qt::DescendingOrder}, {-1, Qt::DescendingOrder}, {0, Qt::AscendingOrder}};
    for (const auto& kind : sources) {
        for (const auto& test : cases) {
            const std::unique_ptr<QAbstractItemModel> source = kind.make(test.rows, test.key, test.parentRow);
            CRowOrderModel ours;
            ours.setSourceModel(source.get());
            QSortFilterProxyModel qts;
            qts.setDynamicSortFilter(false);
            qts.setSourceModel(source.get());
            for (const auto& [column, order] : sorts) {
                ours.sort(column, order);
                qts.sort(column, order);
                ASSERT_EQ(RowsOf(ours), RowsOf(qts))
                    << kind.name << ", " << test.name << " by " << column << " " << order;
            }
        }
    }
}

TEST(RowOrderModelTest, MapsBothWaysAndKeepsPersistentIndexesOnTheirRows)
{
    const std::unique_ptr<QAbstractItemModel> source =
        KeyedTable(5, [](int row) { return QString::number((row * 3) % 5); });
    CRowOrderModel order;
    order.setSourceModel(source.get());
    const QPersistentModelIndex held(order.index(1, 1));
    order.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(ColumnTexts(order, 0), QStringList({"4", "3", "2", "1", "0"}));
    ASSERT_TRUE(held.isValid());
    EXPECT_EQ(held.data().toString(), "1") << "the persistent index stays on source row 1";
    for (int row = 0; row < order.rowCount(); ++row) {
        const QModelIndex shown = order.index(row, 1);
        EXPECT_EQ(order.mapFromSource(order.mapToSource(shown)), shown);
        EXPECT_EQ(order.mapToSource(shown).data(), shown.data());
    }
    EXPECT_FALSE(order.index(0, 0, order.index(0, 0)).isValid()) << "a flat table";
    EXPECT_EQ(order.rowCount(order.index(0, 0)), 0);
}

// Rows added, removed or all replaced in the source are shown in the last
// sort's order, taken from the source's order; a changed cell is reported
// where it is shown.
TEST(RowOrderModelTest, SourceChangesAreShownInTheLastSort)
{
    CorvaGUIToolkit::CTreeViewModel source;
    source.SetColumnCount(2);
    AppendRows(source, {{"b", "1"}, {"a", "2"}, {"b", "3"}});
    CRowOrderModel order;
    order.setSourceModel(&source);
    order.sort(0, Qt::DescendingOrder);
    const struct
    {
        const char* name;
        std::function<void()> change;
        QStringList shown;
    } cases[] = {
        {"rows appended", [&] { AppendRows(source, {{"c", "4"}, {"a", "5"}}); }, {"c|4", "b|1", "b|3", "a|2", "a|5"}},
        {"a row removed", [&] { source.RemoveItem(nullptr, 0); }, {"c|4", "b|3", "a|2", "a|5"}},
        {"all rows replaced",
         [&] {
             source.Clear();
             AppendRows(source, {{"x", "6"}, {"z", "7"}});
         },
         {"z|7", "x|6"}},
    };
    for (const auto& test : cases) {
        test.change();
        EXPECT_EQ(RowsOf(order), test.shown) << test.name;
    }

    QSignalSpy changed(&order, &QAbstractItemModel::dataChanged);
    source.setData(source.index(1, 1), "seven");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex(), order.index(0, 1));
    EXPECT_EQ(order.index(0, 1).data().toString(), "seven");

    // The same sort again sorts once more only after a cell changed.
    source.setData(source.index(0, 0), "zz");
    EXPECT_EQ(RowsOf(order), QStringList({"z|seven", "zz|6"})) << "shown where it was until sorted";
    order.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(RowsOf(order), QStringList({"zz|6", "z|seven"}));
}

// Runs gathered where the rows were built stand for reading the keys: the
// rows come in the order a read of the keys gives, and runs that do not
// describe the source's rows as they are go unused.
TEST(RowOrderModelTest, KnownRunsGiveTheOrderOfReadingTheKeys)
{
    const QStringList texts = {"a", "a", "B", "b", "b", "c", "c", "c", "d", "e"};
    const struct
    {
        const char* name;
        int rows;
        std::function<QVariant(int)> key;
        int parentRow = -1;
        // Rows the runs were gathered over, when not the source's own.
        int gatheredRows = -1;
    } cases[] = {
        {"ascending with ties", 10, [&texts](int row) { return texts[row]; }},
        {"one run", 4, [](int) { return QString("same"); }},
        {"out of order", 6, [](int row) { return QString::number((row * 5) % 6); }},
        {"case after case", 3, [](int row) { return QStringList({"B", "a", "A"})[row]; }},
        {"a row without a key", 4, [](int row) { return row == 2 ? QVariant() : QVariant(QString::number(row)); }},
        {"a number among texts", 4, [](int row) { return row == 1 ? QVariant(1) : QVariant(QString::number(row)); }},
        {"a row with a child", 5, [&texts](int row) { return texts[row]; }, 3},
        {"runs of fewer rows", 10, [&texts](int row) { return texts[9 - row]; }, -1, 4},
        {"many rows in order", 30000, [](int row) { return QString::asprintf("%06d", row / 7); }},
    };
    const std::vector<std::pair<int, Qt::SortOrder>> sorts = {
        {0, Qt::DescendingOrder}, {0, Qt::AscendingOrder}, {1, Qt::AscendingOrder}, {-1, Qt::AscendingOrder}};
    for (const auto& test : cases) {
        const std::unique_ptr<QAbstractItemModel> source = KeyedTree(test.rows, test.key, test.parentRow);
        const auto& tree = static_cast<const CorvaGUIToolkit::CTreeViewModel&>(*source);
        Corvane::CTextKeyRuns runs;
        const int gathered = test.gatheredRows < 0 ? test.rows : test.gatheredRows;
        for (int row = 0; row < gathered; ++row)
            runs.Add(tree.InvisibleRootItem()->Child(row));
        for (const auto& [column, order] : sorts) {
            CRowOrderModel read;
            read.sort(column, order);
            read.setSourceModel(source.get());
            CRowOrderModel known;
            known.sort(column, order);
            known.AttachSource(source.get(), runs);
            EXPECT_EQ(RowsOf(known), RowsOf(read)) << test.name << " by " << column << " " << order;
        }
    }
}

// The runs follow the rows as they come, whatever the builder hands over.
TEST(RowOrderModelTest, RunsOfARowListStartWhereItsTextsChange)
{
    const struct
    {
        const char* name;
        QStringList texts;
        bool inOrder;
        std::vector<std::size_t> runStarts;
    } cases[] = {
        {"nothing", {}, true, {}},
        {"ascending with ties", {"a", "a", "b", "c", "c"}, true, {0, 2, 3}},
        {"upper case first", {"B", "a"}, true, {0, 1}},
        {"a step back", {"a", "c", "b"}, false, {0, 1}},
    };
    for (const auto& test : cases) {
        Corvane::CTextKeyRuns runs;
        for (const QString& text : test.texts) {
            CorvaGUIToolkit::CTreeViewItem item(text);
            runs.Add(&item);
        }
        EXPECT_EQ(runs.RowCount(), static_cast<std::size_t>(test.texts.size())) << test.name;
        EXPECT_EQ(runs.InOrder(), test.inOrder) << test.name;
        if (test.inOrder) {
            EXPECT_EQ(runs.RunStarts(), test.runStarts) << test.name;
        }
        runs.Clear();
        EXPECT_EQ(runs.RowCount(), 0u) << test.name;
        EXPECT_TRUE(runs.InOrder()) << test.name;
    }
}

}  // namespace row_order_model_test
}  // namespace corvane::test
