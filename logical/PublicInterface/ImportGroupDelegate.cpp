#include "logical/PublicInterface/ImportGroupDelegate.h"

#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

namespace {

// The group manager's device ID for a device named by its GUID.
constexpr std::uint32_t kNoDeviceID = 0xFFFFFFFFu;

CGroupManager& ImportGroupTree()
{
    return *Foundry::CSingleton<CGroupManager>::Instance();
}

}  // namespace

bool CImportGroupDelegate::ImportDevice2Group(std::uint32_t deviceID, const std::string& pluginID,
                                              Device::DeviceCategory category, bool flag)
{
    return ImportGroupTree().ImportDevice2Group(deviceID, std::string(), pluginID, category, flag);
}

bool CImportGroupDelegate::ImportDevice2Group(const std::string& deviceGUID, const std::string& pluginID,
                                              Device::DeviceCategory category, bool flag)
{
    return ImportGroupTree().ImportDevice2Group(kNoDeviceID, deviceGUID, pluginID, category, flag);
}

bool CImportGroupDelegate::ImportSkyletAccount2Group(std::uint32_t accountID, const std::string& pluginID)
{
    return ImportGroupTree().ImportSkyletAccount2Group(accountID, pluginID);
}

}  // namespace corvane
