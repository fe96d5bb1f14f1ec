#include "ui/Stornix/ShowChanList.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/TableView.h"
#include "Dataloom/InformationMgr.h"
#include "support/ShownNotices.h"

namespace show_chan_list_test {

constexpr int kOnlineRole = Qt::UserRole + 1;

// The add dialog's channel table: index (ticked or not), address, device
// channel, state; the login thread's rows also hold 1 or 0 under role 257.
class ShowChanListTest : public ::testing::Test
{
protected:
    void TearDown() override { Dataloom::CInformationMgr().CloseAllNotices(); }
    void AddRow(const QString& address, int channel, bool ticked, const QVariant& online)
    {
        auto* index = new QStandardItem(QString::number(m_model.rowCount() + 1));
        index->setCheckable(true);
        index->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        auto* state = new QStandardItem(online.toString() == "1" ? "Online" : "Offline");
        if (online.isValid())
            state->setData(online, kOnlineRole);
        m_model.appendRow({index, new QStandardItem(address), new QStandardItem(QString::number(channel)), state});
    }
    static QSortFilterProxyModel* Filter(CShowChanList& dialog)
    {
        return qobject_cast<QSortFilterProxyModel*>(
            dialog.findChild<CorvaGUIToolkit::CTableView*>("m_pChannelTable")->model());
    }

    QStandardItemModel m_model;
};

TEST_F(ShowChanListTest, AddHandsBackTheTickedRowsOfTheChannelTable)
{
    struct Case
    {
        const char* shows;
        QList<bool> ticked;
        bool onlineOnly;
        QList<int> rows;  // of the channel table; empty: the dialog stays open
    };
    // Rows: 0 online, 1 offline, 2 online, 3 without an online state (filled by the dialog itself).
    const Case cases[] = {
        {"nothing ticked", {false, false, false, false}, false, {}},
        {"one row", {false, true, false, false}, false, {1}},
        {"several, in table order", {true, false, true, true}, false, {0, 2, 3}},
        {"a filter in between: the rows are the table's", {false, true, true, true}, true, {2}},
        {"ticked rows the filter hides are not handed back", {false, true, false, true}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Dataloom::CInformationMgr().CloseAllNotices();
        m_model.clear();
        const QVariant states[] = {"1", "0", "1", QVariant()};
        for (int row = 0; row < 4; ++row)
            AddRow(QStringLiteral("192.0.2.%1").arg(row + 1), row + 1, c.ticked[row], states[row]);
        CShowChanList dialog(&m_model, nullptr);
        dialog.show();
        dialog.findChild<QCheckBox*>("m_pChenckBoxOnlineOnly")->setChecked(c.onlineOnly);
        dialog.GetConfirmBtn()->click();
        QList<int> rows;
        for (const QModelIndex& index : dialog.m_listSelIndex) {
            EXPECT_EQ(index.model(), &m_model);
            rows << index.row();
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(dialog.isVisible(), c.rows.isEmpty());
        EXPECT_EQ(dialog.result(), c.rows.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(corvane::test::ShownNotices(),
                  c.rows.isEmpty() ? QStringList{"Please select channel first!"} : QStringList{});
    }
}

TEST_F(ShowChanListTest, TheDialogIsTheChannelListWithItsAddButton)
{
    AddRow("192.0.2.1", 1, false, "1");
    CShowChanList dialog(&m_model, nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Channel List");
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Add");
    EXPECT_EQ(dialog.size(), QSize(530, 560));
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("m_pChenckBoxOnlineOnly")->isHidden());
    EXPECT_EQ(Filter(dialog)->sourceModel(), &m_model);
    EXPECT_EQ(Filter(dialog)->rowCount(), 1);
}

}  // namespace show_chan_list_test
