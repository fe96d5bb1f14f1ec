#pragma once

#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/SystemLogStruct.h"

namespace corvane::test {

inline CLocalDBConn& LocalDB()
{
    return *Foundry::CSingleton<CLocalDBConn>::Instance();
}

inline CMessageLoopForLog& LogLoop()
{
    return *Foundry::CSingleton<CMessageLoopForLog>::Instance();
}

inline std::int64_t At(const char* datetime)
{
    std::int64_t t = 0;
    EXPECT_TRUE(Foundry::TimeUtil::StrDatetime2TimeT(datetime, t)) << datetime;
    return t;
}

inline std::int64_t DaysAgo(int days)
{
    return std::time(nullptr) - std::int64_t(days) * 24 * 3600;
}

inline std::int64_t LocalInt(const std::string& sql, const Rowkeep::CSQLite3Params& params = {})
{
    Rowkeep::CSQLite3Recordset rs;
    LocalDB().Execute(sql, params, rs);
    return rs.GetInt64(0);
}

inline std::string LocalText(const std::string& sql, const Rowkeep::CSQLite3Params& params = {})
{
    Rowkeep::CSQLite3Recordset rs;
    LocalDB().Execute(sql, params, rs);
    return rs.GetString(0);
}

inline std::int64_t RowCount(const std::string& table)
{
    return LocalInt("SELECT COUNT(*) FROM " + table);
}

// An alarm-log row with the fields the tests look at; the rest as the
// alarm-log listener fills them.
inline AlarmLogStruct AlarmLog(std::int32_t id, std::int64_t occurTime, std::int32_t userID = 1,
                               std::int32_t alarmID = 7, std::int32_t pulseNo = -1)
{
    return AlarmLogStruct(id, 3, occurTime, "Gate NVR", "{D5A1C2E0-0001}", 1, "Lobby", "Door Cam", 0, 12, "operator",
                          userID, "", "", "", "", alarmID, "", pulseNo, "", -1);
}

inline OperationLogStruct OperationLog(std::int64_t occurTime, std::int32_t userID = 1)
{
    return OperationLogStruct(-1, 5, occurTime, "Gate NVR", 1, "Lobby", "Door Cam", 0, 12, "operator", userID, -1, -1,
                              "started live view");
}

inline SystemLogStruct SystemLog(std::int64_t occurTime, std::int32_t userID = 1)
{
    SystemLogStruct log;
    log.LogType = SystemLogStruct::UserLogin;
    log.OccurTime = occurTime;
    log.UserName = "operator";
    log.UserID = userID;
    return log;
}

// Fresh databases and AES parameters; the log loop is stopped, and left
// stopped and empty, so a test decides when queued writes run.
class LocalLogTestBase : public EncryptedDatabaseTest
{
protected:
    // The daily expiry would otherwise run at the first write once a second
    // of the process has passed, and remove the dated rows a test writes;
    // the expiry tests set the due times themselves.
    void SetUp() override
    {
        EncryptedDatabaseTest::SetUp();
        corvane::details::tmNextClearDay = std::numeric_limits<std::int64_t>::max();
        corvane::details::tmTempDataNextClearDay = std::numeric_limits<std::int64_t>::max();
    }

    void TearDown() override
    {
        LogLoop().Stop();
        EncryptedDatabaseTest::TearDown();
    }

    // Runs every queued write and leaves the loop stopped.
    static void RunQueuedWrites()
    {
        LogLoop().Start();
        LogLoop().Stop();
    }

    // SQLite counts each write transaction in the database file's header.
    std::uint32_t CommittedTransactions() const
    {
        std::ifstream file(LocalDB().GetFilePath(), std::ios::binary);
        unsigned char header[28] = {};
        file.read(reinterpret_cast<char*>(header), sizeof header);
        return std::uint32_t(header[24]) << 24 | std::uint32_t(header[25]) << 16 | std::uint32_t(header[26]) << 8 |
               header[27];
    }
};

}  // namespace corvane::test
