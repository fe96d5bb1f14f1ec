#include "logical/System/DatabaseSession/UserPermissionSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/PublicInterface/UserRole.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

namespace {

// The rights an administrator receives on a camera or a device added later.
const std::vector<Permission::Type> kCameraGrants = {
    Permission::LiveView,       Permission::PTZControl,         Permission::Capture,
    Permission::LocalRecord,    Permission::CameraConfig,       Permission::RemotePlayback,
    Permission::DownloadRecord, Permission::RemoteRecord,       Permission::TwoWayAudio,
    Permission::TimeSync,       Permission::BackupLocalPicture, Permission::BackupLocalRecord,
};
const std::vector<Permission::Type> kDeviceGrants = {Permission::DeviceParamConfig, Permission::VoiceBroadcast};

// An ID as the signed IParam that the checks ask with: all bits set is -1.
std::int32_t AsIParam(std::uint32_t id)
{
    return static_cast<std::int32_t>(id);
}

// One row per administrator and right type, in one statement; a right an
// administrator holds already is not stored twice.
void GrantToAdministrators(const std::vector<Permission::Type>& types, std::int32_t iParam, const std::string& sParam,
                           const std::string& deviceGUID)
{
    std::string sql = "WITH Granted(Type) AS (VALUES ";
    Rowkeep::CSQLite3Params params;
    for (Permission::Type type : types) {
        sql += params.empty() ? "(?)" : ", (?)";
        params.emplace_back(type);
    }
    sql +=
        ") INSERT INTO UserPermission (UserID, PermissionType, IParam, SParam, DeviceGUID)"
        " SELECT User.ID, Granted.Type, ?, ?, ? FROM User, Granted WHERE User.Role = ?"
        " AND NOT EXISTS (SELECT 1 FROM UserPermission AS Held WHERE Held.UserID = User.ID"
        " AND Held.PermissionType = Granted.Type AND Held.IParam = ? AND Held.SParam = ? AND Held.DeviceGUID = ?)";
    params.insert(params.end(), {iParam, sParam, deviceGUID, UserRole::Administrator, iParam, sParam, deviceGUID});
    SystemSessionUtil::SystemConn().Execute(sql, params);
}

Permission ReadPermission(Rowkeep::CSQLite3Recordset& rs)
{
    Permission permission;
    permission.type = static_cast<Permission::Type>(rs.GetInt(1));
    permission.IParam = rs.GetInt(2);
    permission.Reserved = rs.GetInt(3);
    permission.SParam = rs.GetString(4);
    permission.DeviceGUID = rs.GetString(5);
    return permission;
}

}  // namespace

void UserPermissionSession::QueryByID(std::vector<Permission>& permissions, std::uint32_t userID)
{
    permissions.clear();
    Rowkeep::CSQLite3Recordset rs;
    SystemSessionUtil::SystemConn().Execute("SELECT * FROM UserPermission WHERE UserID = ? ORDER BY ROWID", {userID},
                                            rs);
    permissions.reserve(static_cast<std::size_t>(rs.RowCount()));
    for (; !rs.IsEOF(); rs.Next())
        permissions.push_back(ReadPermission(rs));
}

bool UserPermissionSession::QueryPermision(Permission::Type type, std::int32_t iParam, std::int32_t /*reserved*/,
                                           const std::string& sParam, std::uint32_t userID,
                                           const std::string& deviceGUID)
{
    Rowkeep::CSQLite3Recordset rs;
    SystemSessionUtil::SystemConn().Execute(
        "SELECT 1 FROM UserPermission WHERE UserID = ? AND PermissionType = ? AND IParam = ?"
        " AND SParam = ? AND DeviceGUID = ? LIMIT 1",
        {userID, type, iParam, sParam, deviceGUID}, rs);
    return !rs.IsEOF();
}

void UserPermissionSession::InsertPermissions(const std::vector<Permission>& permissions, std::uint32_t userID)
{
    for (const Permission& permission : permissions) {
        SystemSessionUtil::SystemConn().Execute(
            "INSERT INTO UserPermission (UserID, PermissionType, IParam, SParam, DeviceGUID) VALUES (?, ?, ?, ?, ?)",
            {userID, permission.type, permission.IParam, permission.SParam, permission.DeviceGUID});
    }
}

void UserPermissionSession::Remove(std::uint32_t userID)
{
    SystemSessionUtil::SystemConn().Execute("DELETE FROM UserPermission WHERE UserID = ?", {userID});
}

void UserPermissionSession::AddCameraID(std::uint32_t cameraID)
{
    GrantToAdministrators(kCameraGrants, AsIParam(cameraID), std::string(), std::string());
}

void UserPermissionSession::RemoveCameraID(std::uint32_t cameraID)
{
    SystemSessionUtil::SystemConn().Execute(
        "DELETE FROM UserPermission WHERE PermissionType >= ? AND PermissionType <= ? AND IParam = ?",
        {Permission::kFirstCameraRight, Permission::kLastCameraRight, AsIParam(cameraID)});
}

void UserPermissionSession::AddDeviceID(std::uint32_t id, Device::DeviceCategory /*category*/,
                                        const std::string& sParam, const std::string& deviceGUID)
{
    GrantToAdministrators(kDeviceGrants, AsIParam(id), sParam, deviceGUID);
}

void UserPermissionSession::RemoveDeviceID(std::uint32_t id, Device::DeviceCategory /*category*/,
                                           const std::string& sParam, const std::string& deviceGUID)
{
    SystemSessionUtil::SystemConn().Execute(
        "DELETE FROM UserPermission WHERE PermissionType >= ? AND PermissionType <= ? AND IParam = ?"
        " AND SParam = ? AND DeviceGUID = ?",
        {Permission::kFirstDeviceRight, Permission::kLastDeviceRight, AsIParam(id), sParam, deviceGUID});
}

bool UserPermissionSession::Begin()
{
    return SystemSessionUtil::SystemConn().Begin();
}

bool UserPermissionSession::Commit()
{
    return SystemSessionUtil::SystemConn().Commit();
}

}  // namespace corvane
