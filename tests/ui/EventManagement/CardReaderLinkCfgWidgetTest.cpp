#include "ui/EventManagement/CardReaderLinkCfgWidget.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>

#include "LinkTableCells.h"
#include "support/LogCapture.h"
#include "ui/EventManagement/EventManagementImages.h"
#include "ui/EventManagement/LinkTargetTable.h"

namespace corvane::test {
namespace card_reader_link_cfg_widget_test {

using Names = std::map<int, std::string>;

const Names kFourReaders{{1, "Reader 1"}, {2, "Reader 2"}, {3, "Reader 3"}, {4, "Reader 4"}};

class CardReaderLinkCfgWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }

    void SetUp() override
    {
        m_table.resize(300, 220);
        m_table.show();
    }

    QString Shown() { return SwitchMap(m_table, {1, 2}); }
    QString Header(int column) { return TableView(m_table)->model()->headerData(column, Qt::Horizontal).toString(); }

    ACC::CCardReaderLinkCfgWidget m_table;
};

TEST_F(CardReaderLinkCfgWidgetTest, HeadersAndWidthsAfterConstruction)
{
    EXPECT_EQ(QStringList({Header(0), Header(1), Header(2)}), QStringList({"Name", "Property", "Property"}));
    const QAbstractItemModel* model = TableView(m_table)->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, ACC::HeaderWidthRole).toInt(), 100);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, ACC::HeaderWidthRole).toInt(), 53);
    EXPECT_FALSE(model->headerData(2, Qt::Horizontal, ACC::HeaderWidthRole).isValid());
    EXPECT_GE(TableView(m_table)->columnWidth(0), 100);
    EXPECT_GE(TableView(m_table)->columnWidth(1), 53);
}

// What two target texts show (first and second action per row), and what the
// table writes back.
TEST_F(CardReaderLinkCfgWidgetTest, ShowsBothTextsAndWritesThemJoinedByCommas)
{
    const struct
    {
        const char* what;
        Names names;
        std::string first;
        std::string second;
        const char* shown;
        std::string firstWritten;
        std::string secondWritten;
    } cases[] = {
        {"no targets", {}, "1", "2", "", "", ""},
        {"both texts", kFourReaders, "2,4", "1", "-X X- -- X-", "2,4", "1"},
        {"no comma at the end", kFourReaders, "1,3,", "", "X- -- X- --", "1,3", ""},
        {"row order, not text order", kFourReaders, "4,1", "3,2", "X- -X -X X-", "1,4", "2,3"},
        {"a number in both texts leaves both on", kFourReaders, "3", "3", "-- -- XX --", "3", "3"},
        {"numbers of no target change nothing", kFourReaders, "0,5", "-1", "-- -- -- --", "", ""},
    };
    for (const auto& c : cases) {
        m_table.SetNamesAndInitCfg(c.names, c.first, c.second);
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(m_table.GetFirstCfg(), c.firstWritten) << c.what;
        EXPECT_EQ(m_table.GetSecondCfg(), c.secondWritten) << c.what;
    }
}

TEST_F(CardReaderLinkCfgWidgetTest, SwitchesTheUserTurnsOnAreWrittenWithoutATrailingComma)
{
    m_table.SetNamesAndInitCfg({{1, "a"}, {2, "b"}, {3, "c"}}, "", "");
    ClickSwitch(*CellSwitch(m_table, 0, 1));
    ClickSwitch(*CellSwitch(m_table, 2, 1));
    EXPECT_EQ(m_table.GetFirstCfg(), "1,3");
    EXPECT_EQ(m_table.GetSecondCfg(), "");
}

TEST_F(CardReaderLinkCfgWidgetTest, SwitchingOneActionOnSwitchesTheOtherOfItsRowOff)
{
    m_table.SetNamesAndInitCfg(kFourReaders, "1,2", "");
    ClickSwitch(*CellSwitch(m_table, 0, 2));
    EXPECT_EQ(Shown(), "-X X- -- --") << "only the clicked row changes";
    ClickSwitch(*CellSwitch(m_table, 0, 2));
    EXPECT_EQ(Shown(), "-- X- -- --") << "switching off turns nothing on";
    ClickSwitch(*CellSwitch(m_table, 1, 1));
    EXPECT_EQ(Shown(), "-- -- -- --");
}

TEST_F(CardReaderLinkCfgWidgetTest, HeaderTextsTakeExactlyThreeTexts)
{
    m_table.SetHeaderData({"Name", "Open"});
    m_table.SetHeaderData({"a", "b", "c", "d"});
    EXPECT_EQ(Header(1), "Property");
    m_table.SetHeaderData({"Name", "Deployment", "Operation"});
    EXPECT_EQ(QStringList({Header(0), Header(1), Header(2)}), QStringList({"Name", "Deployment", "Operation"}));
    EXPECT_EQ(TableView(m_table)->model()->headerData(1, Qt::Horizontal, ACC::HeaderWidthRole).toInt(), 53)
        << "widths stay";
}

TEST_F(CardReaderLinkCfgWidgetTest, OnlyASwitchColumnCanBeHiddenAndStaysHiddenAcrossLoads)
{
    m_table.setColumnHidden(0, true);
    m_table.setColumnHidden(3, true);
    EXPECT_FALSE(TableView(m_table)->isColumnHidden(0));
    m_table.setColumnHidden(2, true);
    m_table.SetNamesAndInitCfg(kFourReaders, "1", "2");
    EXPECT_TRUE(TableView(m_table)->isColumnHidden(2));
    EXPECT_FALSE(TableView(m_table)->isColumnHidden(1));
    m_table.setColumnHidden(2, false);
    EXPECT_FALSE(TableView(m_table)->isColumnHidden(2));
}

TEST_F(CardReaderLinkCfgWidgetTest, AllOffEmptiesBothTextsAndEditabilityLastsOneLoad)
{
    m_table.SetNamesAndInitCfg(kFourReaders, "1,2", "3");
    m_table.SetTreeEditalbe(false);
    EXPECT_FALSE(CellSwitch(m_table, 3, 2)->isEnabled());
    m_table.SetAllLinkOff();
    EXPECT_EQ(m_table.GetFirstCfg(), "");
    EXPECT_EQ(m_table.GetSecondCfg(), "");
    m_table.SetNamesAndInitCfg(kFourReaders, "", "");
    EXPECT_TRUE(CellSwitch(m_table, 3, 2)->isEnabled());
}

// The Card Link tab's alarm outputs, at the widths the tab gives the table in
// a 1024x768 and a 1440x900 window and in a narrow one: each name shows whole,
// and the width the switches leave goes to the names, not to the last column.
TEST_F(CardReaderLinkCfgWidgetTest, TheNamesShowWholeAndTakeTheSpareWidth)
{
    const Names outputs{{1, "Alarm Output 1"}, {2, "Alarm Output 2"}};
    m_table.SetHeaderData({"Name", "Open", "Close"});
    m_table.SetNamesAndInitCfg(outputs, "", "");
    QTreeView* view = TableView(m_table);
    const int textMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const auto nameShowsWhole = [&](int row) {
        const QModelIndex name = view->model()->index(row, 0);
        return view->fontMetrics().horizontalAdvance(name.data().toString()) + 2 * textMargin <=
               view->visualRect(name).width();
    };
    const auto closeNeeds = [&] {
        return std::max(view->header()->sectionSizeHint(2), CellSwitch(m_table, 0, 2)->sizeHint().width());
    };
    const struct
    {
        const char* what;
        int width;
        bool spare;
    } cases[] = {
        {"1024x768", 535, true},
        {"1440x900", 860, true},
        {"narrow", 160, false},
    };
    for (const auto& c : cases) {
        m_table.resize(c.width, 220);
        QCoreApplication::processEvents();
        EXPECT_TRUE(nameShowsWhole(0) && nameShowsWhole(1)) << c.what << ": name column " << view->columnWidth(0);
        EXPECT_LE(view->columnWidth(2), closeNeeds()) << c.what;
        if (c.spare) {
            EXPECT_EQ(view->columnWidth(0) + view->columnWidth(1) + view->columnWidth(2), view->viewport()->width())
                << c.what;
        }
    }

    m_table.resize(535, 220);
    m_table.setColumnHidden(2, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->columnWidth(0) + view->columnWidth(1), view->viewport()->width())
        << "a hidden switch column leaves its width to the names";
}

TEST_F(CardReaderLinkCfgWidgetTest, ClearLeavesNoRowsAndEmptyTexts)
{
    m_table.SetNamesAndInitCfg(kFourReaders, "1", "2");
    m_table.Clear();
    EXPECT_EQ(TableView(m_table)->model()->rowCount(), 0);
    EXPECT_EQ(m_table.GetFirstCfg(), "");
    EXPECT_EQ(m_table.GetSecondCfg(), "");
}

TEST_F(CardReaderLinkCfgWidgetTest, ATargetOfNoRowIsDroppedWithALogLine)
{
    const LogCapture log;
    m_table.SetNamesAndInitCfg(kFourReaders, "", "4,12");
    EXPECT_EQ(m_table.GetSecondCfg(), "4");
    EXPECT_TRUE(log.Contains("target 12 is no element of the device")) << log.Text();
}

}  // namespace card_reader_link_cfg_widget_test
}  // namespace corvane::test
