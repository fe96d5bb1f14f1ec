#include "logical/Local/ThermometricLogSession.h"

#include "Rowkeep/SQLite3Conn.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/FileSessionUtil.h"
#include "logical/Local/LogQuery.h"
#include "logical/Local/LogSessionUtil.h"

namespace corvane {

using namespace FileSessionUtil;
using namespace LogSessionUtil;

bool ThermometricLogSession::Insert(const ThermometricLogStruct& log)
{
    static const Rowkeep::CSQLite3Statement insert(
        "INSERT INTO ThermometricLog (ID, Preset, Region, Time, CurTemperature, IPAdress) VALUES (?, ?, ?, ?, ?, ?)");
    return Run(insert, Params(log.ID, log.Preset, log.Region, DateTime(log.Time),
                              Cut(log.CurTemperature, ThermometricLogStruct::kTextWidth),
                              Cut(log.IPAdress, ThermometricLogStruct::kTextWidth)));
}

void ThermometricLogSession::Query(std::vector<ThermometricLogStruct>& logs, std::int64_t begin, std::int64_t end,
                                   unsigned preset, const std::vector<unsigned>& regions, const std::string& ipAddress,
                                   unsigned long limit)
{
    LogQuery query("SELECT ID, Preset, Region, Time, CurTemperature, IPAdress FROM ThermometricLog WHERE ");
    query.Condition("IPAdress = ?", ipAddress).Condition(" AND Preset = ?", static_cast<std::int32_t>(preset));
    query.Text(" AND ").InList("Region", regions).Text(" AND ").TimeRange("Time", begin, end);
    query.InTimeOrder("Time", limit);
    query.AppendRows(logs, [](const Rowkeep::CSQLite3Row& rs) {
        ThermometricLogStruct log;
        log.ID = rs.GetInt(0);
        log.Preset = rs.GetInt(1);
        log.Region = rs.GetInt(2);
        log.Time = rs.GetDateTime(3);
        log.CurTemperature = rs.GetString(4);
        log.IPAdress = rs.GetString(5);
        return log;
    });
}

void ThermometricLogSession::RemoveBefor(std::int64_t time)
{
    Run("DELETE FROM ThermometricLog WHERE Time < ?", {DateTime(time)});
}

bool ThermometricLogSession::Begin()
{
    return LocalConn().Begin();
}

bool ThermometricLogSession::Commit()
{
    return LocalConn().Commit();
}

}  // namespace corvane
