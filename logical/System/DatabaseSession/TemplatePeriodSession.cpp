#include "logical/System/DatabaseSession/TemplatePeriodSession.h"

#include <string>

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using namespace SystemSessionUtil;

void TemplatePeriodSession::QueryAll(PeriodsByDay& periods)
{
    periods.clear();
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM TemplatePeriod ORDER BY ID", rs);
    for (; !rs.IsEOF(); rs.Next()) {
        TemplatePeriod period;
        period.ID = ReadUInt(rs, 0);
        period.BeginTime = rs.GetTime(1);
        period.EndTime = rs.GetTime(2);
        period.PeriodType = rs.GetInt(3);
        period.DayID = ReadUInt(rs, 4);
        period.PeriodFlag = rs.GetInt64(5) == 1;
        periods[period.DayID].push_back(period);
    }
}

std::uint32_t TemplatePeriodSession::QueryMaxID()
{
    return static_cast<std::uint32_t>(SystemConn().QueryMax("TemplatePeriod"));
}

bool TemplatePeriodSession::Insert(const std::vector<TemplatePeriod>& periods)
{
    if (periods.empty())
        return true;
    std::string rows;
    Rowkeep::CSQLite3Params values;
    for (const TemplatePeriod& period : periods) {
        rows += rows.empty() ? "(?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?)";
        values.insert(values.end(),
                      {period.ID, Foundry::TimeUtil::TimeT2StrTime(period.BeginTime),
                       Foundry::TimeUtil::TimeT2StrTime(period.EndTime), period.PeriodType, period.DayID});
    }
    return SystemConn().Execute(
        "INSERT INTO TemplatePeriod (ID, BeginTime, EndTime, PeriodType, TemplateDayID) VALUES " + rows, values);
}

bool TemplatePeriodSession::RemoveByDayID(std::uint32_t dayID, std::uint32_t lastID)
{
    return SystemConn().Execute("DELETE FROM TemplatePeriod WHERE TemplateDayID = ? AND ID <= ?", {dayID, lastID});
}

}  // namespace corvane
