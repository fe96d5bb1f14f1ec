#include "logical/System/DatabaseSession/PlanTemplateSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using namespace SystemSessionUtil;

void PlanTemplateSession::Query(TemplateMap& templates)
{
    templates.clear();
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM PlanTemplate ORDER BY ID", rs);
    for (; !rs.IsEOF(); rs.Next()) {
        PlanTemplate planTemplate;
        planTemplate.ID = ReadUInt(rs, 0);
        planTemplate.TemplateIndex = rs.GetInt(1);
        planTemplate.Name = rs.GetString(2);
        templates[rs.GetInt(3)].push_back(planTemplate);
    }
}

bool PlanTemplateSession::UpdateTemplateName(const std::string& name, std::uint32_t id)
{
    return SystemConn().Execute("UPDATE PlanTemplate SET TemplateName = ? WHERE ID = ?", {name, id});
}

bool PlanTemplateSession::Begin()
{
    return SystemConn().Begin();
}

bool PlanTemplateSession::Commit()
{
    return SystemConn().Commit();
}

}  // namespace corvane
