#include "SimulatedSite/DeviceArmingFile.h"

#include "SimulatedSite/DeviceArming.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

namespace simsite {

namespace {

// The device's key in the guard states; empty when the file names it by
// nothing that stays (a maker device without GUID, a cloud device without ID).
std::string ArmingFileKey(const DeviceInfo& device)
{
    if (device.family == DeviceFamily::Cloud)
        return device.id >= 0 ? CDeviceArming::CloudKey(device.id) : std::string();
    return device.guid;
}

bool ReadArmingFlag(const Json::Value& item, const char* name, bool& value)
{
    if (!item.isMember(name))
        return true;
    if (!item[name].isBool())
        return false;
    value = item[name].asBool();
    return true;
}

bool ReadArmingCode(const Json::Value& item, const char* name, std::int32_t& value)
{
    if (!item.isMember(name))
        return true;
    if (!item[name].isInt())
        return false;
    value = item[name].asInt();
    return true;
}

bool ReadArmingState(const Json::Value& item, ArmingState& state)
{
    return item.isObject() && ReadArmingFlag(item, "enabled", state.enabled) &&
           ReadArmingFlag(item, "armed", state.armed) && ReadArmingFlag(item, "online", state.online) &&
           ReadArmingCode(item, "errorType", state.errorType) && ReadArmingCode(item, "errorCode", state.errorCode);
}

}  // namespace

void ReadDeviceArmings(CDeviceArming& arming, const std::vector<DeviceInfo>& devices,
                       const std::vector<Json::Value>& items, const std::vector<std::string>& wheres,
                       const std::string& origin)
{
    for (std::size_t i = 0; i < devices.size() && i < items.size() && i < wheres.size(); ++i) {
        if (!items[i].isMember("arming"))
            continue;
        const std::string key = ArmingFileKey(devices[i]);
        ArmingState state;
        if (key.empty() || !ReadArmingState(items[i]["arming"], state)) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s \"arming\" is not understood; the device starts disarmed.",
                              origin.c_str(), wheres[i].c_str());
            continue;
        }
        arming.Set(key, state);
    }
}

}  // namespace simsite
