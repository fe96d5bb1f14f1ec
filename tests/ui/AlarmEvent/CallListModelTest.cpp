// The help-call list: numbering, which calls may be added, which are
// pending or timed out, the look-up of a dragged row, and the drag text.
#include "ui/AlarmEvent/CallListModel.h"

#include <gtest/gtest.h>

namespace call_list_model_test {

using Corvane::CCallListModel;

class CallListModelTest : public ::testing::Test
{
protected:
    CorvaGUIToolkit::CStandardItem* Call(const std::string& guid, unsigned int camera, int status,
                                         const QString& name = QStringLiteral("Lobby"))
    {
        CCallListModel::CallListStruct call;
        call.guidDevice = guid;
        call.uCameraID = camera;
        call.iStatus = status;
        call.qstrDeviceName = name;
        return m_model.AppendRow(m_model.RootItem(), call);
    }
    static void SetStatus(QStandardItem* row, int status) { row->setData(status, Corvane::CallRoleStatus); }

    CCallListModel m_model;
};

TEST_F(CallListModelTest, AnEmptyListHoldsOnlyItsRoot)
{
    EXPECT_EQ(m_model.rowCount(), 1);
    EXPECT_EQ(m_model.RootItem()->text(), "Alarm List");
    EXPECT_TRUE(m_model.CanAppend("ST-1", 5));
    EXPECT_TRUE(m_model.HandleFinished());
    EXPECT_TRUE(m_model.GetTimeoutItemList("ST-1", 5).isEmpty());
    EXPECT_EQ(m_model.GetItem(0, QString()), nullptr);
    EXPECT_EQ(m_model.AppendRow(nullptr, {}), nullptr);
    EXPECT_FALSE(Corvane::CallDragText(*m_model.RootItem())) << "the root row is never dragged";
}

TEST_F(CallListModelTest, ACallOfAStationBlocksTheNextUntilItIsOver)
{
    const struct
    {
        const char* name;
        int status;
        bool canAppend;
        bool finished;
    } cases[] = {
        {"shown", 1, false, false},   {"waiting", 2, false, false}, {"answered", 3, false, false},
        {"timed out", 4, false, true}, {"over", 5, true, true},     {"status 0", 0, false, true},
    };
    QStandardItem* row = Call("ST-1", 5, 1);
    Call("ST-1", 6, 5);
    for (const auto& c : cases) {
        SetStatus(row, c.status);
        EXPECT_EQ(m_model.CanAppend("ST-1", 5), c.canAppend) << c.name;
        EXPECT_TRUE(m_model.CanAppend("ST-1", 7)) << c.name << ": another camera";
        EXPECT_EQ(m_model.HandleFinished(), c.finished) << c.name;
    }
    // Without the maker-device plug-in the station has no camera of its own.
    SetStatus(row, 4);
    EXPECT_TRUE(m_model.GetTimeoutItemList("ST-1", 5).isEmpty());
}

TEST_F(CallListModelTest, RowsAreNumberedAgainFromZeroAfterAClear)
{
    Call("ST-1", 5, 1, "Gate 2");
    QStandardItem* second = Call("ST-2", 5, 2, "Gate|3");
    EXPECT_EQ(m_model.GetItem(1, "Gate|3"), second);
    EXPECT_EQ(m_model.GetItem(1, "gate|3"), nullptr) << "names match exactly";
    EXPECT_EQ(Corvane::CallDragText(*second), QString("1|Gate|3")) << "a name with the separator is carried unchanged";
    m_model.Clear();
    EXPECT_EQ(m_model.RootItem()->rowCount(), 0);
    EXPECT_EQ(m_model.rowCount(), 1);
    QStandardItem* again = Call("ST-1", 5, 1, "Lobby");
    EXPECT_EQ(again->data(Corvane::CallRoleSeqNumber).toUInt(), 0u);
    EXPECT_EQ(Corvane::CallDragText(*again), QString("0|Lobby"));
}

}  // namespace call_list_model_test
