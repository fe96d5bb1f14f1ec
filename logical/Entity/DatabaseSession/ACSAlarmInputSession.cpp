#include "logical/Entity/DatabaseSession/ACSAlarmInputSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/ACSElementTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const ACSElementTable kTable("ACSAlarmInput", "AlarmInputGUID");
constexpr std::size_t kGuidWidth = ACSAlarmInputInfo::kGUIDWidth;
constexpr std::size_t kNameWidth = ACSAlarmInputInfo::kNameWidth;

ACSAlarmInputInfo ReadAlarmInput(Rowkeep::CSQLite3Recordset& rs)
{
    ACSAlarmInputInfo alarmInput;
    alarmInput.ID = ReadID(rs, 0);
    alarmInput.AlarmInputGUID = ReadText(rs, 1, kGuidWidth);
    alarmInput.DeviceID = ReadID(rs, 2);
    alarmInput.DeviceGUID = ReadText(rs, 3, kGuidWidth);
    alarmInput.Name = ReadText(rs, 4, kNameWidth);
    alarmInput.AlarmInputNo = rs.GetInt(5);
    alarmInput.ZoneInput = rs.GetInt(6) != 0;
    return alarmInput;
}

}  // namespace

void ACSAlarmInputSession::Query(std::vector<ACSAlarmInputInfo>& alarmInputs, const std::string& deviceGuid)
{
    Rowkeep::CSQLite3Recordset rs;
    kTable.Select(rs, Cut(deviceGuid, kGuidWidth));
    for (; !rs.IsEOF(); rs.Next())
        alarmInputs.push_back(ReadAlarmInput(rs));
}

std::int32_t ACSAlarmInputSession::QueryMaxID()
{
    return kTable.QueryMaxID();
}

void ACSAlarmInputSession::Insert(const ACSAlarmInputInfo& alarmInput)
{
    kTable.Insert("ID, AlarmInputGUID, DeviceID, DeviceGUID, Name, AlarmInputNo, ZoneInput",
                  {alarmInput.ID, Cut(alarmInput.AlarmInputGUID, kGuidWidth), alarmInput.DeviceID,
                   Cut(alarmInput.DeviceGUID, kGuidWidth), Cut(alarmInput.Name, kNameWidth), alarmInput.AlarmInputNo,
                   alarmInput.ZoneInput});
}

void ACSAlarmInputSession::UpdateDeviceInfo(const std::string& name, const std::string& alarmInputGuid)
{
    kTable.Rename(Cut(name, kNameWidth), Cut(alarmInputGuid, kGuidWidth));
}

void ACSAlarmInputSession::Remove(const std::string& alarmInputGuid)
{
    kTable.Remove(Cut(alarmInputGuid, kGuidWidth));
}

void ACSAlarmInputSession::Begin()
{
    EntityConn().Begin();
}

void ACSAlarmInputSession::Commit()
{
    EntityConn().Commit();
}

}  // namespace corvane
