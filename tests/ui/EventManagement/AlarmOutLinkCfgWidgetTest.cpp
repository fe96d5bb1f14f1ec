#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "LinkTableCells.h"
#include "support/LogCapture.h"
#include "ui/EventManagement/EventManagementImages.h"
#include "ui/EventManagement/LinkTargetTable.h"

namespace corvane::test {
namespace alarm_out_link_cfg_widget_test {

using Names = std::map<int, std::string>;

const Names kThreeOutputs{{1, "Output 1"}, {2, "Output 2"}, {3, "Output 3"}};

class AlarmOutLinkCfgWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }

    void SetUp() override
    {
        m_table.resize(360, 200);
        m_table.show();
    }

    QString Shown() { return SwitchMap(m_table, {1}); }

    ACC::CAlarmOutLinkCfgWidget m_table;
};

TEST_F(AlarmOutLinkCfgWidgetTest, HeadersNameTheOutputAndItsSwitch)
{
    const QAbstractItemModel* model = TableView(m_table)->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Property");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, ACC::HeaderWidthRole).toInt(), 120);
    EXPECT_GE(TableView(m_table)->columnWidth(0), 120);
}

// What a target text shows, and what the table writes back from it.
TEST_F(AlarmOutLinkCfgWidgetTest, ShowsTheTextsNumbersAndWritesThemInRowOrderEachWithAComma)
{
    const struct
    {
        const char* what;
        Names names;
        std::string cfg;
        const char* shown;
        std::string written;
    } cases[] = {
        {"no outputs", {}, "1,3,", "", ""},
        {"an empty text leaves every switch off", kThreeOutputs, "", "- - -", ""},
        {"one number", kThreeOutputs, "2", "- X -", "2,"},
        {"row order, not text order; empty pieces skipped", kThreeOutputs, "3,,1,", "X - X", "1,3,"},
        {"the last comma is optional", kThreeOutputs, "1,3", "X - X", "1,3,"},
        {"a number of no output changes nothing", kThreeOutputs, "9", "- - -", ""},
        {"a piece that is no number is output 0", {{0, "Zero"}, {1, "One"}}, "x", "X -", "0,"},
        {"numbers, not places", {{4, "Four"}, {7, "Seven"}}, "7", "- X", "7,"},
    };
    for (const auto& c : cases) {
        m_table.SetNamesAndInitCfg(c.names, c.cfg);
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(m_table.GetCfg(), c.written) << c.what;
    }
}

TEST_F(AlarmOutLinkCfgWidgetTest, ShowsTheNamesInNumberOrder)
{
    m_table.SetNamesAndInitCfg({{3, "Siren"}, {1, "Lamp"}, {2, "Gate"}}, "");
    EXPECT_EQ(RowNames(m_table), QStringList({"Lamp", "Gate", "Siren"}));
}

TEST_F(AlarmOutLinkCfgWidgetTest, SwitchesTheUserTurnsOnAreWrittenWithTheirTrailingComma)
{
    m_table.SetNamesAndInitCfg(kThreeOutputs, "");
    ClickSwitch(*CellSwitch(m_table, 2, 1));
    ClickSwitch(*CellSwitch(m_table, 0, 1));
    EXPECT_EQ(Shown(), "X - X");
    EXPECT_EQ(m_table.GetCfg(), "1,3,");
    ClickSwitch(*CellSwitch(m_table, 2, 1));
    EXPECT_EQ(m_table.GetCfg(), "1,");
}

TEST_F(AlarmOutLinkCfgWidgetTest, ASecondLoadWithFewerRowsShowsOnlyItsOwnChoice)
{
    m_table.SetNamesAndInitCfg({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}, "1,2,3,4");
    m_table.SetNamesAndInitCfg({{1, "a"}, {2, "b"}}, "2");
    EXPECT_EQ(RowNames(m_table), QStringList({"a", "b"}));
    EXPECT_EQ(Shown(), "- X");
    EXPECT_EQ(m_table.GetCfg(), "2,");
    m_table.SetNamesAndInitCfg({{1, "a"}, {2, "b"}, {3, "c"}}, "");
    EXPECT_EQ(Shown(), "- - -") << "switches of an earlier load are not carried over";
}

TEST_F(AlarmOutLinkCfgWidgetTest, AllOffAndEditabilityActOnTheCurrentRows)
{
    m_table.SetNamesAndInitCfg(kThreeOutputs, "1,2");
    m_table.SetTreeEditalbe(false);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(CellSwitch(m_table, row, 1)->isEnabled()) << row;
    m_table.SetAllLinkOff();
    EXPECT_EQ(m_table.GetCfg(), "");
    m_table.SetNamesAndInitCfg(kThreeOutputs, "3");
    EXPECT_TRUE(CellSwitch(m_table, 0, 1)->isEnabled()) << "a load starts from enabled switches";
    EXPECT_EQ(m_table.GetCfg(), "3,");
}

TEST_F(AlarmOutLinkCfgWidgetTest, ClearLeavesNoRows)
{
    m_table.SetNamesAndInitCfg(kThreeOutputs, "1");
    m_table.Clear();
    EXPECT_EQ(TableView(m_table)->model()->rowCount(), 0);
    EXPECT_EQ(m_table.GetCfg(), "");
}

TEST_F(AlarmOutLinkCfgWidgetTest, ATargetOfNoOutputIsDroppedWithALogLine)
{
    const LogCapture log;
    m_table.SetNamesAndInitCfg(kThreeOutputs, "2,9");
    EXPECT_EQ(m_table.GetCfg(), "2,");
    EXPECT_TRUE(log.Contains("target 9 is no element of the device")) << log.Text();
    EXPECT_FALSE(log.Contains("target 2 ")) << log.Text();
}

}  // namespace alarm_out_link_cfg_widget_test
}  // namespace corvane::test
