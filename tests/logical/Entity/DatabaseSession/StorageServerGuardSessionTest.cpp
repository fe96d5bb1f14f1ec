#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "logical/Entity/DatabaseSession/StorageServerGuardSession.h"

namespace corvane::test {
namespace storage_server_guard_session_test {

using StorageServerGuardSessionTest = DatabaseTest;

TEST_F(StorageServerGuardSessionTest, ServerWithoutARowLeavesTheFlagAsTheCallerSetIt)
{
    for (const bool callerValue : {false, true}) {
        bool autoGuard = callerValue;
        EXPECT_FALSE(StorageServerGuardSession::Query(autoGuard, 4));
        EXPECT_EQ(callerValue, autoGuard);
    }
}

TEST_F(StorageServerGuardSessionTest, FlagIsStoredAndUpdatedPerServer)
{
    StorageServerGuardSession::Insert(true, 4);
    StorageServerGuardSession::Insert(false, 5);

    StorageServerGuardSession::Update(false, 4);

    bool autoGuard = true;
    ASSERT_TRUE(StorageServerGuardSession::Query(autoGuard, 4));
    EXPECT_FALSE(autoGuard);
    StorageServerGuardSession::Update(true, 5);
    ASSERT_TRUE(StorageServerGuardSession::Query(autoGuard, 5));
    EXPECT_TRUE(autoGuard);
    ASSERT_TRUE(StorageServerGuardSession::Query(autoGuard, 4));
    EXPECT_FALSE(autoGuard);
}

}  // namespace storage_server_guard_session_test
}  // namespace corvane::test
