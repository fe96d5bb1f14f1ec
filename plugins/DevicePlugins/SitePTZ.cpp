#include "DevicePlugins/SitePTZ.h"

#include "DevicePlugins/SiteCall.h"
#include "SimulatedSite/KeptRefusals.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Log.h"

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

bool NameFits(const std::string& name)
{
    return name.size() <= CSitePTZ::kMostNameBytes;
}

// False when the kept value is no object; a name of a preset out of range,
// or longer than the panel's name field, is left out, refused.
bool ReadKeptNames(const Json::Value& kept, std::map<int, std::string>& names, simsite::CKeptRefusals& refused)
{
    if (!kept.isObject())
        return false;
    for (const std::string& number : kept.getMemberNames()) {
        int index = 0;
        std::string name;
        if (!simsite::KeptNumber(number, 1, CSitePTZ::kMostPresets, index))
            refused.Refuse("a name of a preset outside 1 to " + std::to_string(CSitePTZ::kMostPresets));
        else if (!simsite::ReadKeptBytes(kept[number], name) || !NameFits(name))
            refused.Refuse("a name that is no text of up to " + std::to_string(CSitePTZ::kMostNameBytes) + " bytes");
        else
            names[index] = std::move(name);
    }
    return true;
}

}  // namespace

CSitePTZ::CSitePTZ(std::string channelGUID) : m_strChannelGUID(std::move(channelGUID))
{
    const std::shared_ptr<simsite::CStateStore> store = simsite::CSite::Instance()->KeptState();
    const Json::Value kept = store ? store->Get(kPanelNamesKind, m_strChannelGUID) : Json::Value();
    simsite::CKeptRefusals refused;
    if (!kept.isNull() && !ReadKeptNames(kept, m_mapPresetNames, refused)) {
        FOUNDRY_LOG_ERROR(simsite::kSiteLogger, "The kept preset names of %s are malformed; they are left out.",
                          m_strChannelGUID.c_str());
    }
    refused.Log("The kept preset names of " + m_strChannelGUID);
}

std::string CSitePTZ::GetPresetName(int index) const
{
    const auto found = m_mapPresetNames.find(index);
    return found == m_mapPresetNames.end() ? std::string() : found->second;
}

bool CSitePTZ::SetPresetName(const std::string& name, int index)
{
    if (index < 1 || index > kMostPresets || !NameFits(name))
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
