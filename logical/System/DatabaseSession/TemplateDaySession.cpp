#include "logical/System/DatabaseSession/TemplateDaySession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using namespace SystemSessionUtil;

void TemplateDaySession::QueryAll(DaysByTemplate& days)
{
    days.clear();
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM TemplateDay ORDER BY ID", rs);
    for (; !rs.IsEOF(); rs.Next()) {
        TemplateDay day;
        day.ID = ReadUInt(rs, 0);
        day.DayIndex = rs.GetInt(1);
        day.TemplateID = ReadUInt(rs, 2);
        days[day.TemplateID].push_back(day);
    }
}

}  // namespace corvane
