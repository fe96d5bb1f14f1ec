// One cell of the channel-controller linkage table: how a device's
// alarm-output text shows and what the cell writes back.

#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "ui/EventManagement/AlarmLinkSwitchButton.h"

namespace chan_ctrl_alarm_out_widget_test {

struct Cell
{
    ACC::CChanCtrlAlarmOutWidget widget;
    Cell() { widget.Init(2); }
    bool On() const { return widget.findChild<ACC::CAlarmLinkSwitchButton*>()->GetOnorOff(); }
    QComboBox& Combo() const { return *widget.findChild<QComboBox*>(); }
    void ClickSwitch() const
    {
        widget.findChild<ACC::CAlarmLinkSwitchButton*>()->findChild<QAbstractButton*>()->click();
    }
};

TEST(ChanCtrlAlarmOutWidgetTest, TheComboOffersLinkAllThenEachOutput)
{
    Cell cell;
    QComboBox& combo = cell.Combo();
    ASSERT_EQ(combo.count(), 3);
    const char* texts[] = {"Link All", "AlarmOut_1", "AlarmOut_2"};
    for (int item = 0; item < 3; ++item) {
        EXPECT_EQ(combo.itemText(item), texts[item]);
        EXPECT_EQ(combo.itemData(item, Qt::ToolTipRole).toString(), texts[item]);
        EXPECT_EQ(combo.itemData(item).toInt(), item);
    }
    EXPECT_EQ(cell.widget.objectName(), "CChanCtrlAlarmOutWidget");
    EXPECT_EQ(cell.widget.GetIndex(), -1);
    cell.widget.Init(3);
    EXPECT_EQ(combo.count(), 4) << "a second Init starts over";
}

TEST(ChanCtrlAlarmOutWidgetTest, ADevicesTextShowsAsOneOutputAllOrNone)
{
    const struct
    {
        const char* text;
        bool on;
        const char* shown;  // the current item while on
        const char* written;
    } cases[] = {
        {"2", true, "AlarmOut_2", "2"},
        {"1", true, "AlarmOut_1", "1"},
        {"2,1", true, "Link All", "1,2"},
        {"1,2,9", true, "Link All", "1,2"},
        {"7,8", true, "Link All", "1,2"},
        {"0", true, "Link All", "1,2"},
        {"x", true, "Link All", "1,2"},
        {"3", false, nullptr, ""},
        {"", false, nullptr, ""},
        {",", false, nullptr, ""},
        {"2,", true, "AlarmOut_2", "2"},
    };
    for (const auto& c : cases) {
        Cell cell;
        cell.widget.SetAlarmOutInfo(c.text);
        EXPECT_EQ(cell.On(), c.on) << '"' << c.text << '"';
        EXPECT_EQ(cell.Combo().isEnabled(), c.on) << '"' << c.text << '"';
        if (c.on) {
            EXPECT_EQ(cell.Combo().currentText(), c.shown) << '"' << c.text << '"';
        }
        EXPECT_EQ(cell.widget.GetAlarmOutInfo(), c.written) << '"' << c.text << '"';
    }
}

TEST(ChanCtrlAlarmOutWidgetTest, SwitchingOffEmptiesTheTextWhateverTheComboShows)
{
    Cell cell;
    cell.widget.SetAlarmOutInfo("2");
    cell.ClickSwitch();
    EXPECT_FALSE(cell.On());
    EXPECT_FALSE(cell.Combo().isEnabled());
    EXPECT_EQ(cell.Combo().currentText(), "AlarmOut_2");
    EXPECT_EQ(cell.widget.GetAlarmOutInfo(), "");
    cell.ClickSwitch();
    EXPECT_TRUE(cell.Combo().isEnabled());
    EXPECT_EQ(cell.widget.GetAlarmOutInfo(), "2");
}

}  // namespace chan_ctrl_alarm_out_widget_test
