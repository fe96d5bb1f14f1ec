#include "ui/EventManagement/DoorLinkCfgWidget.h"

#include <gtest/gtest.h>

#include "LinkTableCells.h"
#include "support/LogCapture.h"
#include "ui/EventManagement/EventManagementImages.h"
#include "ui/EventManagement/LinkTargetTable.h"

namespace corvane::test {
namespace door_link_cfg_widget_test {

using Names = std::map<int, std::string>;

const Names kThreeDoors{{1, "Door 1"}, {2, "Door 2"}, {3, "Door 3"}};

// The four door texts as GetCfg writes them.
struct DoorTexts
{
    std::string open;
    std::string close;
    std::string alwaysOpen;
    std::string alwaysClose;

    bool operator==(const DoorTexts& other) const
    {
        return open == other.open && close == other.close && alwaysOpen == other.alwaysOpen &&
               alwaysClose == other.alwaysClose;
    }
};

std::ostream& operator<<(std::ostream& out, const DoorTexts& texts)
{
    return out << "{" << texts.open << "|" << texts.close << "|" << texts.alwaysOpen << "|" << texts.alwaysClose << "}";
}

class DoorLinkCfgWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitEventManagementImages(); }

    void SetUp() override
    {
        m_table.SetAlwaysOption(true);
        m_table.resize(620, 220);
        m_table.show();
    }

    // Columns open, close, normally open, normally closed.
    QString Shown() { return SwitchMap(m_table, {1, 2, 3, 4}); }
    QStringList Headers()
    {
        QStringList texts;
        for (int column = 0; column < 5; ++column)
            texts << TableView(m_table)->model()->headerData(column, Qt::Horizontal).toString();
        return texts;
    }
    DoorTexts Written(bool* valid = nullptr)
    {
        DoorTexts texts;
        const bool ok = m_table.GetCfg(texts.open, texts.close, texts.alwaysOpen, texts.alwaysClose);
        if (valid)
            *valid = ok;
        return texts;
    }

    ACC::CDoorLinkCfgWidget m_table;
};

TEST_F(DoorLinkCfgWidgetTest, HeadersForTheFourActionsTheTwoActionsAndTheLadder)
{
    EXPECT_EQ(Headers(), QStringList({"Name", "Open", "Close", "Normally Open", "Normally Close"}));
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(TableView(m_table)->model()->headerData(column, Qt::Horizontal, ACC::HeaderWidthRole).toInt(), 120)
            << column;
        EXPECT_GE(TableView(m_table)->columnWidth(column), 120) << column;
    }

    m_table.SetLadderHeader();
    EXPECT_EQ(Headers(), QStringList({"Name", "Open", "Controlled", "Freedom", "Disable"}));
    EXPECT_EQ(TableView(m_table)->model()->headerData(4, Qt::Horizontal, ACC::HeaderWidthRole).toInt(), 120)
        << "widths stay";

    ACC::CDoorLinkCfgWidget twoActions;
    twoActions.SetAlwaysOption(false);
    EXPECT_FALSE(TableView(twoActions)->isColumnHidden(2));
    EXPECT_TRUE(TableView(twoActions)->isColumnHidden(3));
    EXPECT_TRUE(TableView(twoActions)->isColumnHidden(4));
    EXPECT_EQ(TableView(twoActions)->model()->headerData(2, Qt::Horizontal, ACC::HeaderWidthRole).toInt(), 120);
    EXPECT_FALSE(TableView(twoActions)->model()->headerData(3, Qt::Horizontal, ACC::HeaderWidthRole).isValid());
}

TEST_F(DoorLinkCfgWidgetTest, ShowsNoModelBeforeTheOptionIsChosen)
{
    ACC::CDoorLinkCfgWidget fresh;
    EXPECT_EQ(TableView(fresh)->model(), nullptr);
}

// What the four texts show per door (open, close, normally open, normally
// closed) and what GetCfg writes back and answers.
TEST_F(DoorLinkCfgWidgetTest, ShowsTheFourTextsAndRefusesADoorWithTwoActions)
{
    const struct
    {
        const char* what;
        Names names;
        DoorTexts texts;
        const char* shown;
        DoorTexts written;
        bool valid;
    } cases[] = {
        {"no doors", {}, {"1", "", "", ""}, "", {}, true},
        {"open one, keep another open", kThreeDoors, {"1", "", "3", ""}, "X--- ---- --X-", {"1", "", "3", ""}, true},
        {"opened and closed at once", kThreeDoors, {"2", "2", "", ""}, "---- XX-- ----", {"2", "2", "", ""}, false},
        {"kept open and kept closed at once",
         kThreeDoors,
         {"", "", "1", "1"},
         "--XX ---- ----",
         {"", "", "1", "1"},
         false},
        {"a last comma reads alike", kThreeDoors, {"1,3,", "", "", "2"}, "X--- ---X X---", {"1,3", "", "", "2"}, true},
        {"any one character separates", kThreeDoors, {"1;3", "", "", ""}, "X--- ---- X---", {"1,3", "", "", ""}, true},
        {"a piece that is no number is skipped",
         kThreeDoors,
         {"x,2", "1,,3", "", ""},
         "-X-- X--- -X--",
         {"2", "1,3", "", ""},
         true},
        {"numbers of no door change nothing", kThreeDoors, {"0,7", "", "", "-1"}, "---- ---- ----", {}, true},
    };
    for (const auto& c : cases) {
        m_table.SetNamesAndInitCfg(c.names, c.texts.open, c.texts.close, c.texts.alwaysOpen, c.texts.alwaysClose);
        EXPECT_EQ(Shown(), c.shown) << c.what;
        bool valid = !c.valid;
        EXPECT_EQ(Written(&valid), c.written) << c.what;
        EXPECT_EQ(valid, c.valid) << c.what;
        EXPECT_EQ(m_table.CheckValid(), c.valid) << c.what;
    }
}

TEST_F(DoorLinkCfgWidgetTest, TheTwoTextLoadLeavesTheKeepColumnsEmpty)
{
    m_table.SetNamesAndInitCfg(kThreeDoors, "1", "3");
    EXPECT_EQ(Shown(), "X-.. --.. -X..");
    bool valid = false;
    EXPECT_EQ(Written(&valid), (DoorTexts{"1", "3", "", ""}));
    EXPECT_TRUE(valid);
    std::string open;
    std::string close;
    m_table.SetNamesAndInitCfg(kThreeDoors, "2", "2");
    EXPECT_FALSE(m_table.GetCfg(open, close));
    EXPECT_EQ(open, "2");
    EXPECT_EQ(close, "2");
}

TEST_F(DoorLinkCfgWidgetTest, SwitchingOneActionOnSwitchesTheOthersOfItsDoorOff)
{
    m_table.SetNamesAndInitCfg(kThreeDoors, "1,2", "", "", "");
    ClickSwitch(*CellSwitch(m_table, 0, 4));
    EXPECT_EQ(Shown(), "---X X--- ----") << "only the clicked door changes";
    ClickSwitch(*CellSwitch(m_table, 0, 4));
    EXPECT_EQ(Shown(), "---- X--- ----") << "switching off turns nothing on";
    ClickSwitch(*CellSwitch(m_table, 1, 2));
    ClickSwitch(*CellSwitch(m_table, 2, 3));
    bool valid = false;
    EXPECT_EQ(Written(&valid), (DoorTexts{"", "2", "3", ""}));
    EXPECT_TRUE(valid);
}

TEST_F(DoorLinkCfgWidgetTest, LadderCaptionsKeepTheTextsTheyWrite)
{
    m_table.SetLadderHeader();
    m_table.SetNamesAndInitCfg(kThreeDoors, "1", "2", "3", "");
    EXPECT_EQ(Written(), (DoorTexts{"1", "2", "3", ""}));
}

TEST_F(DoorLinkCfgWidgetTest, AllOffEmptiesEveryTextAndMakesTheChoiceValid)
{
    m_table.SetNamesAndInitCfg(kThreeDoors, "1", "1", "2", "3");
    m_table.SetTreeEditable(false);
    EXPECT_FALSE(CellSwitch(m_table, 2, 4)->isEnabled());
    EXPECT_FALSE(m_table.CheckValid());
    m_table.SetAllLinkageOff();
    bool valid = false;
    EXPECT_EQ(Written(&valid), DoorTexts{});
    EXPECT_TRUE(valid);
}

TEST_F(DoorLinkCfgWidgetTest, WithoutTheOptionOnlyOpenAndCloseCount)
{
    ACC::CDoorLinkCfgWidget twoActions;
    twoActions.SetAlwaysOption(false);
    twoActions.SetNamesAndInitCfg(kThreeDoors, "1", "", "1", "");
    EXPECT_TRUE(twoActions.CheckValid()) << "the keep-open switch is not counted without the option";
    twoActions.SetNamesAndInitCfg(kThreeDoors, "1", "1");
    EXPECT_FALSE(twoActions.CheckValid());
}

TEST_F(DoorLinkCfgWidgetTest, ClearLeavesAnEmptyValidTable)
{
    m_table.SetNamesAndInitCfg(kThreeDoors, "1", "1", "", "");
    m_table.Clear();
    EXPECT_EQ(TableView(m_table)->model()->rowCount(), 0);
    EXPECT_TRUE(m_table.CheckValid());
    EXPECT_EQ(Written(), DoorTexts{});
}

TEST_F(DoorLinkCfgWidgetTest, ATargetOfNoDoorIsDroppedWithALogLine)
{
    const LogCapture log;
    m_table.SetNamesAndInitCfg(kThreeDoors, "", "", "", "3,8");
    EXPECT_EQ(Written().alwaysClose, "3");
    EXPECT_TRUE(log.Contains("target 8 is no element of the device")) << log.Text();
}

}  // namespace door_link_cfg_widget_test
}  // namespace corvane::test
