#pragma once

// A fresh local database with the local log open, rows written in bulk
// straight into its tables, and a way to act inside a search at one of its
// progress lines.

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "libFoundry/Encrypt.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogSessionUtil.h"
#include "support/DataDirTest.h"
#include "support/LogLineHook.h"

namespace corvane::test {

class ClientLogDatabaseTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        Foundry::CSingleton<CLocalDBConn>::Instance()->Reopen();
        m_previousParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        Foundry::CSingleton<CLocalDataManager>::Instance()->InitManager();
    }

    void TearDown() override
    {
        Foundry::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        Foundry::Encrypt::SetAESParams(m_previousParams);
        DataDirTest::TearDown();
    }

    // `count` rows of `user`, `perSecond` of them to each second from
    // `first` on; row i has the detail text "<table> <i>" and, in the alarm
    // log, the ID firstID + i.
    static void AddAlarmLogs(int count, std::int64_t first, int perSecond, unsigned user = 1, int firstID = 1)
    {
        Fill("AlarmLog", "ID, ", std::to_string(firstID) + " + i, ", count, first, perSecond, user);
    }
    static void AddOperationLogs(int count, std::int64_t first, int perSecond, unsigned user = 1)
    {
        Fill("OperationLog", "", "", count, first, perSecond, user);
    }
    static void AddSystemLogs(int count, std::int64_t first, int perSecond, unsigned user = 1)
    {
        Fill("SystemLog", "", "", count, first, perSecond, user);
    }

private:
    static void Fill(const std::string& table, const std::string& idColumn, const std::string& idValue, int count,
                     std::int64_t first, int perSecond, unsigned user)
    {
        if (count <= 0)
            return;
        const bool hasDetail = table != "SystemLog";
        const std::string sql =
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) INSERT INTO " + table +
            " (" + idColumn + "LogType, OccurTime, UserName, UserID" + (hasDetail ? ", DetailInfo" : "") + ") SELECT " +
            idValue + "1, datetime(? + i / ?, 'unixepoch', 'localtime'), ?, ?" +
            (hasDetail ? ", '" + table + " ' || i" : "") + " FROM n";
        ASSERT_TRUE(Foundry::CSingleton<CLocalDBConn>::Instance()->Execute(
            sql, {count, first, perSecond, LogSessionUtil::StoredUserName("operator", 64), user}))
            << sql;
    }

    Foundry::Encrypt::AESParams m_previousParams;
};

// Runs `action` on the searching thread when it logs `line` under "KELM".
class SearchLineHook : public LogLineHook
{
public:
    SearchLineHook(std::string line, std::function<void()> action)
        : LogLineHook("KELM", std::move(line), std::move(action))
    {
    }
};

}  // namespace corvane::test
