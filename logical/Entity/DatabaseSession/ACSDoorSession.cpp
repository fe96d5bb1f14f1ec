#include "logical/Entity/DatabaseSession/ACSDoorSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/ACSElementTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const ACSElementTable kACSDoorTable("ACSDoor", "DoorGUID");
constexpr std::size_t kACSDoorGuidWidth = ACSDoorInfo::kGUIDWidth;
constexpr std::size_t kACSDoorNameWidth = ACSDoorInfo::kNameWidth;

ACSDoorInfo ReadDoor(Rowkeep::CSQLite3Recordset& rs)
{
    ACSDoorInfo door;
    door.ID = ReadID(rs, 0);
    door.DoorGUID = ReadText(rs, 1, kACSDoorGuidWidth);
    door.DeviceID = ReadID(rs, 2);
    door.DeviceGUID = ReadText(rs, 3, kACSDoorGuidWidth);
    door.Name = ReadText(rs, 4, kACSDoorNameWidth);
    door.DoorNo = rs.GetInt(5);
    return door;
}

}  // namespace

void ACSDoorSession::Query(std::vector<ACSDoorInfo>& doors, const std::string& deviceGuid)
{
    Rowkeep::CSQLite3Recordset rs;
    kACSDoorTable.Select(rs, Cut(deviceGuid, kACSDoorGuidWidth));
    for (; !rs.IsEOF(); rs.Next())
        doors.push_back(ReadDoor(rs));
}

std::int32_t ACSDoorSession::QueryMaxID()
{
    return kACSDoorTable.QueryMaxID();
}

void ACSDoorSession::Insert(const ACSDoorInfo& door)
{
    kACSDoorTable.Insert("ID, DoorGUID, DeviceID, DeviceGUID, Name, DoorNo",
                         {door.ID, Cut(door.DoorGUID, kACSDoorGuidWidth), door.DeviceID,
                          Cut(door.DeviceGUID, kACSDoorGuidWidth), Cut(door.Name, kACSDoorNameWidth), door.DoorNo});
}

void ACSDoorSession::UpdateDeviceInfo(const std::string& name, const std::string& doorGuid)
{
    kACSDoorTable.Rename(Cut(name, kACSDoorNameWidth), Cut(doorGuid, kACSDoorGuidWidth));
}

void ACSDoorSession::Remove(const std::string& doorGuid)
{
    kACSDoorTable.Remove(Cut(doorGuid, kACSDoorGuidWidth));
}

bool ACSDoorSession::Begin()
{
    return EntityConn().Begin();
}

bool ACSDoorSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
