#include "logical/Entity/DatabaseSession/ACSAlarmInputSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/ACSElementTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const ACSElementTable kACSAlarmInputTable("ACSAlarmInput", "AlarmInputGUID");
constexpr std::size_t kACSAlarmInputGuidWidth = ACSAlarmInputInfo::kGUIDWidth;
constexpr std::size_t kACSAlarmInputNameWidth = ACSAlarmInputInfo::kNameWidth;

ACSAlarmInputInfo ReadAlarmInput(Rowkeep::CSQLite3Recordset& rs)
{
    ACSAlarmInputInfo alarmInput;
    alarmInput.ID = ReadID(rs, 0);
    alarmInput.AlarmInputGUID = ReadText(rs, 1, kACSAlarmInputGuidWidth);
    alarmInput.DeviceID = ReadID(rs, 2);
    alarmInput.DeviceGUID = ReadText(rs, 3, kACSAlarmInputGuidWidth);
    alarmInput.Name = ReadText(rs, 4, kACSAlarmInputNameWidth);
    alarmInput.AlarmInputNo = rs.GetInt(5);
    alarmInput.ZoneInput = rs.GetInt(6) != 0;
    return alarmInput;
}

}  // namespace

void ACSAlarmInputSession::Query(std::vector<ACSAlarmInputInfo>& alarmInputs, const std::string& deviceGuid)
{
    Rowkeep::CSQLite3Recordset rs;
    kACSAlarmInputTable.Select(rs, Cut(deviceGuid, kACSAlarmInputGuidWidth));
    for (; !rs.IsEOF(); rs.Next())
        alarmInputs.push_back(ReadAlarmInput(rs));
}

std::int32_t ACSAlarmInputSession::QueryMaxID()
{
    return kACSAlarmInputTable.QueryMaxID();
}

void ACSAlarmInputSession::Insert(const ACSAlarmInputInfo& alarmInput)
{
    kACSAlarmInputTable.Insert(
        "ID, AlarmInputGUID, DeviceID, DeviceGUID, Name, AlarmInputNo, ZoneInput",
        {alarmInput.ID, Cut(alarmInput.AlarmInputGUID, kACSAlarmInputGuidWidth), alarmInput.DeviceID,
         Cut(alarmInput.DeviceGUID, kACSAlarmInputGuidWidth), Cut(alarmInput.Name, kACSAlarmInputNameWidth),
         alarmInput.AlarmInputNo, alarmInput.ZoneInput});
}

void ACSAlarmInputSession::UpdateDeviceInfo(const std::string& name, const std::string& alarmInputGuid)
{
    kACSAlarmInputTable.Rename(Cut(name, kACSAlarmInputNameWidth), Cut(alarmInputGuid, kACSAlarmInputGuidWidth));
}

void ACSAlarmInputSession::Remove(const std::string& alarmInputGuid)
{
    kACSAlarmInputTable.Remove(Cut(alarmInputGuid, kACSAlarmInputGuidWidth));
}

bool ACSAlarmInputSession::Begin()
{
    return EntityConn().Begin();
}

bool ACSAlarmInputSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
