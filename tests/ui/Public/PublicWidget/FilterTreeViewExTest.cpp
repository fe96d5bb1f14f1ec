#include "ui/Public/PublicWidget/FilterTreeViewEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "TableRows.h"
#include "ui/Public/PublicWidget/TextRowSort.h"

namespace corvane::test {
namespace filter_tree_view_ex_test {

using CorvaGUIToolkit::CTreeViewModel;
using Corvane::CFilterTreeViewEx;

class FilterTreeViewExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pModel = MakeTableModel({"Time", "Type", "Description"});
        m_pView = std::make_unique<CFilterTreeViewEx>();
        m_pView->resize(600, 400);
        m_pView->SetModel(m_pModel.get());
        m_pView->SetAdaptive(false);
        m_pView->SetItemsPerPage(100);
    }

    void Add(const Rows& rows)
    {
        QList<CorvaGUIToolkit::CTreeViewItem*> items = MakeItems(rows);
        m_pView->AddTopLevelItems(items);
    }

    QStringList ShownColumn(int column = 0) const { return ColumnTexts(*m_pView->model(), column); }

    // A picture file of that size; empty when it could not be saved.
    QString SavedPicture(const QSize& size) const
    {
        const QString path = m_dir.filePath("face.png");
        QPixmap picture(size);
        picture.fill(Qt::red);
        return m_dir.isValid() && picture.save(path) ? path : QString();
    }

    QTemporaryDir m_dir;

    std::unique_ptr<CTreeViewModel> m_pModel;
    std::unique_ptr<CFilterTreeViewEx> m_pView;
};

TEST_F(FilterTreeViewExTest, PagesTheFilteredRows)
{
    const struct
    {
        const char* name;
        int rows;
        int itemsPerPage;
        int pages;
        int lastPageRows;
    } cases[] = {
        {"no rows", 0, 100, 1, 0},
        {"one partial page", 50, 100, 1, 50},
        {"an exact multiple", 200, 100, 2, 100},
        {"a last partial page", 250, 100, 3, 50},
        {"one row per page", 3, 1, 3, 1},
    };
    for (const auto& test : cases) {
        m_pView->ClearAllItems();
        m_pView->SetItemsPerPage(test.itemsPerPage);
        QSignalSpy reset(m_pView.get(), &CFilterTreeViewEx::SignalPageReset);
        if (test.rows == 0)
            m_pView->DoPaging();
        else
            Add(NumberedRows(test.rows));
        ASSERT_EQ(reset.count(), 1) << test.name;
        EXPECT_EQ(reset.first(), QVariantList({test.rows, test.pages})) << test.name;
        EXPECT_EQ(m_pView->model()->rowCount(), std::min(test.rows, test.itemsPerPage)) << test.name;
        m_pView->SetFilterPage(test.pages);
        EXPECT_EQ(m_pView->model()->rowCount(), test.lastPageRows) << test.name;
        m_pView->SetFilterPage(test.pages + 1);
        EXPECT_EQ(m_pView->model()->rowCount(), 0) << test.name;
        m_pView->SetFilterPage(0);
        EXPECT_EQ(m_pView->model()->rowCount(), 0) << test.name;
    }
}

// Rows added out of order are sorted over all pages before they are paged.
TEST_F(FilterTreeViewExTest, EachPageShowsItsStretchOfTheSortedRows)
{
    Rows rows = NumberedRows(250);
    std::reverse(rows.begin(), rows.begin() + 120);
    std::rotate(rows.begin(), rows.begin() + 77, rows.end());
    const struct
    {
        Qt::SortOrder order;
        int page;
        const char* first;
        const char* last;
    } cases[] = {
        {Qt::AscendingOrder, 1, "row 000", "row 099"},  {Qt::AscendingOrder, 2, "row 100", "row 199"},
        {Qt::AscendingOrder, 3, "row 200", "row 249"},  {Qt::DescendingOrder, 1, "row 249", "row 150"},
        {Qt::DescendingOrder, 3, "row 049", "row 000"},
    };
    for (const auto& test : cases) {
        m_pView->ClearAllItems();
        m_pView->header()->setSortIndicator(0, test.order);
        Add(rows);
        m_pView->SetFilterPage(test.page);
        SCOPED_TRACE(test.first);
        const QStringList shown = ShownColumn();
        EXPECT_EQ(shown.first(), test.first);
        EXPECT_EQ(shown.last(), test.last);
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()) || std::is_sorted(shown.rbegin(), shown.rend()));
    }

    // Rows added to rows already there are sorted with them.
    m_pView->ClearAllItems();
    m_pView->header()->setSortIndicator(0, Qt::AscendingOrder);
    Add(Rows(rows.begin() + 125, rows.end()));
    Add(Rows(rows.begin(), rows.begin() + 125));
    m_pView->SetFilterPage(2);
    const QStringList second = ShownColumn();
    EXPECT_EQ(second.first(), "row 100");
    EXPECT_EQ(second.last(), "row 199");
    EXPECT_TRUE(std::is_sorted(second.begin(), second.end()));
}

// Rows added with the runs their builder gathered show on every page as they
// do when the table reads their keys itself, in either order and also after
// rows already there, whose keys the runs do not cover.
TEST_F(FilterTreeViewExTest, RowsAddedWithTheirRunsShowAsRowsAddedWithout)
{
    Rows inOrder;
    for (int row = 0; row < 250; ++row)
        inOrder.push_back({QStringLiteral("row %1").arg(row / 3, 3, 10, QLatin1Char('0')), QString::number(row)});
    Rows outOfOrder = inOrder;
    std::rotate(outOfOrder.begin(), outOfOrder.begin() + 90, outOfOrder.end());
    const struct
    {
        const char* name;
        Rows rows;
        Rows before;  // added first, without runs
    } cases[] = {
        {"in order with ties", inOrder, {}},
        {"out of order", outOfOrder, {}},
        {"after rows already there", inOrder, {{"row 040", "first"}, {"row 100", "second"}}},
    };
    // A table of 100 rows a page sorted by time, which adds the rows before and then the rows.
    struct Table
    {
        Table(Qt::SortOrder order, const Rows& before)
        {
            view.SetModel(model.get());
            view.SetAdaptive(false);
            view.SetItemsPerPage(100);
            view.header()->setSortIndicator(0, order);
            if (before.empty())
                return;
            QList<CorvaGUIToolkit::CTreeViewItem*> items = MakeItems(before);
            view.AddTopLevelItems(items);
        }
        std::unique_ptr<CTreeViewModel> model = MakeTableModel({"Time", "Row"});
        CFilterTreeViewEx view;
    };
    for (const auto& test : cases) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            Table read(order, test.before);
            Table known(order, test.before);
            QList<CorvaGUIToolkit::CTreeViewItem*> readItems = MakeItems(test.rows);
            read.view.AddTopLevelItems(readItems);
            QList<CorvaGUIToolkit::CTreeViewItem*> knownItems = MakeItems(test.rows);
            Corvane::CTextKeyRuns runs;
            for (const CorvaGUIToolkit::CTreeViewItem* item : knownItems)
                runs.Add(item);
            known.view.AddTopLevelItems(knownItems, runs);
            for (int page = 1; page <= 4; ++page) {
                read.view.SetFilterPage(page);
                known.view.SetFilterPage(page);
                EXPECT_EQ(ColumnTexts(*known.view.model(), 1), ColumnTexts(*read.view.model(), 1))
                    << test.name << ", order " << order << ", page " << page;
            }
            EXPECT_EQ(known.view.TopLevelItemCount(), read.view.TopLevelItemCount()) << test.name;
        }
    }
}

TEST_F(FilterTreeViewExTest, PagesPastNineHundredNinetyNineAreShown)
{
    m_pView->header()->setSortIndicator(0, Qt::AscendingOrder);
    m_pView->SetItemsPerPage(1);
    QSignalSpy reset(m_pView.get(), &CFilterTreeViewEx::SignalPageReset);
    Add(NumberedRows(1000));
    EXPECT_EQ(reset.last(), QVariantList({1000, 1000}));
    m_pView->SetFilterPage(999);
    EXPECT_EQ(ShownColumn(), QStringList({"row 998"}));
    m_pView->SetFilterPage(1000);
    EXPECT_EQ(ShownColumn(), QStringList({"row 999"}));
}

TEST_F(FilterTreeViewExTest, PageSwitchesKeepThePageSizeOfTheLastPaging)
{
    m_pView->header()->setSortIndicator(0, Qt::AscendingOrder);
    Add(NumberedRows(250));
    m_pView->SetItemsPerPage(10);
    m_pView->SetFilterPage(2);
    EXPECT_EQ(ShownColumn().first(), "row 100");
    EXPECT_EQ(ShownColumn().size(), 100);
    m_pView->DoPaging();
    m_pView->SetFilterPage(2);
    EXPECT_EQ(ShownColumn().first(), "row 010");
}

TEST_F(FilterTreeViewExTest, ClickingAHeaderSortsAllFilteredRowsAndShowsPageOne)
{
    m_pView->SetItemsPerPage(2);
    Add({{"t1", "b"}, {"t2", "c"}, {"t3", "a"}, {"t4", "d"}});
    m_pView->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pView.get()));
    m_pView->SetFilterPage(2);

    QHeaderView* header = m_pView->header();
    const QPoint typeSection(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, typeSection);
    const QStringList firstOrder = ColumnTexts(*m_pView->GetBackupModel(), 1);
    const QStringList ascending = {"a", "b", "c", "d"};
    const QStringList descending = {"d", "c", "b", "a"};
    ASSERT_TRUE(firstOrder == ascending || firstOrder == descending) << firstOrder.join(",").toStdString();
    EXPECT_EQ(ShownColumn(1), firstOrder.mid(0, 2)) << "page 1 of the new order";

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, typeSection);
    EXPECT_EQ(ColumnTexts(*m_pView->GetBackupModel(), 1), firstOrder == ascending ? descending : ascending);
}

// Header clicks one after the other leave ties where the sort before left
// them, over every page, as a sort/filter proxy over the rows does.
TEST_F(FilterTreeViewExTest, HeaderSortsKeepTiesInThePreviousOrder)
{
    Rows rows;
    for (int row = 0; row < 300; ++row)
        rows.push_back({QString::asprintf("t%02d", row / 7), QString::number(row % 3), QString::number(row)});
    m_pView->header()->setSortIndicator(0, Qt::DescendingOrder);
    Add(rows);
    QSortFilterProxyModel expected;
    expected.setDynamicSortFilter(false);
    expected.setSourceModel(m_pModel.get());
    expected.sort(0, Qt::DescendingOrder);
    const std::pair<int, Qt::SortOrder> clicks[] = {
        {1, Qt::AscendingOrder}, {0, Qt::AscendingOrder}, {1, Qt::DescendingOrder}, {2, Qt::AscendingOrder}};
    for (const auto& [column, order] : clicks) {
        m_pView->header()->setSortIndicator(column, order);
        expected.sort(column, order);
        EXPECT_EQ(ColumnTexts(*m_pView->GetBackupModel(), 2), ColumnTexts(expected, 2)) << column << " " << order;
        EXPECT_EQ(ShownColumn(2), ColumnTexts(expected, 2).mid(0, 100)) << "page 1 of the new order";
    }
}

TEST_F(FilterTreeViewExTest, KeywordsFilterAllPagesAndAddingRowsClearsThem)
{
    m_pView->SetItemsPerPage(2);
    Add({{"t1", "Alarm", "door"}, {"t2", "Alarm", "motion"}, {"t3", "Operation", "login"}, {"t4", "Alarm", "disk"}});
    QSignalSpy reset(m_pView.get(), &CFilterTreeViewEx::SignalPageReset);

    m_pView->SetFilterKeyWord("Alarm");
    EXPECT_EQ(m_pView->TopLevelItemCount(), 3);
    EXPECT_EQ(reset.last(), QVariantList({3, 2}));
    EXPECT_EQ(m_pView->GetBackupModel()->rowCount(), 3) << "the backup model holds every filtered page";

    m_pView->SetFilterKeyWords({{}, {"Operation"}});
    EXPECT_EQ(m_pView->TopLevelItemCount(), 0) << "an empty exact list allows nothing";
    m_pView->SetFilterKeyWords({{"t2", "t4"}, {"Alarm"}});
    EXPECT_EQ(ColumnTexts(*m_pView->GetBackupModel(), 2).size(), 2) << "column 0 holds a range by default";
    m_pView->SetFilterKeyWords({{"t1", "t4"}, {"Operation"}});
    EXPECT_EQ(ShownColumn(2), QStringList({"login"}));

    m_pView->SetFilterKeyWord("motion");
    Add({{"t5", "Alarm", "video loss"}});
    EXPECT_EQ(m_pView->TopLevelItemCount(), 5);
    EXPECT_EQ(reset.last(), QVariantList({5, 3}));
}

TEST_F(FilterTreeViewExTest, ContainsListsMatchPartsOfCells)
{
    Add({{"t1", "Alarm", "door open"}, {"t2", "Alarm", "door closed"}, {"t3", "Operation", "login"}});
    m_pView->SetFilterKeysType(Corvane::FilterKeysContain);
    m_pView->SetCompareFilterCol(0);
    m_pView->SetFilterKeyWords({{"t1", "t3"}, {""}, {"door"}});
    EXPECT_EQ(m_pView->TopLevelItemCount(), 2);
}

TEST_F(FilterTreeViewExTest, AdaptivePageSizeFollowsTheHeight)
{
    m_pView->SetAdaptive(true);
    const int rowHeight = m_pView->GetRowHeight();
    ASSERT_GE(rowHeight, 1);
    const int chrome = 4 + m_pView->horizontalScrollBar()->sizeHint().height() + m_pView->header()->sizeHint().height();
    const struct
    {
        const char* name;
        int height;
        int items;
    } cases[] = {
        {"room for 14 rows and a part", chrome + 14 * rowHeight + rowHeight / 2, 14},
        {"room for exactly 15 rows", chrome + 15 * rowHeight, 14},
        {"no room at all", chrome - 10, 1},
    };
    for (const auto& test : cases) {
        m_pView->resize(600, test.height);
        m_pView->CaculateAdaptiveHight();
        EXPECT_EQ(m_pView->GetItemsPerPage(), test.items) << test.name;
    }
}

TEST_F(FilterTreeViewExTest, AResizePagesAgainOnlyWhenTheGeometryChanged)
{
    Add(NumberedRows(30));
    m_pView->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pView.get()));
    QSignalSpy reset(m_pView.get(), &CFilterTreeViewEx::SignalPageReset);
    QSignalSpy sized(m_pView.get(), &CFilterTreeViewEx::SignalSizeChanged);

    QResizeEvent same(m_pView->size(), m_pView->size());
    QApplication::sendEvent(m_pView.get(), &same);
    const int resetsBefore = reset.count();
    QApplication::sendEvent(m_pView.get(), &same);
    EXPECT_EQ(reset.count(), resetsBefore) << "an unchanged geometry does nothing";

    m_pView->SetFilterKeyWord("row 01");
    m_pView->resize(500, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sized.count() > 0; }));
    EXPECT_EQ(m_pView->GetItemsPerPage(), 100) << "without adaptive mode the page size stays";
    EXPECT_EQ(reset.last(), QVariantList({10, 1})) << "the keyword filter was applied again";
}

TEST_F(FilterTreeViewExTest, HiddenColumnsStayHiddenAcrossPaging)
{
    m_pView->HideColumns({2});
    m_pView->SetModel(m_pModel.get());
    EXPECT_TRUE(m_pView->isColumnHidden(2));
    m_pView->setColumnHidden(1, true);
    Add(NumberedRows(5));
    m_pView->SetFilterKeyWord("row");
    m_pView->ClearAllItems();
    Add(NumberedRows(5));
    EXPECT_TRUE(m_pView->isColumnHidden(1)) << "a column the owner hid itself";
    EXPECT_TRUE(m_pView->isColumnHidden(2));
    EXPECT_FALSE(m_pView->isColumnHidden(0));
}

TEST_F(FilterTreeViewExTest, PictureCellsLoadTheirFileAndBadFilesStillAddTheRow)
{
    const QString good = SavedPicture(QSize(8, 6));
    ASSERT_FALSE(good.isEmpty());

    QList<CorvaGUIToolkit::CTreeViewItem*> items = MakeItems({{"good"}, {"bad"}, {"plain"}});
    for (int row = 0; row < 2; ++row) {
        items[row]->SetData(1u, CorvaGUIToolkit::CameraIDRole, 0);
        items[row]->SetData(row == 0 ? good : m_dir.filePath("missing.png"), CorvaGUIToolkit::PicturePathRole, 0);
    }
    m_pView->AddTopLevelItems(items);
    ASSERT_EQ(m_pModel->rowCount(), 3);

    const auto pictureOf = [this](const QString& text) {
        const QModelIndex cell =
            m_pModel->match(m_pModel->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly).first();
        return cell.data(CorvaGUIToolkit::ActionIconRole);
    };
    EXPECT_EQ(pictureOf("good").value<QPixmap>().size(), QSize(8, 6));
    EXPECT_TRUE(pictureOf("bad").value<QPixmap>().isNull());
    EXPECT_FALSE(pictureOf("plain").isValid());
}

// Enough rows to be looked at side by side: the picture cells far apart are
// all loaded, and the new rows go before those already there, in order.
TEST_F(FilterTreeViewExTest, ManyRowsLoadEachPictureCellAndGoBeforeTheRowsThere)
{
    constexpr int kRows = 30000;
    const QString file = SavedPicture(QSize(4, 3));
    ASSERT_FALSE(file.isEmpty());
    const std::vector<int> pictureRows = {0, 8191, 8192, 17000, kRows - 1};

    Add({{"earlier"}});
    Rows rows;
    for (int row = 0; row < kRows; ++row)
        rows.push_back({QString::number(row)});
    QList<CorvaGUIToolkit::CTreeViewItem*> items = MakeItems(rows);
    for (const int row : pictureRows) {
        items[row]->SetData(1u, CorvaGUIToolkit::CameraIDRole, 0);
        items[row]->SetData(file, CorvaGUIToolkit::PicturePathRole, 0);
    }
    m_pView->AddTopLevelItems(items);
    EXPECT_TRUE(items.isEmpty());
    ASSERT_EQ(m_pModel->rowCount(), kRows + 1);
    EXPECT_EQ(m_pModel->index(kRows, 0).data().toString(), "earlier");
    int loaded = 0;
    for (int row = 0; row < kRows; ++row) {
        const QModelIndex cell = m_pModel->index(row, 0);
        ASSERT_EQ(cell.data().toString(), QString::number(row));
        const bool picture = std::count(pictureRows.begin(), pictureRows.end(), row) > 0;
        EXPECT_EQ(cell.data(CorvaGUIToolkit::ActionIconRole).isValid(), picture) << row;
        loaded += picture && cell.data(CorvaGUIToolkit::ActionIconRole).value<QPixmap>().size() == QSize(4, 3);
    }
    EXPECT_EQ(loaded, static_cast<int>(pictureRows.size()));
}

TEST_F(FilterTreeViewExTest, WithoutAModelNothingHappens)
{
    CFilterTreeViewEx view;
    QSignalSpy reset(&view, &CFilterTreeViewEx::SignalPageReset);
    QList<CorvaGUIToolkit::CTreeViewItem*> items;
    view.AddTopLevelItems(items);
    view.DoPaging();
    view.ClearAllItems();
    view.resize(300, 300);
    EXPECT_EQ(reset.count(), 0);
}

}  // namespace filter_tree_view_ex_test
}  // namespace corvane::test
