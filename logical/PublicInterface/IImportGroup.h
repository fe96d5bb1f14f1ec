#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/DeviceCategory.h"

namespace corvane {

// How a device-manager plug-in has one of its devices, or one cloud account,
// taken into the resource tree. The result only tells whether the import ran;
// what it created or skipped reaches the group-manager observers. The order
// of the operations is fixed.
class IImportGroup
{
public:
    virtual ~IImportGroup() = default;

    // For devices named by their ID; the category is not consulted.
    virtual bool ImportDevice2Group(std::uint32_t deviceID, const std::string& pluginID,
                                    Device::DeviceCategory category, bool flag) = 0;
    // For devices named by their GUID; the category is not consulted.
    virtual bool ImportDevice2Group(const std::string& deviceGUID, const std::string& pluginID,
                                    Device::DeviceCategory category, bool flag) = 0;
    virtual bool ImportSkyletAccount2Group(std::uint32_t accountID, const std::string& pluginID) = 0;
};

}  // namespace corvane
