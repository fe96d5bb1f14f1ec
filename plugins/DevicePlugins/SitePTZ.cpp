#include "DevicePlugins/SitePTZ.h"

#include <memory>
#include <mutex>

namespace DevicePlugins {

std::string CSitePTZ::GetPresetName(int index) const
{
    const auto found = m_mapPresetNames.find(index);
    return found == m_mapPresetNames.end() ? std::string() : found->second;
}

bool CSitePTZ::SetPresetName(const std::string& name, int index)
{
    if (index < 1 || index > kMostPresets)
        return false;
    if (name.empty())
        m_mapPresetNames.erase(index);
    else
        m_mapPresetNames[index] = name;
    return true;
}

corvane::IAbstractPTZ* SitePTZOf(const std::string& channelGUID)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<CSitePTZ>> states;
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<CSitePTZ>& state = states[channelGUID];
    if (!state)
        state = std::make_unique<CSitePTZ>();
    return state.get();
}

}  // namespace DevicePlugins
