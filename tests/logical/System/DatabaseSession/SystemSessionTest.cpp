#include "logical/System/DatabaseSession/SystemSession.h"

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "System/ConfigTables.h"

namespace corvane::test {
namespace system_session_test {

using SystemSessionTest = DatabaseTest;

TEST_F(SystemSessionTest, WithoutARowTheRecordIsLeftAlone)
{
    SystemParamStruct record;
    record.LogRetentionTime = 99;
    EXPECT_FALSE(SystemSession::Query(record));
    EXPECT_EQ(record.LogRetentionTime, 99u);
}

TEST_F(SystemSessionTest, TheRecordWrittenIsTheOnlyRow)
{
    SystemParamStruct first;
    first.VideoSavedPath = "/it's/";
    ASSERT_TRUE(SystemSession::ClearAndInsert(first));
    SystemParamStruct second;
    second.LogRetentionTime = 3;
    second.AlarmPicSavePath = "/not/stored/";
    ASSERT_TRUE(SystemSession::ClearAndInsert(second));
    EXPECT_EQ(StoredCount("System"), 1);

    SystemParamStruct read;
    read.AlarmPicSavePath = "/kept/";
    ASSERT_TRUE(SystemSession::Query(read));
    EXPECT_EQ(read, second);
    EXPECT_EQ(read.AlarmPicSavePath, "/kept/") << "a field without a column keeps its value";

    EXPECT_TRUE(SystemSession::Remove());
    EXPECT_EQ(StoredCount("System"), 0);
}

TEST_F(SystemSessionTest, AFailedWriteLeavesTheStoredRow)
{
    SystemParamStruct stored;
    stored.LogRetentionTime = 3;
    ASSERT_TRUE(SystemSession::ClearAndInsert(stored));
    {
        CRefusedWrites refused("System");
        SystemParamStruct other;
        EXPECT_FALSE(SystemSession::ClearAndInsert(other));
    }
    SystemParamStruct read;
    ASSERT_TRUE(SystemSession::Query(read));
    EXPECT_EQ(read.LogRetentionTime, 3u);
}

TEST_F(SystemSessionTest, OfTwoRowsTheNewerIsRead)
{
    SystemParamStruct older;
    older.LogRetentionTime = 1;
    SystemParamStruct newer;
    newer.LogRetentionTime = 2;
    ASSERT_TRUE(SystemSession::ClearAndInsert(older));
    ConfigDB().Execute("INSERT INTO System SELECT * FROM System");
    ConfigDB().Execute("UPDATE System SET LogRetentionTime = 2 WHERE rowid = (SELECT MAX(rowid) FROM System)");
    SystemParamStruct read;
    ASSERT_TRUE(SystemSession::Query(read));
    EXPECT_EQ(read, newer);
}

}  // namespace system_session_test
}  // namespace corvane::test
