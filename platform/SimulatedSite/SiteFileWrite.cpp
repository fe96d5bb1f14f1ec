// Writing into a site file: whether a device is added, the rest of the
// document kept as it was, the file replaced whole.
#include "SimulatedSite/SiteFile.h"
#include "SimulatedSite/SiteFileSections.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace simsite {

namespace {

// The item of the device in the document's device lists, or null.
Json::Value* FindDeviceItem(Json::Value& root, const DeviceInfo& device)
{
    const auto matches = [&device](const Json::Value& item) {
        return item.isMember("guid") ? item["guid"].isString() && item["guid"].asString() == device.guid
                                     : item["name"].isString() && item["name"].asString() == device.name;
    };
    // Only lists the document has: asking a Json::Value for a member it
    // lacks would add one.
    std::vector<Json::Value*> lists;
    for (const char* key : {"devices", "alarmPanels", "thirdPartyDevices"}) {
        if (root.isMember(key))
            lists.push_back(&root[key]);
    }
    if (root.isMember("cloudAccounts") && root["cloudAccounts"].isArray()) {
        for (Json::Value& account : root["cloudAccounts"]) {
            if (account.isObject() && account.isMember("devices"))
                lists.push_back(&account["devices"]);
        }
    }
    for (Json::Value* list : lists) {
        if (!list->isArray())
            continue;
        for (Json::Value& item : *list) {
            if (item.isObject() && matches(item))
                return &item;
        }
    }
    return nullptr;
}

bool WriteWhole(const std::string& path, const Json::Value& root)
{
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "  ";
        file << Json::writeString(builder, root) << '\n';
        if (!file.flush()) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool CSiteFile::SaveDeviceAdded(const std::string& path, const DeviceInfo& device)
{
    std::string error;
    try {
        bool read = false;
        const std::string text = site_file::ReadWhole(path, read);
        Json::Value root;
        if (!read || !site_file::Parse(text, root, error) || !root.isObject()) {
            error = "it cannot be read" + (error.empty() ? std::string() : ": " + error);
        } else if (Json::Value* item = FindDeviceItem(root, device); !item) {
            error = "it lists no such device";
        } else {
            (*item)["added"] = device.added;
            if (WriteWhole(path, root))
                return true;
            error = "it cannot be written";
        }
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    FOUNDRY_LOG_ERROR(kSiteLogger, "Device \"%s\" not saved in the site file %s: %s.", device.name.c_str(),
                      path.c_str(), error.c_str());
    return false;
}

}  // namespace simsite
