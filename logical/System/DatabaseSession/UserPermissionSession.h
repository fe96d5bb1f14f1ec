#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/Permission.h"

namespace corvane {

// Table UserPermission of the system database: one row per right of an
// account. The super user has no rows: it holds every right.
class UserPermissionSession
{
public:
    // Replaces the list with the account's rows.
    static void QueryByID(std::vector<Permission>& permissions, std::uint32_t userID);
    // Whether the account has a row with exactly this type, IParam, SParam
    // and device GUID; the third argument is not compared.
    static bool QueryPermision(Permission::Type type, std::int32_t iParam, std::int32_t reserved,
                               const std::string& sParam, std::uint32_t userID, const std::string& deviceGUID);
    // One row per record, in list order; callers bracket it with Begin and Commit.
    static void InsertPermissions(const std::vector<Permission>& permissions, std::uint32_t userID);
    // Every right of one account.
    static void Remove(std::uint32_t userID);

    // Gives every administrator the camera rights 1 to 5, 7 to 10 and 12 to 14
    // on the camera, without looking for rows that exist already.
    static void AddCameraID(std::uint32_t cameraID);
    // Takes the camera rights 1 to 14 on the camera from every account.
    static void RemoveCameraID(std::uint32_t cameraID);
    // Gives every administrator the device rights 100 and 101 on the device;
    // the category is not used. The ID is stored as IParam, so all bits set
    // (the maker's own devices) is stored as -1.
    static void AddDeviceID(std::uint32_t id, Device::DeviceCategory category, const std::string& sParam,
                            const std::string& deviceGUID);
    // Takes the device rights 100 and 101 on the device from every account.
    static void RemoveDeviceID(std::uint32_t id, Device::DeviceCategory category, const std::string& sParam,
                               const std::string& deviceGUID);

    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
