#include "logical/System/ToolbarConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DatabaseTest.h"
#include "RunningLoops.h"
#include "System/ConfigTables.h"
#include "logical/System/DatabaseSession/ToolbarSession.h"

namespace corvane::test {
namespace toolbar_config_test {

class CRecordingObserver : public IToolbarConfigObserver, public CNotifiedValues
{
public:
    void UpdateToolbarConfigState(const Param& param) override { Record(param.change); }
};

using Notified = std::vector<std::int32_t>;
const Notified kOneChange{IToolbarConfigObserver::kLayoutChanged};

// Position, shown, tool, as table Toolbar holds them, in position order.
using Row = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

std::vector<Row> StoredRows()
{
    Rowkeep::CSQLite3Recordset rs;
    ConfigDB().Execute("SELECT * FROM Toolbar ORDER BY 1", rs);
    std::vector<Row> rows;
    for (; !rs.IsEOF(); rs.Next())
        rows.emplace_back(rs.GetInt64(0), rs.GetInt64(1), rs.GetInt64(2));
    return rows;
}

std::vector<Row> RowsOf(const ToolbarStruct& layout)
{
    std::vector<Row> rows;
    for (int position = 0; position < ToolbarStruct::kButtonCount; ++position)
        rows.emplace_back(position, layout.bVisible[position] ? 1 : 0, layout.iButtonID[position]);
    return rows;
}

void StoreRow(std::int64_t position, std::int64_t shown, std::int64_t tool)
{
    ConfigDB().Execute("INSERT INTO Toolbar VALUES (?, ?, ?)", {position, shown, tool});
}

// Snapshot and record change places on the live-view bar; Config is shown.
ToolbarStruct Swapped()
{
    ToolbarStruct layout;
    std::swap(layout.iButtonID[1], layout.iButtonID[2]);
    layout.bVisible[7] = true;
    return layout;
}

class ToolbarConfigTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_config.InitConfig();
        m_config.RegisterObserver(&m_observer);
    }

    void TearDown() override
    {
        m_config.SyncUnregisterObserver(&m_observer);
        DatabaseTest::TearDown();
    }

    // What the next start would find.
    static ToolbarStruct Reloaded()
    {
        CToolbarConfig reloaded;
        reloaded.InitConfig();
        return reloaded.GetToolbarStruct();
    }

    CRunningLoops m_loops;
    CToolbarConfig m_config;
    CRecordingObserver m_observer;
};

TEST_F(ToolbarConfigTest, AnEmptyTableGivesTheDefaultLayoutAndSaveWritesNothing)
{
    const ToolbarStruct& layout = m_config.GetToolbarStruct();
    for (int position = 0; position < ToolbarStruct::kButtonCount; ++position)
        EXPECT_EQ(layout.iButtonID[position], position);
    const bool shown[] = {false, true, true, false, false, false, true, false, true, true, false, false};
    EXPECT_TRUE(std::equal(std::begin(shown), std::end(shown), std::begin(layout.bVisible)));

    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(StoredCount("Toolbar"), 0);
    EXPECT_EQ(m_observer.Take(), Notified{});
}

TEST_F(ToolbarConfigTest, SavingAnEqualLayoutWritesNothingAndTellsNobody)
{
    m_config.SetToolbarStruct(ToolbarStruct());
    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(StoredCount("Toolbar"), 0);
    EXPECT_EQ(m_observer.Take(), Notified{});
}

TEST_F(ToolbarConfigTest, AChangedLayoutRewritesAllTwelveRowsAndNotifiesOnce)
{
    m_config.SetToolbarStruct(Swapped());
    EXPECT_EQ(m_observer.Take(), Notified{}) << "setting alone tells nobody";
    EXPECT_EQ(StoredCount("Toolbar"), 0);

    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(StoredRows(), RowsOf(Swapped()));
    EXPECT_EQ(m_observer.Take(), kOneChange);
    EXPECT_EQ(Reloaded(), Swapped());

    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(m_observer.Take(), Notified{}) << "a second save has nothing to write";

    ToolbarStruct next = Swapped();
    next.bVisible[11] = true;
    m_config.SetToolbarStruct(next);
    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(StoredRows(), RowsOf(next)) << "the old rows are gone";
    EXPECT_EQ(m_observer.Take(), kOneChange);
}

TEST_F(ToolbarConfigTest, ARowOfOnePositionChangesOnlyThatPosition)
{
    StoreRow(3, 1, 3);
    m_config.InitConfig();
    ToolbarStruct expected;
    expected.bVisible[3] = true;
    EXPECT_EQ(m_config.GetToolbarStruct(), expected);
    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(m_observer.Take(), Notified{}) << "what was loaded counts as saved";
}

TEST_F(ToolbarConfigTest, ShownReadsTrueForAnythingButZeroAndToolTypesAreNotChecked)
{
    StoreRow(0, 7, 42);
    StoreRow(1, 0, -5);
    ToolbarStruct layout;
    ASSERT_TRUE(ToolbarSession::Query(layout));
    EXPECT_TRUE(layout.bVisible[0]);
    EXPECT_EQ(layout.iButtonID[0], 42);
    EXPECT_FALSE(layout.bVisible[1]);
    EXPECT_EQ(layout.iButtonID[1], -5);
}

// A row past the last position is skipped; alone it leaves the layout that
// was last saved, not the one being edited.
TEST_F(ToolbarConfigTest, ARowOfAnUnknownPositionIsIgnored)
{
    m_config.SetToolbarStruct(Swapped());
    ASSERT_TRUE(m_config.Save());
    ConfigDB().Execute("DELETE FROM Toolbar");
    StoreRow(12, 1, 0);
    StoreRow(-1, 1, 0);
    ToolbarStruct queried = Swapped();
    EXPECT_FALSE(ToolbarSession::Query(queried));
    EXPECT_EQ(queried, ToolbarStruct());

    ToolbarStruct edited = Swapped();
    edited.bVisible[0] = true;
    m_config.SetToolbarStruct(edited);
    m_config.InitConfig();
    EXPECT_EQ(m_config.GetToolbarStruct(), Swapped());
}

TEST_F(ToolbarConfigTest, DefaultEmptiesTheTableAndNotifiesOnlyWhenTheSavedLayoutWasAnother)
{
    StoreRow(3, 1, 3);
    m_config.InitConfig();
    ASSERT_NE(m_config.GetToolbarStruct(), ToolbarStruct());
    EXPECT_TRUE(m_config.Default());
    EXPECT_EQ(m_config.GetToolbarStruct(), ToolbarStruct());
    EXPECT_EQ(StoredCount("Toolbar"), 0);
    EXPECT_EQ(m_observer.Take(), kOneChange);

    // Saved layout already the default: nobody is told, the table is still emptied.
    StoreRow(5, 1, 5);
    m_config.SetToolbarStruct(Swapped());
    EXPECT_TRUE(m_config.Default());
    EXPECT_EQ(StoredCount("Toolbar"), 0);
    EXPECT_EQ(m_observer.Take(), Notified{});
    EXPECT_EQ(Reloaded(), ToolbarStruct());
}

TEST_F(ToolbarConfigTest, ARefusedSaveKeepsTheStoredLayoutAndTellsNobody)
{
    m_config.SetToolbarStruct(Swapped());
    ASSERT_TRUE(m_config.Save());
    ASSERT_EQ(m_observer.Take(), kOneChange);

    ToolbarStruct next = Swapped();
    next.iButtonID[8] = 11;
    m_config.SetToolbarStruct(next);
    {
        CRefusedWrites refused("Toolbar");
        EXPECT_FALSE(m_config.Save());
    }
    EXPECT_EQ(StoredRows(), RowsOf(Swapped()));
    EXPECT_EQ(m_observer.Take(), Notified{});
    EXPECT_EQ(m_config.GetToolbarStruct(), next) << "the edit stays in memory";

    EXPECT_TRUE(m_config.Save()) << "and is written by the next save";
    EXPECT_EQ(StoredRows(), RowsOf(next));
    EXPECT_EQ(m_observer.Take(), kOneChange);
}

TEST_F(ToolbarConfigTest, ARefusedDefaultKeepsTheStoredLayoutAsTheSavedOne)
{
    m_config.SetToolbarStruct(Swapped());
    ASSERT_TRUE(m_config.Save());
    ASSERT_EQ(m_observer.Take(), kOneChange);
    {
        CRefusedWrites refused("Toolbar");
        EXPECT_FALSE(m_config.Default());
    }
    EXPECT_EQ(m_observer.Take(), Notified{});
    EXPECT_EQ(StoredRows(), RowsOf(Swapped()));
    EXPECT_EQ(m_config.GetToolbarStruct(), ToolbarStruct());
    EXPECT_TRUE(m_config.Save()) << "the defaults differ from what is stored";
    EXPECT_EQ(StoredRows(), RowsOf(ToolbarStruct()));
}

TEST_F(ToolbarConfigTest, ObserversAreCalledNewestFirstAndUnregisteredOnesNoMore)
{
    class COrderObserver : public IToolbarConfigObserver
    {
    public:
        COrderObserver(std::vector<std::string>& calls, std::string name) : m_calls(calls), m_name(std::move(name)) {}
        void UpdateToolbarConfigState(const Param&) override { m_calls.push_back(m_name); }

    private:
        std::vector<std::string>& m_calls;
        const std::string m_name;
    };
    std::vector<std::string> calls;
    COrderObserver first(calls, "first");
    COrderObserver second(calls, "second");
    EXPECT_FALSE(m_config.RegisterObserver(nullptr));
    EXPECT_FALSE(m_config.AsyncUnregisterObserver(nullptr));
    ASSERT_TRUE(m_config.RegisterObserver(&first));
    ASSERT_TRUE(m_config.RegisterObserver(&second));

    m_config.SetToolbarStruct(Swapped());
    ASSERT_TRUE(m_config.Save());
    m_observer.Take();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));

    EXPECT_TRUE(m_config.AsyncUnregisterObserver(&second));
    EXPECT_TRUE(m_config.SyncUnregisterObserver(&first));
    ASSERT_TRUE(m_config.Default());
    m_observer.Take();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ToolbarConfigTest, ALayoutSurvivesARestart)
{
    m_config.SetToolbarStruct(Swapped());
    ASSERT_TRUE(m_config.Save());
    ConfigDB().Reopen();
    EXPECT_EQ(Reloaded(), Swapped());
}

TEST_F(ToolbarConfigTest, ADatabaseFromBeforeTheTableGainsItWhenOpened)
{
    ConfigDB().Execute("DROP TABLE Toolbar");
    ConfigDB().Reopen();
    m_config.SetToolbarStruct(Swapped());
    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(Reloaded(), Swapped());
}

// Without a running notify loop, so that the task is still queued when its
// owner goes.
TEST(ToolbarConfigLifetimeTest, ANotificationQueuedForADestroyedObjectDoesNothing)
{
    ASSERT_FALSE(CRunningLoops::Notify()->IsRunning());
    CRecordingObserver observer;
    {
        CToolbarConfig config;
        config.RegisterObserver(&observer);
        config.AddToNotifyQueue({IToolbarConfigObserver::kLayoutChanged});
    }
    CRunningLoops loops;
    EXPECT_EQ(observer.Take(), Notified{});
}

TEST(ToolbarStructTest, EveryPositionsToolAndFlagTakePartInEquality)
{
    for (int position = 0; position < ToolbarStruct::kButtonCount; ++position) {
        SCOPED_TRACE(position);
        ToolbarStruct tool;
        tool.iButtonID[position] = 99;
        ToolbarStruct flag;
        flag.bVisible[position] = !flag.bVisible[position];
        EXPECT_NE(tool, ToolbarStruct());
        EXPECT_NE(flag, ToolbarStruct());
    }
    EXPECT_EQ(ToolbarStruct(), ToolbarStruct());
}

}  // namespace toolbar_config_test
}  // namespace corvane::test
