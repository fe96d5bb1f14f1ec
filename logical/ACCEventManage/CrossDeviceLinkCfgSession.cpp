#include "logical/ACCEventManage/CrossDeviceLinkCfgSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/EntityDBConn.h"

namespace CORVANE {

namespace {

constexpr char kCrossDeviceLinkListSeparator = ',';
// What the counts report when they cannot be read: the limits, so that a
// database failure blocks new rules instead of letting them past.
constexpr int kCrossDeviceLinkTableLimit = 200;
constexpr int kCrossDeviceLinkDeviceLimit = 50;

const char kCrossDeviceLinkSelectAll[] = "SELECT * FROM CrossDeviceLinkCfg ORDER BY IdSourceHost";
const char kCrossDeviceLinkSelectById[] = "SELECT * FROM CrossDeviceLinkCfg WHERE Id = ?";
const char kCrossDeviceLinkSelectByHost[] =
    "SELECT DISTINCT * FROM CrossDeviceLinkCfg WHERE IdSourceHost = ? OR IdTargetHost = ?";
const char kCrossDeviceLinkSelectByCard[] = "SELECT DISTINCT * FROM CrossDeviceLinkCfg WHERE CardNo = ?";
const char kCrossDeviceLinkInsert[] =
    "INSERT INTO CrossDeviceLinkCfg (Id, IdSourceHost, iProMode, iEventSourceID, CardNo, iMainType, iSubType, "
    "IdTargetHost, LinkAlarmOut, LinkDoorOpen, LinkDoorClose, LinkDoorOpenAlways, LinkDoorCloseAlways) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char kCrossDeviceLinkUpdate[] =
    "UPDATE CrossDeviceLinkCfg SET IdSourceHost = ?, iProMode = ?, iEventSourceID = ?, CardNo = ?, iMainType = ?, "
    "iSubType = ?, IdTargetHost = ?, LinkAlarmOut = ?, LinkDoorOpen = ?, LinkDoorClose = ?, "
    "LinkDoorOpenAlways = ?, LinkDoorCloseAlways = ? WHERE Id = ?";
const char kCrossDeviceLinkDelete[] = "DELETE FROM CrossDeviceLinkCfg WHERE Id = ?";
const char kCrossDeviceLinkSelectClash[] =
    "SELECT Id FROM CrossDeviceLinkCfg WHERE IdSourceHost = ? AND iProMode = ? AND iEventSourceID = ? AND "
    "CardNo = ? AND iMainType = ? AND iSubType = ? AND IdTargetHost = ?";
const char kCrossDeviceLinkCount[] = "SELECT COUNT(*) AS Count FROM CrossDeviceLinkCfg";
const char kCrossDeviceLinkCountByHost[] =
    "SELECT COUNT(*) AS Count FROM CrossDeviceLinkCfg WHERE IdSourceHost = ? OR IdTargetHost = ?";

corvane::CEntityDBConn& CrossDeviceLinkConn()
{
    return *Foundry::CSingleton<corvane::CEntityDBConn>::Instance();
}

std::string CrossDeviceLinkListText(const std::vector<int>& list)
{
    std::string text;
    Foundry::StringUtil::JoinString(text, list, kCrossDeviceLinkListSeparator);
    return text;
}

std::vector<int> CrossDeviceLinkReadList(Rowkeep::CSQLite3Recordset& rows, const char* column)
{
    return Foundry::StringUtil::SplitString<int>(rows.GetString(column), kCrossDeviceLinkListSeparator);
}

// The twelve columns after Id, in the table's column order.
Rowkeep::CSQLite3Params CrossDeviceLinkRuleValues(const CrossDeviceLinkCfgStruct& rule)
{
    const CrossDeviceLinkCfgSourceStruct& source = rule.struSource;
    const CrossDeviceLinkCfgTargetStruct& target = rule.struTarget;
    return {source.IdSourceHost,
            source.iProMode,
            source.iEventSourceID,
            source.CardNo,
            source.iMainType,
            source.iSubType,
            target.IdTargetHost,
            CrossDeviceLinkListText(target.LinkAlarmOut),
            CrossDeviceLinkListText(target.LinkDoorOpen),
            CrossDeviceLinkListText(target.LinkDoorClose),
            CrossDeviceLinkListText(target.LinkDoorOpenAlways),
            CrossDeviceLinkListText(target.LinkDoorCloseAlways)};
}

// Appends every row, each read into a default rule; the number of rows read,
// or -1 when the statement failed.
int CrossDeviceLinkQueryRows(const char* sql, const Rowkeep::CSQLite3Params& params,
                             std::vector<CrossDeviceLinkCfgStruct>& out)
{
    Rowkeep::CSQLite3Recordset rows;
    if (!CrossDeviceLinkConn().Execute(sql, params, rows))
        return -1;
    int count = 0;
    for (; !rows.IsEOF(); rows.Next(), ++count) {
        CrossDeviceLinkCfgStruct rule;
        SetStructData(rule, rows);
        out.push_back(std::move(rule));
    }
    return count;
}

// The column "Count" of the first row, or fallback when there is none.
int CrossDeviceLinkCount(const char* sql, const Rowkeep::CSQLite3Params& params, int fallback)
{
    Rowkeep::CSQLite3Recordset rows;
    if (!CrossDeviceLinkConn().Execute(sql, params, rows) || rows.IsEOF())
        return fallback;
    return rows.GetInt("Count");
}

}  // namespace

void SetStructData(CrossDeviceLinkCfgStruct& rule, Rowkeep::CSQLite3Recordset& rows)
{
    rule.Id = rows.GetString("Id");
    CrossDeviceLinkCfgSourceStruct& source = rule.struSource;
    source.IdSourceHost = rows.GetString("IdSourceHost");
    source.iProMode = rows.GetInt("iProMode");
    source.iMainType = rows.GetInt("iMainType");
    source.iSubType = rows.GetInt("iSubType");
    source.CardNo = rows.GetString("CardNo");
    source.iEventSourceID = rows.GetInt("iEventSourceID");
    CrossDeviceLinkCfgTargetStruct& target = rule.struTarget;
    target.IdTargetHost = rows.GetString("IdTargetHost");
    target.LinkAlarmOut = CrossDeviceLinkReadList(rows, "LinkAlarmOut");
    target.LinkDoorOpen = CrossDeviceLinkReadList(rows, "LinkDoorOpen");
    target.LinkDoorClose = CrossDeviceLinkReadList(rows, "LinkDoorClose");
    target.LinkDoorOpenAlways = CrossDeviceLinkReadList(rows, "LinkDoorOpenAlways");
    target.LinkDoorCloseAlways = CrossDeviceLinkReadList(rows, "LinkDoorCloseAlways");
}

bool CrossDeviceLinkCfgSession::QueryAllLink(std::vector<CrossDeviceLinkCfgStruct>& out)
{
    return CrossDeviceLinkQueryRows(kCrossDeviceLinkSelectAll, {}, out) >= 0;
}

bool CrossDeviceLinkCfgSession::QueryLinkById(const std::string& id, CrossDeviceLinkCfgStruct& out)
{
    bool found = false;
    return QueryLinkById(id, out, found);
}

bool CrossDeviceLinkCfgSession::QueryLinkById(const std::string& id, CrossDeviceLinkCfgStruct& out, bool& found)
{
    std::vector<CrossDeviceLinkCfgStruct> rules;
    const int count = CrossDeviceLinkQueryRows(kCrossDeviceLinkSelectById, {id}, rules);
    found = count > 0;
    if (found)
        out = std::move(rules.front());
    return count >= 0;
}

bool CrossDeviceLinkCfgSession::QueryLinkBySourceHostId(const std::string& host,
                                                        std::vector<CrossDeviceLinkCfgStruct>& out)
{
    return CrossDeviceLinkQueryRows(kCrossDeviceLinkSelectByHost, {host, host}, out) > 0;
}

bool CrossDeviceLinkCfgSession::QueryLinkByCardNo(std::vector<CrossDeviceLinkCfgStruct>& out, const std::string& cardNo)
{
    return CrossDeviceLinkQueryRows(kCrossDeviceLinkSelectByCard, {cardNo}, out) > 0;
}

bool CrossDeviceLinkCfgSession::AddLink(const CrossDeviceLinkCfgStruct& rule)
{
    Rowkeep::CSQLite3Params values{rule.Id};
    for (Rowkeep::CSQLite3Value& value : CrossDeviceLinkRuleValues(rule))
        values.push_back(std::move(value));
    return CrossDeviceLinkConn().Execute(kCrossDeviceLinkInsert, values);
}

bool CrossDeviceLinkCfgSession::ModifyLink(const CrossDeviceLinkCfgStruct& rule)
{
    Rowkeep::CSQLite3Params values = CrossDeviceLinkRuleValues(rule);
    values.push_back(rule.Id);
    return CrossDeviceLinkConn().Execute(kCrossDeviceLinkUpdate, values);
}

bool CrossDeviceLinkCfgSession::DeleteLinkById(const std::string& id)
{
    return CrossDeviceLinkConn().Execute(kCrossDeviceLinkDelete, {id});
}

bool CrossDeviceLinkCfgSession::CheckUnique(std::string& clashId, const CrossDeviceLinkCfgStruct& rule)
{
    const CrossDeviceLinkCfgSourceStruct& source = rule.struSource;
    Rowkeep::CSQLite3Recordset rows;
    if (!CrossDeviceLinkConn().Execute(kCrossDeviceLinkSelectClash,
                                       {source.IdSourceHost, source.iProMode, source.iEventSourceID, source.CardNo,
                                        source.iMainType, source.iSubType, rule.struTarget.IdTargetHost},
                                       rows))
        return false;
    if (rows.IsEOF())
        return true;
    clashId = rows.GetString("Id");
    return false;
}

int CrossDeviceLinkCfgSession::GetLinkCount()
{
    return CrossDeviceLinkCount(kCrossDeviceLinkCount, {}, kCrossDeviceLinkTableLimit);
}

int CrossDeviceLinkCfgSession::GetLinkCount(const std::string& host)
{
    return CrossDeviceLinkCount(kCrossDeviceLinkCountByHost, {host, host}, kCrossDeviceLinkDeviceLimit);
}

}  // namespace CORVANE
