#include "logical/Entity/DatabaseSession/ACSDoorSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/ACSElementTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const ACSElementTable kTable("ACSDoor", "DoorGUID");
constexpr std::size_t kGuidWidth = ACSDoorInfo::kGUIDWidth;
constexpr std::size_t kNameWidth = ACSDoorInfo::kNameWidth;

ACSDoorInfo ReadDoor(Rowkeep::CSQLite3Recordset& rs)
{
    ACSDoorInfo door;
    door.ID = ReadID(rs, 0);
    door.DoorGUID = ReadText(rs, 1, kGuidWidth);
    door.DeviceID = ReadID(rs, 2);
    door.DeviceGUID = ReadText(rs, 3, kGuidWidth);
    door.Name = ReadText(rs, 4, kNameWidth);
    door.DoorNo = rs.GetInt(5);
    return door;
}

}  // namespace

void ACSDoorSession::Query(std::vector<ACSDoorInfo>& doors, const std::string& deviceGuid)
{
    Rowkeep::CSQLite3Recordset rs;
    kTable.Select(rs, Cut(deviceGuid, kGuidWidth));
    for (; !rs.IsEOF(); rs.Next())
        doors.push_back(ReadDoor(rs));
}

std::int32_t ACSDoorSession::QueryMaxID()
{
    return kTable.QueryMaxID();
}

void ACSDoorSession::Insert(const ACSDoorInfo& door)
{
    kTable.Insert("ID, DoorGUID, DeviceID, DeviceGUID, Name, DoorNo",
                  {door.ID, Cut(door.DoorGUID, kGuidWidth), door.DeviceID, Cut(door.DeviceGUID, kGuidWidth),
                   Cut(door.Name, kNameWidth), door.DoorNo});
}

void ACSDoorSession::UpdateDeviceInfo(const std::string& name, const std::string& doorGuid)
{
    kTable.Rename(Cut(name, kNameWidth), Cut(doorGuid, kGuidWidth));
}

void ACSDoorSession::Remove(const std::string& doorGuid)
{
    kTable.Remove(Cut(doorGuid, kGuidWidth));
}

void ACSDoorSession::Begin()
{
    EntityConn().Begin();
}

void ACSDoorSession::Commit()
{
    EntityConn().Commit();
}

}  // namespace corvane
