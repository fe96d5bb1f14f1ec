#include "DevicePlugins/SitePTZ.h"

#include "DevicePlugins/SiteCall.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Log.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

namespace DevicePlugins {

namespace {

constexpr char kPanelNamesKind[] = "ptzPanelNames";

// { "<preset number>": name bytes }
Json::Value KeptNames(const std::map<int, std::string>& names)
{
    Json::Value kept(Json::objectValue);
    for (const auto& [index, name] : names)
        kept[std::to_string(index)] = simsite::KeptBytes(name);
    return kept;
}

// False when the kept value is malformed or names a preset out of range.
bool ReadKeptNames(const Json::Value& kept, std::map<int, std::string>& names)
{
    if (!kept.isObject())
        return false;
    for (const std::string& number : kept.getMemberNames()) {
        const int index = number.size() <= 3 && number.find_first_not_of("0123456789") == std::string::npos
                              ? std::atoi(number.c_str())
                              : 0;
        if (index < 1 || index > CSitePTZ::kMostPresets || !simsite::ReadKeptBytes(kept[number], names[index]))
            return false;
    }
    return true;
}

}  // namespace

CSitePTZ::CSitePTZ(std::string channelGUID) : m_strChannelGUID(std::move(channelGUID))
{
    const std::shared_ptr<simsite::CStateStore> store = simsite::CSite::Instance()->KeptState();
    const Json::Value kept = store ? store->Get(kPanelNamesKind, m_strChannelGUID) : Json::Value();
    if (!kept.isNull() && !ReadKeptNames(kept, m_mapPresetNames)) {
        m_mapPresetNames.clear();
        FOUNDRY_LOG_ERROR(simsite::kSiteLogger, "The kept preset names of %s are malformed; they are left out.",
                          m_strChannelGUID.c_str());
    }
}

std::string CSitePTZ::GetPresetName(int index) const
{
    const auto found = m_mapPresetNames.find(index);
    return found == m_mapPresetNames.end() ? std::string() : found->second;
}

bool CSitePTZ::SetPresetName(const std::string& name, int index)
{
    if (index < 1 || index > kMostPresets)
        return false;
    std::map<int, std::string> names = m_mapPresetNames;
    if (name.empty())
        names.erase(index);
    else
        names[index] = name;
    const std::shared_ptr<simsite::CStateStore> store = simsite::CSite::Instance()->KeptState();
    if (store && !store->Put(kPanelNamesKind, m_strChannelGUID, KeptNames(names))) {
        SetPluginError(simsite::kStateNotKept);
        return false;
    }
    m_mapPresetNames = std::move(names);
    return true;
}

corvane::IAbstractPTZ* SitePTZOf(const std::string& channelGUID)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<CSitePTZ>> states;
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<CSitePTZ>& state = states[channelGUID];
    if (!state)
        state = std::make_unique<CSitePTZ>(channelGUID);
    return state.get();
}

}  // namespace DevicePlugins
