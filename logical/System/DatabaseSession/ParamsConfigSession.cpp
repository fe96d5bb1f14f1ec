#include "logical/System/DatabaseSession/ParamsConfigSession.h"

#include <QDebug>

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using SystemSessionUtil::SystemConn;

bool ParamsConfigSession::Insert(const StruParamsConfig& row)
{
    return SystemConn().Execute("INSERT INTO ParamsConfig (ParamsType, ParamsContent, DeviceGUID) VALUES (?, ?, ?)",
                                {row.paramsType, row.content, row.deviceGUID});
}

bool ParamsConfigSession::Update(const StruParamsConfig& row)
{
    return SystemConn().Execute("UPDATE ParamsConfig SET ParamsContent = ? WHERE ParamsType = ? AND DeviceGUID = ?",
                                {row.content, row.paramsType, row.deviceGUID});
}

bool ParamsConfigSession::Query(std::vector<StruParamsConfig>& rows, const std::string& deviceGUID)
{
    Rowkeep::CSQLite3Recordset rs;
    const bool all = deviceGUID.empty();
    const std::string sql = all ? "SELECT * FROM ParamsConfig" : "SELECT * FROM ParamsConfig WHERE DeviceGUID = ?";
    qDebug() << sql.c_str();
    const bool read = all ? SystemConn().Execute(sql, rs) : SystemConn().Execute(sql, {deviceGUID}, rs);
    if (!read)
        return false;
    for (; !rs.IsEOF(); rs.Next())
        rows.push_back({rs.GetInt(0), rs.GetString(1), rs.GetString(2)});
    return true;
}

bool ParamsConfigSession::Begin()
{
    return SystemConn().Begin();
}

bool ParamsConfigSession::Commit()
{
    return SystemConn().Commit();
}

}  // namespace corvane
