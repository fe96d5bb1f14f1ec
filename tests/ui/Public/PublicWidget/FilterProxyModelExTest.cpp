#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QStandardItemModel>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"

namespace corvane::test {
namespace filter_proxy_model_ex_test {

using Corvane::CFilterProxyModelEx;
using Corvane::FilterKeysType;

const QString kFrom = QStringLiteral("2020-01-01 00:00:00");
const QString kTo = QStringLiteral("2020-01-31 23:59:59");

struct AcceptCase
{
    const char* name;
    QStringList cells;
    std::function<void(CFilterProxyModelEx&)> filter;
    bool accepted;
};

void Lists(CFilterProxyModelEx& proxy, int keysType, const std::vector<QStringList>& lists)
{
    proxy.SetFilterKeysType(static_cast<FilterKeysType>(keysType));
    proxy.SetKeyWordsFilter(lists);
}

bool Accepts(const AcceptCase& test)
{
    QStandardItemModel source;
    QList<QStandardItem*> row;
    for (const QString& cell : test.cells)
        row << new QStandardItem(cell);
    source.appendRow(row);
    CFilterProxyModelEx proxy;
    proxy.setSourceModel(&source);
    test.filter(proxy);
    return proxy.rowCount() == 1;
}

TEST(FilterProxyModelExTest, AcceptsRowsByKeywordAndByValueLists)
{
    const AcceptCase cases[] = {
        {"a keyword found in a later cell", {"xAB", "cab"}, [](auto& p) { p.SetKeyWordFilter("ab"); }, true},
        {"a keyword differing in case", {"xAB"}, [](auto& p) { p.SetKeyWordFilter("ab"); }, false},
        {"an empty keyword", {"anything"}, [](auto& p) { p.SetKeyWordFilter(""); }, true},
        {"exact: range bounds are inclusive",
         {kTo, "Alarm"},
         [](auto& p) {
             Lists(p, 1, {{kFrom, kTo}, {"Alarm"}});
         },
         true},
        {"exact: the lower bound itself",
         {kFrom, "Alarm"},
         [](auto& p) {
             Lists(p, 1, {{kFrom, kTo}, {"Alarm"}});
         },
         true},
        {"exact: before the range",
         {"2019-12-31 23:59:59", "Alarm"},
         [](auto& p) {
             Lists(p, 1, {{kFrom, kTo}, {"Alarm"}});
         },
         false},
        {"exact: values match case",
         {kTo, "alarm"},
         [](auto& p) {
             Lists(p, 1, {{kFrom, kTo}, {"Alarm"}});
         },
         false},
        {"exact: an empty list allows no value",
         {kTo, "Alarm", "x"},
         [](auto& p) {
             Lists(p, 1, {{kFrom, kTo}, {"Alarm"}, {}});
         },
         false},
        {"exact: the empty value matches a blank cell",
         {kTo, ""},
         [](auto& p) {
             Lists(p, 1, {{kFrom, kTo}, {"", "b"}});
         },
         true},
        {"exact: no lists", {"x"}, [](auto& p) { Lists(p, 1, {}); }, true},
        {"exact: an empty range list allows nothing", {"x"}, [](auto& p) { Lists(p, 1, {{}}); }, false},
        {"contains: an empty list is skipped",
         {kTo, "Alarm", "x"},
         [](auto& p) {
             Lists(p, 2, {{kFrom, kTo}, {"Al"}, {}});
         },
         true},
        {"contains: only the first entry counts",
         {"x", "--abc--"},
         [](auto& p) {
             Lists(p, 2, {{}, {"abc", "zzz"}});
         },
         true},
        {"contains: a later entry is not looked for",
         {"x", "zzz"},
         [](auto& p) {
             Lists(p, 2, {{}, {"abc", "zzz"}});
         },
         false},
        {"contains: the range applies at the compare column",
         {"2021-01-01 00:00:00"},
         [](auto& p) {
             Lists(p, 2, {{kFrom, kTo}});
         },
         false},
        {"a compare column elsewhere",
         {"Alarm", kTo},
         [](auto& p) {
             p.SetCompareFilterCol(1);
             Lists(p, 1, {{"Alarm"}, {kFrom, kTo}});
         },
         true},
        {"keys type 0 accepts everything", {"x"}, [](auto& p) { Lists(p, 0, {{"y"}}); }, true},
        {"keys type 3 accepts everything", {"x"}, [](auto& p) { Lists(p, 3, {{"y"}}); }, true},
    };
    for (const AcceptCase& test : cases)
        EXPECT_EQ(Accepts(test), test.accepted) << test.name;
}

TEST(FilterProxyModelExTest, PageFilterShowsTheRowsOfOnePageAndUntaggedRows)
{
    QStandardItemModel source;
    const QStringList tags = {"Page001", "Page002", ""};
    for (const QString& tag : tags) {
        auto* cell = new QStandardItem(tag.isEmpty() ? QStringLiteral("untagged") : tag);
        if (!tag.isEmpty())
            cell->setData(tag, CorvaGUIToolkit::PageTagRole);
        source.appendRow(cell);
    }
    CFilterProxyModelEx proxy;
    proxy.setSourceModel(&source);
    const struct
    {
        QString page;
        QStringList shown;
    } cases[] = {
        {"Page001", {"Page001", "untagged"}},
        {"Page002", {"Page002", "untagged"}},
        {"Page003", {"untagged"}},
    };
    for (const auto& test : cases) {
        proxy.SetPageFilter(test.page);
        QStringList shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown << proxy.index(row, 0).data().toString();
        EXPECT_EQ(shown, test.shown) << test.page.toStdString();
    }
}

TEST(FilterProxyModelExTest, PositionPagesShowTheirStretchOfSourceRows)
{
    QStandardItemModel source;
    for (int row = 0; row < 7; ++row)
        source.appendRow(new QStandardItem(QString::number(row)));
    CFilterProxyModelEx proxy;
    proxy.setSourceModel(&source);
    const struct
    {
        int page;
        int itemsPerPage;
        QStringList shown;
    } cases[] = {
        {1, 3, {"0", "1", "2"}}, {3, 3, {"6"}}, {4, 3, {}}, {0, 3, {}}, {-1, 3, {}}, {2, 0, {"1"}},
    };
    for (const auto& test : cases) {
        proxy.SetPagePosition(test.page, test.itemsPerPage);
        QStringList shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown << proxy.index(row, 0).data().toString();
        EXPECT_EQ(shown, test.shown) << test.page << "/" << test.itemsPerPage;
    }
}

// A proxy that counts the looks at its rows.
class CCountingProxy : public CFilterProxyModelEx
{
public:
    mutable int m_iLooks = 0;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        ++m_iLooks;
        return CFilterProxyModelEx::filterAcceptsRow(sourceRow, sourceParent);
    }
};

// A long table is filtered once at each setting, and shows what the setting
// asks for; only a change between the tag filter and the keyword filters
// looks twice, since Qt filters again for the filter role too.
TEST(FilterProxyModelExTest, EachSettingFiltersTheRowsOnce)
{
    constexpr int kRows = 10;
    QStandardItemModel source;
    for (int row = 0; row < kRows; ++row)
        source.appendRow(new QStandardItem(QString::number(row)));
    const struct
    {
        const char* name;
        std::function<void(CFilterProxyModelEx&)> set;
        int shown;
        int passes = 1;
    } cases[] = {
        {"a page by position", [](auto& p) { p.SetPagePosition(2, 4); }, 4},
        {"the same page again", [](auto& p) { p.SetPagePosition(2, 4); }, 4},
        {"a keyword", [](auto& p) { p.SetKeyWordFilter("1"); }, 1},
        {"another keyword", [](auto& p) { p.SetKeyWordFilter("9"); }, 1},
        {"keyword lists", [](auto& p) { p.SetKeyWordsFilter({{"3", "4"}}); }, 2},
        {"a page by tag", [](auto& p) { p.SetPageFilter(CFilterProxyModelEx::PageTag(1)); }, kRows, 2},
        {"the last page by position", [](auto& p) { p.SetPagePosition(3, 4); }, 2},
    };
    CCountingProxy proxy;
    proxy.setDynamicSortFilter(false);
    proxy.setSourceModel(&source);
    proxy.rowCount();
    for (const auto& test : cases) {
        proxy.m_iLooks = 0;
        test.set(proxy);
        EXPECT_EQ(proxy.m_iLooks, kRows * test.passes) << test.name;
        EXPECT_EQ(proxy.rowCount(), test.shown) << test.name;
    }
}

// The proxy reads each key once but must order the rows exactly as Qt's own
// proxy does: ties keep the order of the previous sort, case sensitivity and
// other types than text count as they do in Qt.
TEST(FilterProxyModelExTest, SortsExactlyAsQtSorts)
{
    const auto rowsOf = [](const QAbstractItemModel& model) {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0).data().toString() + "|" + model.index(row, 1).data().toString();
        return rows;
    };
    QStandardItemModel source;
    const QList<QVariant> keys = {"b", "B", "a", "c", "b", "A", "a", "", "b", "C"};
    for (int row = 0; row < keys.size(); ++row)
        source.appendRow({new QStandardItem(QString::number(row % 3)), new QStandardItem(keys[row].toString())});
    QStandardItemModel numbers;
    for (int value : {10, 9, 100, 9, -1})
        numbers.appendRow({new QStandardItem(QString::number(value)), new QStandardItem()});
    for (int row = 0; row < numbers.rowCount(); ++row)
        numbers.item(row, 1)->setData(numbers.item(row, 0)->text().toInt(), Qt::DisplayRole);

    const struct
    {
        const char* name;
        QStandardItemModel* model;
        Qt::CaseSensitivity sensitivity;
    } cases[] = {
        {"texts", &source, Qt::CaseSensitive},
        {"texts without case", &source, Qt::CaseInsensitive},
        {"numbers", &numbers, Qt::CaseSensitive},
    };
    for (const auto& test : cases) {
        CFilterProxyModelEx ours;
        QSortFilterProxyModel qts;
        for (QSortFilterProxyModel* proxy : {static_cast<QSortFilterProxyModel*>(&ours), &qts}) {
            proxy->setDynamicSortFilter(false);
            proxy->setSortCaseSensitivity(test.sensitivity);
            proxy->setSourceModel(test.model);
        }
        for (const auto& [column, order] : std::vector<std::pair<int, Qt::SortOrder>>{{1, Qt::AscendingOrder},
                                                                                      {0, Qt::DescendingOrder},
                                                                                      {1, Qt::DescendingOrder},
                                                                                      {0, Qt::AscendingOrder}}) {
            ours.sort(column, order);
            qts.sort(column, order);
            EXPECT_EQ(rowsOf(ours), rowsOf(qts)) << test.name << " by " << column << " " << order;
        }
    }
}

// A toolkit tree whose rows have rows under them: each level keeps Qt's
// order, the rows under a row among themselves as well.
TEST(FilterProxyModelExTest, TreeWithChildRowsSortsAsQtSorts)
{
    CorvaGUIToolkit::CTreeViewModel source;
    source.SetColumnCount(1);
    std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> items;
    for (const char* key : {"c", "a", "d", "b"}) {
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(key);
        for (const char* child : {"z", "x", "y"})
            item->AppendChild(std::make_unique<CorvaGUIToolkit::CTreeViewItem>(QString(key) + child));
        items.push_back(std::move(item));
    }
    source.AppendItems(nullptr, std::move(items));
    const auto tree = [](const QAbstractItemModel& model) {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex top = model.index(row, 0);
            rows << top.data().toString();
            for (int child = 0; child < model.rowCount(top); ++child)
                rows << model.index(child, 0, top).data().toString();
        }
        return rows;
    };
    CFilterProxyModelEx ours;
    QSortFilterProxyModel qts;
    for (QSortFilterProxyModel* proxy : {static_cast<QSortFilterProxyModel*>(&ours), &qts}) {
        proxy->setDynamicSortFilter(false);
        proxy->setSourceModel(&source);
    }
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        ours.sort(0, order);
        qts.sort(0, order);
        EXPECT_EQ(tree(ours), tree(qts)) << order;
    }
}

// Tables large enough to have their keys read ahead of the sort, in the order
// the log pages bring them (times that repeat, ascending) and out of it.
TEST(FilterProxyModelExTest, LargeTablesSortExactlyAsQtSorts)
{
    constexpr int kRows = 40000;
    const struct
    {
        const char* name;
        std::function<QString(int)> key;
    } cases[] = {
        {"ascending with runs of equal keys", [](int row) { return QString::asprintf("%06d", row / 10); }},
        {"all keys equal", [](int) { return QStringLiteral("same"); }},
        {"descending", [](int row) { return QString::asprintf("%06d", kRows - row); }},
        {"ascending but one", [](int row) { return QString::asprintf("%06d", row == kRows / 2 ? 0 : row / 3); }},
    };
    const auto rowsOf = [](const QAbstractItemModel& model) {
        std::vector<QString> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows.push_back(model.index(row, 1).data().toString());
        return rows;
    };
    for (const auto& test : cases) {
        CorvaGUIToolkit::CTreeViewModel source;
        source.SetColumnCount(2);
        std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> items;
        for (int row = 0; row < kRows; ++row) {
            auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(test.key(row));
            item->SetData(QString::number(row), Qt::DisplayRole, 1);
            items.push_back(std::move(item));
        }
        source.AppendItems(nullptr, std::move(items));
        CFilterProxyModelEx ours;
        QSortFilterProxyModel qts;
        for (QSortFilterProxyModel* proxy : {static_cast<QSortFilterProxyModel*>(&ours), &qts}) {
            proxy->setDynamicSortFilter(false);
            proxy->setSourceModel(&source);
        }
        for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder, Qt::DescendingOrder}) {
            ours.sort(0, order);
            qts.sort(0, order);
            const std::vector<QString> expected = rowsOf(qts);
            const std::vector<QString> shown = rowsOf(ours);
            ASSERT_EQ(shown.size(), expected.size()) << test.name;
            const auto differs = std::mismatch(shown.begin(), shown.end(), expected.begin());
            EXPECT_TRUE(differs.first == shown.end())
                << test.name << " " << order << ": row " << (differs.first - shown.begin()) << " differs";
        }
    }
}

TEST(FilterProxyModelExTest, BeforeAnySetterTaggedRowsAreHidden)
{
    QStandardItemModel source;
    source.appendRow(new QStandardItem("untagged"));
    auto* tagged = new QStandardItem("tagged");
    tagged->setData("Page001", CorvaGUIToolkit::PageTagRole);
    source.appendRow(tagged);
    CFilterProxyModelEx proxy;
    proxy.setSourceModel(&source);
    ASSERT_EQ(proxy.rowCount(), 1);
    EXPECT_EQ(proxy.index(0, 0).data().toString(), "untagged");

    // Re-applying the (empty) keyword lists enters keyword mode, which shows every row.
    proxy.DoFilter();
    EXPECT_EQ(proxy.rowCount(), 2);
}

TEST(FilterProxyModelExTest, DoFilterReappliesTheKeywordAfterRowsChange)
{
    QStandardItemModel source;
    source.appendRow(new QStandardItem("alpha"));
    CFilterProxyModelEx proxy;
    proxy.setSourceModel(&source);
    proxy.SetKeyWordFilter("et");
    EXPECT_EQ(proxy.rowCount(), 0);
    source.item(0)->setText("beta");
    // Dynamic filtering is off: the change shows only when the filter runs again.
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.DoFilter();
    EXPECT_EQ(proxy.rowCount(), 1);
}

TEST(FilterProxyModelExTest, PageTagsHaveAtLeastThreeDigits)
{
    const struct
    {
        int page;
        const char* tag;
    } cases[] = {{1, "Page001"}, {12, "Page012"}, {999, "Page999"}, {1000, "Page1000"}};
    for (const auto& test : cases)
        EXPECT_EQ(CFilterProxyModelEx::PageTag(test.page), test.tag);
}

}  // namespace filter_proxy_model_ex_test
}  // namespace corvane::test
