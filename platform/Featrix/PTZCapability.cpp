#include <map>
#include <mutex>
#include <tuple>

#include "Featrix/CapabilityDocument.h"
#include "Featrix/PlaybackCapability.h"
#include "Featrix/SmartCapability.h"

namespace Featrix {

namespace {

using details::ChildFlag;
using details::ChildNumber;
using details::ChildText;
using details::FirstChild;
using details::ListOf;
using details::NumbersOf;
using details::ReadRange;

using PtzCacheKey = std::tuple<std::string, std::string, int>;

// One cache per kept kind, for the process's life.
template <class Value, class Key = PtzCacheKey>
class CPtzCache
{
public:
    bool Get(Value& value, const Key& key) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_map.find(key);
        if (found == m_map.end())
            return false;
        value = found->second;
        return true;
    }
    void Save(const Value& value, const Key& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map[key] = value;
    }

private:
    mutable std::mutex m_mutex;
    std::map<Key, Value> m_map;
};

template <class Value, class Key = PtzCacheKey>
CPtzCache<Value, Key>& PtzCache()
{
    static CPtzCache<Value, Key> cache;
    return cache;
}

// The 3D PTZ answers have caches of their own, apart from other bools.
struct Device3D
{
    bool supported = false;
};
struct Channel3D
{
    bool supported = false;
};

template <class Flag, class Key>
bool GetFlag(bool& supported, const Key& key)
{
    Flag flag;
    if (!PtzCache<Flag, Key>().Get(flag, key))
        return false;
    supported = flag.supported;
    return true;
}

std::optional<int> PtzNumber(const xmlNode* parent, const char* name, bool& present)
{
    const std::optional<int> number = ChildNumber(parent, name);
    present = number.has_value();
    return number;
}

}  // namespace

void details::ReadPTZParts(const xmlNode* root, PTZAbility& ability)
{
    if (const xmlNode* preset = FirstChild(root, "Preset")) {
        ability.preset.bSupport = ChildFlag(preset, "isSupport");
        ability.preset.iCount = PtzNumber(preset, "maxNum", ability.preset.bCount).value_or(0);
        ability.preset.bNames = ChildFlag(preset, "isSupportName");
        ability.preset.iNameLength = ChildNumber(preset, "nameLength").value_or(0);
        ability.preset.bReserved = FirstChild(preset, "reservedPresets") != nullptr;
        ability.preset.vecReserved = NumbersOf(ChildText(preset, "reservedPresets"));
    }
    if (const xmlNode* patrol = FirstChild(root, "Patrol")) {
        Patrol& part = ability.patrol;
        part.routes = ReadRange(patrol, "Route");
        part.iMaxPoints = PtzNumber(patrol, "maxPoints", part.bMaxPoints).value_or(0);
        part.dwell = ReadRange(patrol, "Dwell");
        part.iDwellDefault = PtzNumber(patrol, "dwellDefault", part.bDwellDefault).value_or(0);
        part.speed = ReadRange(patrol, "Speed");
        part.iSpeedDefault = PtzNumber(patrol, "speedDefault", part.bSpeedDefault).value_or(0);
    }
    if (const xmlNode* pattern = FirstChild(root, "Pattern")) {
        ability.pattern.bOperations = FirstChild(pattern, "operations") != nullptr;
        ability.pattern.vecOperations = ListOf(ChildText(pattern, "operations"));
        ability.pattern.numbers = ReadRange(pattern, "Number");
    }
    if (const xmlNode* wiper = FirstChild(root, "RemoveWiperStatus")) {
        ability.removeWiperStatus.bPresent = true;
        ability.removeWiperStatus.vecOptions = ListOf(ChildText(wiper, "options"));
        ability.removeWiperStatus.vecValues = ListOf(ChildText(wiper, "values"));
    }
}

bool PTZAbility::GetPresetAbility(Preset& part, const std::string& serialNo, const std::string& version, int channelNo)
{
    return PtzCache<Preset>().Get(part, {serialNo, version, channelNo});
}

bool PTZAbility::GetPatrolAbility(Patrol& part, const std::string& serialNo, const std::string& version, int channelNo)
{
    return PtzCache<Patrol>().Get(part, {serialNo, version, channelNo});
}

bool PTZAbility::GetPatternAbility(Pattern& part, const std::string& serialNo, const std::string& version,
                                   int channelNo)
{
    return PtzCache<Pattern>().Get(part, {serialNo, version, channelNo});
}

bool PTZAbility::GetRemoveWiperStatusAbility(OptElement<std::string>& part, const std::string& serialNo,
                                             const std::string& version, int channelNo)
{
    return PtzCache<OptElement<std::string>>().Get(part, {serialNo, version, channelNo});
}

void PTZAbility::SavePresetAbility(const Preset& part, const std::string& serialNo, const std::string& version,
                                   int channelNo)
{
    PtzCache<Preset>().Save(part, {serialNo, version, channelNo});
}

void PTZAbility::SavePatrolAbility(const Patrol& part, const std::string& serialNo, const std::string& version,
                                   int channelNo)
{
    PtzCache<Patrol>().Save(part, {serialNo, version, channelNo});
}

void PTZAbility::SavePatternAbility(const Pattern& part, const std::string& serialNo, const std::string& version,
                                    int channelNo)
{
    PtzCache<Pattern>().Save(part, {serialNo, version, channelNo});
}

void PTZAbility::SaveRemoveWiperStatusAbility(const OptElement<std::string>& part, const std::string& serialNo,
                                              const std::string& version, int channelNo)
{
    PtzCache<OptElement<std::string>>().Save(part, {serialNo, version, channelNo});
}

bool BasicCapability::GetIsSupper3DPTZAbility(bool& supported, const std::string& serialNo,
                                              const std::string& version)
{
    return GetFlag<Device3D>(supported, std::make_pair(serialNo, version));
}

void BasicCapability::SaveIsSupper3DPTZAbility(bool supported, const std::string& serialNo,
                                               const std::string& version)
{
    PtzCache<Device3D, std::pair<std::string, std::string>>().Save({supported}, std::make_pair(serialNo, version));
}

DynChannelAbility::DynChannelAbility(const std::string& document)
{
    const details::XmlDocument xml = details::ReadCapability(document, "DynChannelAbility");
    const xmlNode* root = details::CapabilityRoot(xml);
    bValid = root != nullptr;
    b3DPTZ = ChildFlag(root, "isSupport3DPTZ");
}

bool DynChannelAbility::GetDynChannelAbility(DynChannelAbility& ability, unsigned int& word, int loginID,
                                             int channelNo)
{
    return details::AskAbility(ability, word, loginID, channelNo, "DynChannelAbility");
}

bool DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(bool& supported, const std::string& serialNo,
                                                           const std::string& version, int channelNo)
{
    return GetFlag<Channel3D>(supported, PtzCacheKey(serialNo, version, channelNo));
}

void DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(bool supported, const std::string& serialNo,
                                                            const std::string& version, int channelNo)
{
    PtzCache<Channel3D>().Save({supported}, PtzCacheKey(serialNo, version, channelNo));
}

}  // namespace Featrix
