// The channel-controller linkage form: one row per lane event of the
// device's record, written back with every type unchanged.

#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QTreeView>

#include "Linkbay/DeviceManagement/Config/ChanCtrlEventLinkConfig.h"
#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"

namespace chan_ctrl_event_link_cfg_widget_test {

using lbx::ChanCtrlEventLinkParameters;

class ChanCtrlEventLinkCfgWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { m_form.Init(); }

    QTreeView& View() const { return *m_form.findChild<QTreeView*>("m_pTreeView"); }
    QAbstractItemModel& Model() const { return *View().model(); }
    ACC::CChanCtrlAlarmOutWidget* Cell(int row, int column) const
    {
        return qobject_cast<ACC::CChanCtrlAlarmOutWidget*>(View().indexWidget(Model().index(row, column)));
    }
    ChanCtrlEventLinkParameters Read()
    {
        ChanCtrlEventLinkParameters params{{{99, "stale", "stale"}}};
        EXPECT_TRUE(m_form.GetCfg(params));
        return params;
    }

    ACC::CChanCtrlEventLinkCfgWidget m_form;
};

TEST_F(ChanCtrlEventLinkCfgWidgetTest, TheColumnsNameTheEventAndBothControllersOutputs)
{
    ASSERT_EQ(Model().columnCount(), 3);
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal).toString(), "Event");
    EXPECT_EQ(Model().headerData(1, Qt::Horizontal).toString(), "Master Channel Controller Alarm Out");
    EXPECT_EQ(Model().headerData(2, Qt::Horizontal).toString(), "Slave Channel Controller Alarm Out");
    for (int column : {1, 2}) {
        EXPECT_EQ(Model().headerData(column, Qt::Horizontal, ACC::CChanCtrlEventLinkCfgWidget::HeaderWidthRole), 200);
        EXPECT_GE(View().columnWidth(column), 200);
        EXPECT_GE(View().columnWidth(column), View().header()->sectionSizeHint(column)) << "the header shows whole";
    }
}

TEST_F(ChanCtrlEventLinkCfgWidgetTest, EachEntryIsARowNamedAfterItsEvent)
{
    ChanCtrlEventLinkParameters params{{{1, "", ""}, {2, "", ""}, {3, "", ""}, {4, "", ""}, {5, "", ""},
                                        {6, "", ""}, {9, "", ""}, {0, "", ""}}};
    m_form.SetCfg(params);
    const char* names[] = {"Trailing",        "Reverse access",  "Force access", "Climbing over gate",
                           "Passing timeout", "Intrusion alarm", "Invalid",      "Invalid"};
    ASSERT_EQ(Model().rowCount(), 8);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(Model().index(row, 0).data().toString(), names[row]);
        EXPECT_EQ(Model().index(row, 0).data(ACC::CChanCtrlEventLinkCfgWidget::LinkKeyRole).toInt(),
                  params.vecEventLink[row].nEventType);
        ASSERT_TRUE(Cell(row, 1) && Cell(row, 2)) << names[row];
        EXPECT_EQ(Cell(row, 1)->GetIndex(), row);
        EXPECT_EQ(Cell(row, 1)->findChild<QComboBox*>()->count(), 3) << "Link All and two outputs";
    }
    for (int column : {1, 2})
        EXPECT_GE(View().columnWidth(column), Cell(0, column)->sizeHint().width()) << "a cell shows whole";
}

TEST_F(ChanCtrlEventLinkCfgWidgetTest, TheRecordComesBackWithItsTypesAndTheCellsTexts)
{
    ChanCtrlEventLinkParameters params{{{1, "2", "1,2"}, {9, "2,1", ""}, {3, "3", "0"}}};
    m_form.SetCfg(params);
    const ChanCtrlEventLinkParameters expected{{{1, "2", "1,2"}, {9, "1,2", ""}, {3, "", "1,2"}}};
    EXPECT_EQ(Read(), expected) << "an output the cell lacks is written empty; 0 means all";
}

TEST_F(ChanCtrlEventLinkCfgWidgetTest, ALoadReplacesTheRowsAndAnEmptyRecordLeavesNone)
{
    ChanCtrlEventLinkParameters six{{{1, "1", ""}, {2, "", ""}, {3, "", ""}, {4, "", ""}, {5, "", ""}, {6, "", ""}}};
    m_form.SetCfg(six);
    ChanCtrlEventLinkParameters two{{{5, "", "2"}, {6, "1", ""}}};
    m_form.SetCfg(two);
    EXPECT_EQ(Model().rowCount(), 2);
    EXPECT_EQ(Read(), two);
    ChanCtrlEventLinkParameters none;
    m_form.SetCfg(none);
    EXPECT_EQ(Model().rowCount(), 0);
    EXPECT_EQ(Read(), none);
}

TEST_F(ChanCtrlEventLinkCfgWidgetTest, TheCellsCanBeFrozen)
{
    ChanCtrlEventLinkParameters params{{{1, "1", ""}, {2, "", "2"}}};
    m_form.SetCfg(params);
    m_form.SetTreeEditable(false);
    for (int row = 0; row < 2; ++row) {
        EXPECT_FALSE(Cell(row, 1)->isEnabled());
        EXPECT_FALSE(Cell(row, 2)->isEnabled());
    }
    m_form.SetTreeEditable(true);
    EXPECT_TRUE(Cell(1, 2)->isEnabled());
}

}  // namespace chan_ctrl_event_link_cfg_widget_test
