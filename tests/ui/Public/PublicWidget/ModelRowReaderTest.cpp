#include "ui/Public/PublicWidget/ModelRowReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QIdentityProxyModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

namespace corvane::test {
namespace model_row_reader_test {

using CorvaGUIToolkit::CTreeViewItem;
using CorvaGUIToolkit::CTreeViewModel;
using Corvane::CModelRowReader;

constexpr int kColumns = 3;
constexpr int kRole = 1357;

// A proxy that shows its source's texts in capitals.
class CCapitalsProxy : public QSortFilterProxyModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant value = QSortFilterProxyModel::data(index, role);
        return role == Qt::DisplayRole ? QVariant(value.toString().toUpper()) : value;
    }
};

class CCapitalsTreeModel : public CTreeViewModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant value = CTreeViewModel::data(index, role);
        return role == Qt::DisplayRole ? QVariant(value.toString().toUpper()) : value;
    }
};

void Fill(CTreeViewModel& model)
{
    model.SetColumnCount(kColumns);
    for (int row = 0; row < 6; ++row) {
        auto item = std::make_unique<CTreeViewItem>();
        for (int column = 0; column < kColumns; ++column) {
            item->SetData(QString("r%1 c%2%3").arg(row).arg(column).arg(row % 2 ? " keep" : ""), Qt::DisplayRole,
                          column);
        }
        item->SetData(QString("kind %1").arg(row), kRole, 1);
        CTreeViewItem* added = model.AppendItem(nullptr, std::move(item));
        // Rows below a row are not read: only the table's top-level rows are.
        model.AppendItem(added, std::make_unique<CTreeViewItem>("child"));
    }
}

// The reader gives every cell as data() does, whatever the model chain.
TEST(ModelRowReaderTest, ReadsEveryCellAsTheModelShowsIt)
{
    CTreeViewModel tree;
    Fill(tree);
    CCapitalsTreeModel capitalsTree;
    Fill(capitalsTree);
    QStandardItemModel standard(2, kColumns);
    standard.setItem(1, 2, new QStandardItem("standard"));

    Corvane::CFilterProxyModelEx backup;
    backup.setSourceModel(&tree);
    backup.SetKeyWordFilter("keep");
    backup.sort(0, Qt::DescendingOrder);
    QSortFilterProxyModel onTop;
    onTop.setSourceModel(&backup);
    onTop.sort(2, Qt::AscendingOrder);
    CCapitalsProxy capitals;
    capitals.setSourceModel(&backup);
    QIdentityProxyModel identity;
    identity.setSourceModel(&tree);
    Corvane::CFilterProxyModelEx overCapitalsTree;
    overCapitalsTree.setSourceModel(&capitalsTree);

    const struct
    {
        const char* what;
        QAbstractItemModel* model;
        int rows;
    } cases[] = {
        {"the tree model", &tree, 6},
        {"a filtered, sorted proxy", &backup, 3},
        {"two proxies", &onTop, 3},
        {"a proxy that changes texts", &capitals, 3},
        {"a proxy of an unknown kind", &identity, 6},
        {"a tree model that changes texts", &overCapitalsTree, 6},
        {"any other model", &standard, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModelRowReader reader(c.model);
        ASSERT_EQ(reader.RowCount(), c.rows);
        EXPECT_EQ(reader.ColumnCount(), kColumns);
        for (int row = 0; row < c.rows; ++row) {
            reader.SetRow(row);
            for (int column = 0; column < kColumns; ++column) {
                const QModelIndex index = c.model->index(row, column);
                EXPECT_EQ(reader.Text(column), index.data().toString()) << row << "," << column;
                EXPECT_EQ(reader.Data(column, kRole), index.data(kRole)) << row << "," << column;
            }
        }
    }

    CModelRowReader none(nullptr);
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_EQ(none.ColumnCount(), 0);
}

}  // namespace model_row_reader_test
}  // namespace corvane::test
