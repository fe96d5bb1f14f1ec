// The device list carried with the client's configuration: looked at before
// it is taken, then laid over the live store in one write.
#include "SimulatedSite/DeviceList.h"

#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Log.h"

#include <json/value.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace simsite {
namespace device_list {

namespace {

using Added = std::map<std::string, Json::Value>;

// Missing, or the list read; false with the problem otherwise.
store_file::Found Read(const std::string& path, Added& added, std::string& problem)
{
    const store_file::Found found = CStateStore::ReadKind(path, kAddedKind, added, problem);
    if (found != store_file::Found::Sound)
        return found;
    for (const auto& [key, value] : added) {
        if (!value.isBool()) {
            problem = "whether device \"" + key + "\" is added is not true or false";
            return store_file::Found::Refused;
        }
    }
    return found;
}

}  // namespace

std::string Check(const std::string& path)
{
    Added added;
    std::string problem;
    const store_file::Found found = Read(path, added, problem);
    if (found == store_file::Found::Missing)
        return "it is missing";
    return found == store_file::Found::Sound ? std::string() : problem;
}

bool WriteEmpty(const std::string& path)
{
    CStateStore store(path);
    return store.Load() && store.ReplaceKind(kAddedKind, {});
}

bool TakeOver(const std::string& handedOver, const std::string& live)
{
    Added added;
    std::string problem;
    const store_file::Found found = Read(handedOver, added, problem);
    if (found == store_file::Found::Missing)
        return true;
    if (found != store_file::Found::Sound) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "The handed-over device list %s is not taken (%s); it stays.",
                          handedOver.c_str(), problem.c_str());
        return false;
    }
    CStateStore store(live);
    if (!store.Load() || !store.ReplaceKind(kAddedKind, added)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "The handed-over device list %s cannot be laid over %s; it stays.",
                          handedOver.c_str(), live.c_str());
        return false;
    }
    // Taken again at the next start, it would undo what the operator changed since.
    if (std::remove(handedOver.c_str()) != 0)
        FOUNDRY_LOG_ERROR(kSiteLogger, "The device list %s was taken but cannot be removed: %s.", handedOver.c_str(),
                          std::strerror(errno));
    FOUNDRY_LOG_INFO(kSiteLogger, "The device list of %s was taken over from %s.", live.c_str(), handedOver.c_str());
    return true;
}

}  // namespace device_list
}  // namespace simsite
