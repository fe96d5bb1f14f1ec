#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/UserRole.h"

namespace corvane {
class CUser;
class IAbstractDevice;
class IAbstractMarbDeviceManager;
}  // namespace corvane

// Which permission types each role is offered, and every permission of a type
// over the current cameras and devices. The super user's permissions are
// never stored: he holds the full expansion of every type.
class UserPms
{
public:
    // What a type expands over; the devices are not owned.
    struct Resources
    {
        std::vector<unsigned int> cameraIDs;
        std::vector<corvane::IAbstractDevice*> devices;
        // Lends the devices behind a cascading server; may be null.
        corvane::IAbstractMarbDeviceManager* manager = nullptr;
    };

    // One record; the second number is -1.
    static corvane::Permission Record(corvane::Permission::Type type, std::int32_t iParam,
                                      std::string pluginID = std::string(), std::string deviceGUID = std::string());
    // The cameras of the encode-group model, every device and the registered maker-device manager.
    static Resources CurrentResources();
    // In the row order of the permission tree; none for a value that is no role.
    static std::vector<corvane::Permission::Type> LoadDefaultPermisTypes(corvane::UserRole::Type role);
    // Empty without a maker-device manager.
    static void LoadSuperAdminPermissions(std::vector<corvane::Permission>& permissions);
    // The account's stored records; for the super user his full set.
    static std::vector<corvane::Permission> HeldPermissions(const corvane::CUser& user);
    // Appends every permission of the type: one per camera, per device, per
    // sub-permission, or the one global record.
    static void ExpandPermissionType(corvane::Permission::Type type, const Resources& resources,
                                     std::vector<corvane::Permission>& permissions);
};
