#include "logical/System/DatabaseSession/TemplatePeriodSession.h"

#include <cstdint>
#include <map>
#include <string>

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using namespace SystemSessionUtil;

namespace {

// The periods' times repeat from row to row (a whole day runs from 00:00:00 to
// 23:59:59), and each turns into seconds through the local time zone: a query
// turns each text it reads once. A text that does not parse is read by the
// record set each time, which logs it.
class CTimesOfDay
{
public:
    std::int64_t Read(Rowkeep::CSQLite3Recordset& rs, int column)
    {
        const std::string text = rs.GetString(column);
        const auto known = m_seconds.find(text);
        if (known != m_seconds.end())
            return known->second;
        std::int64_t seconds = 0;
        if (!Foundry::TimeUtil::StrTime2TimeT(text, seconds))
            return rs.GetTime(column);
        m_seconds.emplace(text, seconds);
        return seconds;
    }

private:
    std::map<std::string, std::int64_t> m_seconds;
};

}  // namespace

void TemplatePeriodSession::QueryAll(PeriodsByDay& periods)
{
    periods.clear();
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM TemplatePeriod ORDER BY ID", rs);
    CTimesOfDay times;
    for (; !rs.IsEOF(); rs.Next()) {
        TemplatePeriod period;
        period.ID = ReadUInt(rs, 0);
        period.BeginTime = times.Read(rs, 1);
        period.EndTime = times.Read(rs, 2);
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
